#pragma once

#include "judgefiles/MeetSession.h"

#include <QStringView>
#include <QXmlStreamReader>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Lenex readers share: the XML read front to back with QtCore's stream reader, the
// root LENEX, the way to an element, the refusals of a file that is no Lenex file, and the
// session a SESSION element names.
namespace jurix {

// The elements the readers look for; all others are Other. The open elements are kept as these
// small numbers, not as names, since a result file has many.
enum class LenexTag {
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
    Official,
    Events,
    Event,
    Athletes,
    Athlete,
    Relays,
    Relay,
    Entries,
    Entry,
    Results,
    Result
};

// The open elements, innermost last.
class LenexPath {
public:
    // Whether the open elements end in the given ones, innermost last.
    bool within(std::initializer_list<LenexTag> tags) const;

    void open(QStringView name);
    void close();
    bool empty() const { return m_tags.empty(); }

private:
    std::vector<LenexTag> m_tags;
};

// Takes the elements of a Lenex file as they open and close. The reader stands at the element;
// the path holds it, innermost, in both calls.
class LenexElements {
public:
    virtual ~LenexElements() = default;
    virtual void opened(const LenexPath& path, const QXmlStreamReader& reader) = 0;
    virtual void closing(const LenexPath& path) = 0;
};

// Reads the XML of a Lenex file whole, with its declared encoding, handing each element to
// `elements`. A file that is no XML, broken XML (the message names the line) or XML whose root
// is not LENEX raises JudgeFileRefused.
void readLenexXml(std::string_view xml, LenexElements& elements);

// An attribute's value; empty when the element has none.
std::u16string lenexAttribute(const QXmlStreamAttributes& attributes, const char* name);

// The session a SESSION element's attributes name, as readLenexSessions takes it; none without
// a number.
std::optional<MeetSession> lenexSessionOf(const QXmlStreamAttributes& attributes);

} // namespace jurix
