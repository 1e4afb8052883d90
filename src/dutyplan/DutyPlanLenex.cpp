/*
 * Writes one session's duty plan as a Lenex 3.0 XML document, appended piece by piece to a single
 * UTF-8 string. Element writes a start tag with its attributes and must be finished by open() or
 * empty(); an element that was opened is ended by close at the same depth. Officials is built from
 * the plan before any XML is written, so every judge has a number before a JUDGE element refers to
 * it. writeSession and writeClubs read the same Officials, so the officialid in each JUDGE matches
 * one OFFICIAL. Dates, times and gender are converted from the list's forms, and any that do not
 * fit are left out.
 */
#include "dutyplan/DutyPlanLenex.h"

#include "checkin/Attendance.h"
#include "dutyplan/DutyPlanReport.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"
#include "usage/ProgramHelp.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace jurix {
namespace {

// lenexMeetOf uses this nation when the entries give none, or when there are no entries.
constexpr std::u16string_view DefaultNation = u"GER";
constexpr std::u16string_view Constructor = u"Jurix-QR";

// What an attribute's value writes for the characters that would end it or that XML would
// read otherwise: a line end in a value is read as a blank unless it is written as a reference.
constexpr std::pair<char16_t, std::u16string_view> Escapes[] = {
    {u'&', u"&amp;"}, {u'<', u"&lt;"},   {u'>', u"&gt;"},   {u'"', u"&quot;"},
    {u'\t', u"&#9;"}, {u'\n', u"&#10;"}, {u'\r', u"&#13;"},
};

// An attribute's value in double quotes. XML 1.0 has no form for most control characters, nor
// for U+FFFE and U+FFFF: they become the replacement character, so that the file stays XML.
void appendAttribute(std::string& xml, std::string_view name, std::u16string_view value) {
    // Each character is looked up in Escapes first, so tab, LF and CR become references before the
    // control-character rule can replace them. "A&B" becomes "A&amp;B", and U+0001 becomes U+FFFD.
    xml += ' ';
    xml += name;
    xml += "=\"";
    std::u16string escaped;
    escaped.reserve(value.size());
    for (const char16_t c : value) {
        const auto* const escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                                [c](const auto& pair) { return pair.first == c; });
        if (escape != std::end(Escapes)) {
            escaped += escape->second;
        } else {
            escaped += c < 0x20 || c == 0xFFFE || c == 0xFFFF ? u'\uFFFD' : c;
        }
    }
    appendUtf8(escaped, xml);
    xml += '"';
}

// An element's start with its attributes, those with empty values left out.
class Element {
public:
    // Indents two spaces per depth. The element keeps a reference to `xml` and is used as a
    // temporary, so the chain has to end in open() or empty() or the tag stays unfinished.
    Element(std::string& xml, int depth, std::string_view name) : m_xml(xml) {
        m_xml.append(static_cast<std::size_t>(depth) * 2, ' ');
        m_xml += '<';
        m_xml += name;
    }
    Element& attribute(std::string_view name, std::u16string_view value) {
        if (!value.empty()) {
            appendAttribute(m_xml, name, value);
        }
        return *this;
    }
    // Required by Lenex even when empty.
    Element& always(std::string_view name, std::u16string_view value) {
        appendAttribute(m_xml, name, value);
        return *this;
    }
    void open() { m_xml += ">\n"; }
    void empty() { m_xml += " />\n"; }

private:
    std::string& m_xml;
};

// Uses the same two-space indent as Element, so a matching depth lines the end tag up with its
// start tag.
void close(std::string& xml, int depth, std::string_view name) {
    xml.append(static_cast<std::size_t>(depth) * 2, ' ');
    xml += "</";
    xml += name;
    xml += ">\n";
}

// An index past the end counts as not a digit, so short text fails instead of being read out of
// bounds.
bool digitsAt(std::u16string_view text, std::initializer_list<std::size_t> places) {
    for (const std::size_t i : places) {
        if (i >= text.size() || text[i] < u'0' || text[i] > u'9') {
            return false;
        }
    }
    return true;
}

// "07.06.2025" as "2025-06-07"; empty for what is no such date.
std::u16string lenexDate(std::u16string_view date) {
    // "7.6.2025" fails the length check and gives an empty string, which attribute() then leaves
    // out.
    if (date.size() != 10 || date[2] != u'.' || date[5] != u'.' ||
        !digitsAt(date, {0, 1, 3, 4, 6, 7, 8, 9})) {
        return {};
    }
    return std::u16string(date.substr(6, 4)) + u'-' + std::u16string(date.substr(3, 2)) + u'-' +
           std::u16string(date.substr(0, 2));
}

std::u16string lenexTime(std::u16string_view time) {
    // Only the exact form "HH:MM" passes; "9:30" yields an empty string and so no daytime
    // attribute.
    const bool clock = time.size() == 5 && time[2] == u':' && digitsAt(time, {0, 1, 3, 4});
    return clock ? std::u16string(time) : std::u16string();
}

// Anything but M or W in either case, including "d" or an empty cell, gives no gender attribute.
std::u16string lenexGender(std::u16string_view mwd) {
    const std::u16string_view code = trim(mwd);
    if (code == u"M" || code == u"m") {
        return u"M";
    }
    if (code == u"W" || code == u"w") {
        return u"F";
    }
    return {};
}

