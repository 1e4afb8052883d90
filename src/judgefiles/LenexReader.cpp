#include "LenexReader.h"

#include "JudgeQualifications.h"
#include "LenexOfficial.h"

#include "judgefiles/JudgeFileRefused.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <utility>

namespace jurix {
namespace {

constexpr char NotLenex[] = "Die Datei ist keine Lenex-Datei: Ihr XML beginnt nicht mit <LENEX>.";
constexpr char NoXml[] = "Die Datei ist keine Lenex-Datei: Sie enthält kein XML.";
constexpr char BrokenXml[] = "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile %1.";
constexpr char NoOfficials[] =
    "Die Datei ist eine Lenex-Datei ohne Kampfrichter (keine OFFICIAL-Einträge).";
constexpr char CutXml[] = "Die Lenex-Datei ist unvollständig: Sie bricht in Zeile %1 ab.";

// The elements on the way to the officials and their roles; all others are Other. The open
// elements are kept as these small numbers, not as names, since a result file has many.
enum class Tag {
    Other,
    Lenex,
    Meets,
    Meet,
    Sessions,
    Session,
    Judges,
    Judge,
    Clubs,
    Club,
    Officials,
    Official
};

Tag tagOf(QStringView name) {
    static const std::pair<QStringView, Tag> tags[] = {
        {u"LENEX", Tag::Lenex},         {u"MEETS", Tag::Meets},      {u"MEET", Tag::Meet},
        {u"SESSIONS", Tag::Sessions},   {u"SESSION", Tag::Session},  {u"JUDGES", Tag::Judges},
        {u"JUDGE", Tag::Judge},         {u"CLUBS", Tag::Clubs},      {u"CLUB", Tag::Club},
        {u"OFFICIALS", Tag::Officials}, {u"OFFICIAL", Tag::Official}};
    for (const auto& [text, tag] : tags) {
        if (name == text) {
            return tag;
        }
    }
    return Tag::Other;
}

// An official is known by his meet and his id; JUDGE elements refer to him by the id.
using OfficialKey = std::pair<int, std::u16string>;

std::u16string attribute(const QXmlStreamAttributes& attributes, const char* name) {
    const QStringView value = attributes.value(QLatin1String(name));
    return std::u16string(reinterpret_cast<const char16_t*>(value.utf16()),
                          static_cast<std::size_t>(value.size()));
}

class LenexParser {
public:
    explicit LenexParser(std::string_view xml)
        : m_xml(xml),
          m_reader(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size()))) {}

    std::vector<JudgeEntry> judges() {
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                startElement();
            } else if (token == QXmlStreamReader::EndElement) {
                endElement();
            }
        }
        if (m_reader.hasError()) {
            refuseBrokenXml();
        }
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

private:
    // Whether the open elements end in the given ones, innermost last.
    bool within(std::initializer_list<Tag> tags) const {
        if (m_path.size() < tags.size()) {
            return false;
        }
        auto open = m_path.end() - static_cast<std::ptrdiff_t>(tags.size());
        for (const Tag tag : tags) {
            if (*open++ != tag) {
                return false;
            }
        }
        return true;
    }

    void startElement() {
        const Tag tag = tagOf(m_reader.name());
        if (m_path.empty() && !m_rootSeen && tag != Tag::Lenex) {
            throw JudgeFileRefused(NotLenex);
        }
        m_rootSeen = true;
        m_path.push_back(tag);
        if (within({Tag::Meets, Tag::Meet})) {
            ++m_meet;
        } else if (within({Tag::Meet, Tag::Clubs, Tag::Club})) {
            const QXmlStreamAttributes attributes = m_reader.attributes();
            m_clubName = attribute(attributes, "name");
            m_clubCode = attribute(attributes, "code");
        } else if (within({Tag::Club, Tag::Officials, Tag::Official})) {
            addOfficial(m_reader.attributes());
        } else if (within({Tag::Session, Tag::Judges, Tag::Judge})) {
            const QXmlStreamAttributes attributes = m_reader.attributes();
            m_roles[{m_meet, attribute(attributes, "officialid")}] |=
                qualificationsOfLenexRole(attribute(attributes, "role"));
        }
    }

    void endElement() {
        if (within({Tag::Meet, Tag::Clubs, Tag::Club})) {
            m_clubName.clear();
            m_clubCode.clear();
        }
        if (!m_path.empty()) {
            m_path.pop_back();
        }
    }

    void addOfficial(const QXmlStreamAttributes& attributes) {
        LenexOfficial official;
        official.clubName = m_clubName;
        official.clubCode = m_clubCode;
        official.lastname = attribute(attributes, "lastname");
        official.firstname = attribute(attributes, "firstname");
        official.nameprefix = attribute(attributes, "nameprefix");
        official.gender = attribute(attributes, "gender");
        official.license = attribute(attributes, "license");
        m_officials.emplace_back(OfficialKey{m_meet, attribute(attributes, "officialid")},
                                 std::move(official));
    }

    [[noreturn]] void refuseBrokenXml() const {
        if (!m_rootSeen && !startsAsXml(m_xml)) {
            throw JudgeFileRefused(NoXml);
        }
        const char* text =
            m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError ? CutXml : BrokenXml;
        throw JudgeFileRefused(
            QString::fromUtf8(text).arg(m_reader.lineNumber()).toUtf8().toStdString());
    }

    std::string_view m_xml;
    QXmlStreamReader m_reader;
    bool m_rootSeen = false;
    std::vector<Tag> m_path;
    int m_meet = 0;
    std::u16string m_clubName;
    std::u16string m_clubCode;
    std::vector<std::pair<OfficialKey, LenexOfficial>> m_officials;
    std::map<OfficialKey, Qualifications> m_roles;
};

} // namespace

bool startsAsXml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

std::vector<JudgeEntry> readLenexJudges(std::string_view xml) {
    return LenexParser(xml).judges();
}

} // namespace jurix
