/*
 * Reads the judges out of Lenex XML with a streaming reader that keeps the path of open element
 * names. Each MEET raises a meet counter. A CLUB's name and code apply to the officials inside it,
 * and each OFFICIAL becomes an entry keyed by meet and id. Each JUDGE adds its role's
 * qualifications to the key it names. Roles are joined to officials only after the whole document
 * is read, so a JUDGE may come before or after its OFFICIAL.
 */
#include "table/import/LenexReader.h"

#include "table/JudgeFileRefused.h"
#include "table/JudgeQualifications.h"
#include "table/LenexOfficial.h"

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
// %1 takes the reader's line number where parsing stopped.
constexpr char BrokenXml[] = "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile %1.";
constexpr char CutXml[] = "Die Lenex-Datei ist unvollständig: Sie bricht in Zeile %1 ab.";

// An official is known by his meet and his id; JUDGE elements refer to him by the id.
using OfficialKey = std::pair<int, std::u16string>;

// A missing attribute yields an empty string.
std::u16string attribute(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toString().toStdU16String();
}

class LenexParser {
public:
    // fromRawData does not copy, so the bytes must outlive the parser, as they do within
    // readLenexJudges.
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
        // The loop also ends at the first error, which is reported here.
        if (m_reader.hasError()) {
            refuseBrokenXml();
        }
        std::vector<JudgeEntry> judges;
        judges.reserve(m_officials.size());
        // Officials keep document order. One with no JUDGE keeps the qualifications it was created
        // with, and roles that name no official are dropped.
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
    // Whether the open elements end in the given names, innermost last.
    bool within(std::initializer_list<QStringView> names) const {
        // Matches the innermost open elements, so MEET, CLUBS, CLUB is found at any depth; for
        // example, the path LENEX, MEETS, MEET, CLUBS, CLUB matches it.
        if (m_path.size() < names.size()) {
            return false;
        }
        auto open = m_path.end() - static_cast<std::ptrdiff_t>(names.size());
        for (const QStringView name : names) {
            if (*open++ != name) {
                return false;
            }
        }
        return true;
    }

    void startElement() {
        const QString name = m_reader.name().toString();
        // Only the document's first element is checked.
        if (!m_rootSeen && name != QStringView(u"LENEX")) {
            throw JudgeFileRefused(NotLenex);
        }
        m_rootSeen = true;
        // The name is pushed before the checks, so within sees this element as the innermost one.
        m_path.push_back(name);
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (within({u"MEETS", u"MEET"})) {
            // Meets are numbered from 1 in document order, so equal official ids in different
            // meets stay apart.
            ++m_meet;
        } else if (within({u"MEET", u"CLUBS", u"CLUB"})) {
            m_clubName = attribute(attributes, "name");
            m_clubCode = attribute(attributes, "code");
        } else if (within({u"CLUB", u"OFFICIALS", u"OFFICIAL"})) {
            addOfficial(attributes);
        } else if (within({u"SESSION", u"JUDGES", u"JUDGE"})) {
            // |= joins the qualifications of several JUDGE elements for the same official.
            m_roles[{m_meet, attribute(attributes, "officialid")}] |=
                qualificationsOfLenexRole(attribute(attributes, "role"));
        }
    }

    void endElement() {
        // This is checked before the pop, while the closing CLUB is still innermost, so officials
        // after the club get no club.
        if (within({u"MEET", u"CLUBS", u"CLUB"})) {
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
        // NoXml is used only when no element was seen and the text does not start with '<'. For
        // example, plain text gives NoXml, while a truncated "<LENEX><MEETS>" gives CutXml.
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
    std::vector<QString> m_path;
    int m_meet = 0;
    std::u16string m_clubName;
    std::u16string m_clubCode;
    std::vector<std::pair<OfficialKey, LenexOfficial>> m_officials;
    std::map<OfficialKey, Qualifications> m_roles;
};

} // namespace

bool startsAsXml(std::string_view bytes) {
    // Skips a UTF-8 byte-order mark and leading blanks. Empty or all-blank input counts as not
    // XML.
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
