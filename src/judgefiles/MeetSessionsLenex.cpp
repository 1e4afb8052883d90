// A meet's sessions from its Lenex file: XML read with QtCore, as the Lenex judge reader reads
// it; a build without Qt refuses Lenex files in LenexWithoutQt.cpp instead.
#include "LenexXml.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileRefused.h"

namespace jurix {
namespace {

constexpr char NoSessions[] =
    "Die Datei ist eine Lenex-Datei ohne Abschnitte (keine SESSION-Einträge mit einer Nummer).";

// Collects every numbered SESSION of every MEET in file order, repeats included; sortSessions
// dedups them later.
class SessionsReader final : public LenexElements {
public:
    std::vector<MeetSession> sessions(std::string_view xml) {
        readLenexXml(xml, *this);
        if (m_sessions.empty()) {
            throw JudgeFileRefused(NoSessions);
        }
        return std::move(m_sessions);
    }

    void opened(const LenexPath& path, const QXmlStreamReader& reader) override {
        // Any element that is not a SESSION of a meet is skipped.
        if (!path.within({LenexTag::Lenex, LenexTag::Meets, LenexTag::Meet, LenexTag::Sessions,
                          LenexTag::Session})) {
            return;
        }
        // A SESSION without a valid number adds nothing.
        if (std::optional<MeetSession> session = lenexSessionOf(reader.attributes())) {
            m_sessions.push_back(std::move(*session));
        }
    }

    // There is no context to clear on closing.
    void closing(const LenexPath&) override {}

private:
    std::vector<MeetSession> m_sessions;
};

} // namespace

// Also used by EntriesReader, so both readers read a session alike. Lenex writes dates as
// year-month-day with '-'.
std::optional<MeetSession> lenexSessionOf(const QXmlStreamAttributes& attributes) {
    const std::optional<int> number = sessionNumber(lenexAttribute(attributes, "number"));
    if (!number) {
        return std::nullopt;
    }
    MeetSession session;
    session.number = *number;
    session.date = sessionDate(lenexAttribute(attributes, "date"), u'-', DateOrder::YearMonthDay);
    session.startTime = sessionTime(lenexAttribute(attributes, "daytime"));
    session.name = sessionName(lenexAttribute(attributes, "name"));
    return session;
}

// A fresh reader per call; it throws when no numbered session is found.
std::vector<MeetSession> readLenexSessions(std::string_view xml) {
    return SessionsReader().sessions(xml);
}

} // namespace jurix
