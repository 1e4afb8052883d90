/*
 * Walks Lenex XML with Qt's stream reader, keeping a LenexPath of open tags and calling a
 * LenexElements handler as each element opens and closes. The first element must be LENEX. A
 * reading error ends the walk and becomes a JudgeFileRefused with a German message; by then the
 * handler has already seen the elements before the error.
 */
#include "LenexXml.h"

#include "LenexReader.h"

#include "judgefiles/JudgeFileRefused.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace jurix {
namespace {

constexpr char NotLenex[] = "Die Datei ist keine Lenex-Datei: Ihr XML beginnt nicht mit <LENEX>.";
constexpr char NoXml[] = "Die Datei ist keine Lenex-Datei: Sie enthält kein XML.";
constexpr char BrokenXml[] = "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile %1.";
constexpr char CutXml[] = "Die Lenex-Datei ist unvollständig: Sie bricht in Zeile %1 ab.";

LenexTag tagOf(QStringView name) {
    // Names outside this table become Other, so they still take a place in the path and keep its
    // depth right.
    static const std::pair<QStringView, LenexTag> tags[] = {
        {u"LENEX", LenexTag::Lenex},       {u"MEETS", LenexTag::Meets},
        {u"MEET", LenexTag::Meet},         {u"SESSIONS", LenexTag::Sessions},
        {u"SESSION", LenexTag::Session},   {u"JUDGES", LenexTag::Judges},
        {u"JUDGE", LenexTag::Judge},       {u"CLUBS", LenexTag::Clubs},
        {u"CLUB", LenexTag::Club},         {u"OFFICIALS", LenexTag::Officials},
        {u"OFFICIAL", LenexTag::Official}, {u"EVENTS", LenexTag::Events},
        {u"EVENT", LenexTag::Event},       {u"ATHLETES", LenexTag::Athletes},
        {u"ATHLETE", LenexTag::Athlete},   {u"RELAYS", LenexTag::Relays},
        {u"RELAY", LenexTag::Relay},       {u"ENTRIES", LenexTag::Entries},
        {u"ENTRY", LenexTag::Entry},       {u"RESULTS", LenexTag::Results},
        {u"RESULT", LenexTag::Result}};
    for (const auto& [text, tag] : tags) {
        if (name == text) {
            return tag;
        }
    }
    return LenexTag::Other;
}

[[noreturn]] void refuseBrokenXml(const QXmlStreamReader& reader, std::string_view xml,
                                  bool rootSeen) {
    // When no element has been read yet and the bytes do not begin as XML, the file is reported as
    // holding no XML rather than broken XML.
    if (!rootSeen && !startsAsXml(xml)) {
        throw JudgeFileRefused(NoXml);
    }
    const char* text =
        reader.error() == QXmlStreamReader::PrematureEndOfDocumentError ? CutXml : BrokenXml;
    throw JudgeFileRefused(QString::fromUtf8(text).arg(reader.lineNumber()).toUtf8().toStdString());
}

} // namespace

// Compares only the innermost tags: for LENEX/MEETS/MEET/CLUBS/CLUB, {Meet, Clubs, Club} matches
// and {Meets, Clubs, Club} does not.
bool LenexPath::within(std::initializer_list<LenexTag> tags) const {
    if (m_tags.size() < tags.size()) {
        return false;
    }
    auto open = m_tags.end() - static_cast<std::ptrdiff_t>(tags.size());
    for (const LenexTag tag : tags) {
        if (*open++ != tag) {
            return false;
        }
    }
    return true;
}

void LenexPath::open(QStringView name) {
    m_tags.push_back(tagOf(name));
}

void LenexPath::close() {
    if (!m_tags.empty()) {
        m_tags.pop_back();
    }
}

void readLenexXml(std::string_view xml, LenexElements& elements) {
    // fromRawData does not copy, so xml must stay alive while the reader runs, as it does within
    // this function.
    QXmlStreamReader reader(
        QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    LenexPath path;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path.open(reader.name());
            // Only the first element is tested; at that point the path holds just that element, so
            // the tail check asks whether it is LENEX.
            if (!rootSeen && !path.within({LenexTag::Lenex})) {
                throw JudgeFileRefused(NotLenex);
            }
            rootSeen = true;
            elements.opened(path, reader);
        } else if (token == QXmlStreamReader::EndElement) {
            // The handler is called before the tag leaves the path, so it sees the closing element
            // at the tail.
            elements.closing(path);
            path.close();
        }
    }
    // atEnd() is also true after an error, so the loop stops there and the error is handled here.
    if (reader.hasError()) {
        refuseBrokenXml(reader, xml, rootSeen);
    }
}

std::u16string lenexAttribute(const QXmlStreamAttributes& attributes, const char* name) {
    const QStringView value = attributes.value(QLatin1String(name));
    return std::u16string(reinterpret_cast<const char16_t*>(value.utf16()),
                          static_cast<std::size_t>(value.size()));
}

} // namespace jurix
