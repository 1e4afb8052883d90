/*
 * Collects the officials of a Lenex file and the roles their JUDGE elements give, while
 * readLenexXml walks the XML and calls opened() and closing(). An open club is remembered, so each
 * OFFICIAL takes its club's name and code. JUDGE roles are OR-ed into a map keyed by meet number
 * and official id, and judges() joins them onto the officials only after the whole file is read,
 * so a session's judges may stand before or after the clubs.
 */
#include "LenexReader.h"

#include "JudgeQualifications.h"
#include "LenexOfficial.h"
#include "LenexXml.h"

#include "judgefiles/JudgeFileRefused.h"

#include <map>
#include <string>
#include <utility>

namespace jurix {
namespace {

constexpr char NoOfficials[] =
    "Die Datei ist eine Lenex-Datei ohne Kampfrichter (keine OFFICIAL-Einträge).";

// An official is known by his meet and his id; JUDGE elements refer to him by the id.
using OfficialKey = std::pair<int, std::u16string>;

class OfficialsReader final : public LenexElements {
public:
    // The officials come out in file order; one without a JUDGE element keeps qualifications 0.
    std::vector<JudgeEntry> judges(std::string_view xml) {
        readLenexXml(xml, *this);
        if (m_officials.empty()) {
            throw JudgeFileRefused(NoOfficials);
        }
        std::vector<JudgeEntry> judges;
        judges.reserve(m_officials.size());
        for (auto& [key, official] : m_officials) {
            const auto roles = m_roles.find(key);
            if (roles != m_roles.end()) {
                official.qualifications = roles->second;
            }
            judges.push_back(judgeOfLenexOfficial(official));
        }
        return judges;
    }

    void opened(const LenexPath& path, const QXmlStreamReader& reader) override {
        if (path.within({LenexTag::Meets, LenexTag::Meet})) {
            // Meets are numbered from 1 in file order, so the same officialid in two meets names
            // two officials.
            ++m_meet;
        } else if (path.within({LenexTag::Meet, LenexTag::Clubs, LenexTag::Club})) {
            const QXmlStreamAttributes attributes = reader.attributes();
            m_clubName = lenexAttribute(attributes, "name");
            m_clubCode = lenexAttribute(attributes, "code");
        } else if (path.within({LenexTag::Club, LenexTag::Officials, LenexTag::Official})) {
            addOfficial(reader.attributes());
        } else if (path.within({LenexTag::Session, LenexTag::Judges, LenexTag::Judge})) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // Repeated roles add up: REF and TIK for one id give Referee's bits, which already
            // hold WKR.
            m_roles[{m_meet, lenexAttribute(attributes, "officialid")}] |=
                qualificationsOfLenexRole(lenexAttribute(attributes, "role"));
        }
    }

    void closing(const LenexPath& path) override {
        if (path.within({LenexTag::Meet, LenexTag::Clubs, LenexTag::Club})) {
            // Cleared on leaving the club, so no club's name or code carries over to the next one.
            m_clubName.clear();
            m_clubCode.clear();
        }
    }

private:
    void addOfficial(const QXmlStreamAttributes& attributes) {
        LenexOfficial official;
        official.clubName = m_clubName;
        official.clubCode = m_clubCode;
        official.lastname = lenexAttribute(attributes, "lastname");
        official.firstname = lenexAttribute(attributes, "firstname");
        official.nameprefix = lenexAttribute(attributes, "nameprefix");
        official.gender = lenexAttribute(attributes, "gender");
        official.license = lenexAttribute(attributes, "license");
        m_officials.emplace_back(OfficialKey{m_meet, lenexAttribute(attributes, "officialid")},
                                 std::move(official));
    }

    int m_meet = 0;
    std::u16string m_clubName;
    std::u16string m_clubCode;
    std::vector<std::pair<OfficialKey, LenexOfficial>> m_officials;
    std::map<OfficialKey, Qualifications> m_roles;
};

} // namespace

bool startsAsXml(std::string_view bytes) {
    // Skips a UTF-8 byte-order mark; bytes that are empty, or only blanks after it, do not count
    // as XML.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

std::vector<JudgeEntry> readLenexJudges(std::string_view xml) {
    return OfficialsReader().judges(xml);
}

} // namespace jurix