// The judges of the plan, each once with his number, grouped by club in the order they come.
struct Official {
    // Points at the JudgeFields inside the plan's assignment, so the plan must outlive Officials;
    // dutyPlanLenex keeps both within one call.
    const JudgeFields* judge;
    int id;
};
struct Club {
    std::u16string name;
    std::u16string code;
    std::vector<Official> officials;
};

class Officials {
public:
    explicit Officials(const SessionPlan& plan) {
        for (const Assignment& assignment : plan.assignments) {
            if (assignment.judge) {
                idOf(*assignment.judge);
            }
        }
    }

    // The new id is computed before the insertion, so the first judge gets 1, the next distinct
    // one 2, and so on. A judge whose judgeKey is already known keeps his first id and is not
    // added to a club a second time.
    int idOf(const JudgeFields& judge) {
        const auto [known, added] =
            m_ids.try_emplace(judgeKey(judge), static_cast<int>(m_ids.size()) + 1);
        if (added) {
            clubOf(judge).officials.push_back({&judge, known->second});
        }
        return known->second;
    }

    const std::vector<Club>& clubs() const { return m_clubs; }

private:
    // A club matches only on both name and Vereins-ID, so one name with two IDs yields two clubs.
    // Clubs keep the order in which their first judge appears.
    Club& clubOf(const JudgeFields& judge) {
        for (Club& club : m_clubs) {
            if (club.name == judge.verein && club.code == judge.vereinsId) {
                return club;
            }
        }
        return m_clubs.emplace_back(Club{judge.verein, judge.vereinsId, {}});
    }

    std::unordered_map<std::u16string, int> m_ids;
    std::vector<Club> m_clubs;
};

void writeSession(std::string& xml, const MeetSession& session, const SessionPlan& plan,
                  Officials& officials) {
    // The literal indents match the depths: six spaces for depth 3, ten for depth 5.
    xml += "      <SESSIONS>\n";
    Element(xml, 4, "SESSION")
        .always("number", numberText(session.number))
        .attribute("date", lenexDate(session.date))
        .attribute("daytime", lenexTime(session.startTime))
        .attribute("name", session.name)
        .open();
    xml += "          <EVENTS />\n";
    xml += "          <JUDGES>\n";
    for (const Assignment& assignment : plan.assignments) {
        if (!assignment.judge) {
            continue;
        }
        const PlanPosition& position = assignment.position;
        // Every idOf here finds a judge the constructor already added, so no new ids or clubs
        // appear while the session is written. The lane number is passed only for a per-lane
        // position; the empty string for the others drops the attribute.
        Element(xml, 6, "JUDGE")
            .always("officialid", numberText(officials.idOf(*assignment.judge)))
            .always("role", position.lenexRole)
            .attribute("number", position.perLane ? numberText(position.number) : u"")
            .empty();
    }
    xml += "          </JUDGES>\n";
    close(xml, 4, "SESSION");
    xml += "      </SESSIONS>\n";
}

void writeClubs(std::string& xml, const Officials& officials) {
    xml += "      <CLUBS>\n";
    for (const Club& club : officials.clubs()) {
        // The name is always written, even when empty; the code only when the club has a
        // Vereins-ID.
        Element(xml, 4, "CLUB").always("name", club.name).attribute("code", club.code).open();
        xml += "          <OFFICIALS>\n";
        for (const Official& official : club.officials) {
            const JudgeFields& judge = *official.judge;
            Element(xml, 6, "OFFICIAL")
                .always("officialid", numberText(official.id))
                .attribute("firstname", judge.vorname)
                .always("lastname", judge.familienname)
                .attribute("license", judge.lizenzNr)
                .attribute("gender", lenexGender(judge.mwd))
                .empty();
        }
        xml += "          </OFFICIALS>\n";
        close(xml, 4, "CLUB");
    }
    xml += "      </CLUBS>\n";
}

} // namespace

LenexMeet lenexMeetOf(const MeetEntries* entries, const MeetSession& session) {
    LenexMeet meet;
    if (entries != nullptr) {
        // Copies the name, city and nation from the entries; fields that stay empty get the
        // fallbacks below, except the city, which is then written empty.
        meet = {entries->meetName, entries->meetCity, entries->meetNation};
    }
    if (meet.name.empty()) {
        meet.name = session.name.empty() ? planTitle(session) : session.name;
    }
    if (meet.nation.empty()) {
        meet.nation = DefaultNation;
    }
    return meet;
}

std::string dutyPlanLenex(const LenexMeet& meet, const MeetSession& session,
                          const SessionPlan& plan) {
    // Built first, so officialids follow the order of the plan's filled positions.
    Officials officials(plan);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The element order is fixed: constructor, then the meet with its one session, then the clubs,
    // all inside LENEX.
    Element(xml, 0, "LENEX").always("version", u"3.0").open();
    Element(xml, 1, "CONSTRUCTOR")
        .always("name", Constructor)
        .always("version", decodeUtf8(programVersion()))
        .open();
    // Lenex asks for a contact with an e-mail address; the program knows none.
    Element(xml, 2, "CONTACT").always("name", Constructor).always("email", u"").empty();
    close(xml, 1, "CONSTRUCTOR");
    xml += "  <MEETS>\n";
    Element(xml, 2, "MEET")
        .always("name", meet.name)
        .always("city", meet.city)
        .always("nation", meet.nation)
        .open();
    writeSession(xml, session, plan, officials);
    writeClubs(xml, officials);
    close(xml, 2, "MEET");
    xml += "  </MEETS>\n";
    close(xml, 0, "LENEX");
    return xml;
}

} // namespace jurix
