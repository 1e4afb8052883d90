// A meet's sessions from its DSV file: toolkit-free, as the DSV judge reader is.
#include "DsvLines.h"
#include "JudgeQualifications.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/Sentence.h"

namespace jurix {
namespace {

constexpr char NoSessions[] =
    "Die Datei ist eine %1 ohne Abschnitte (keine ABSCHNITT-Zeile mit einer Nummer).";
constexpr char CutInSessions[] =
    "Die DSV-Datei ist unvollständig: Sie bricht ab, bevor alle Abschnitte gelesen sind.";

// ABSCHNITT: Abschnittsnummer; Datum; Einlass; Kampfrichtersitzung; Anfangszeit; relative
// Angabe. The times before the start are often left out; a file that gives them names the
// session by the first of them, the one the judges must keep.
constexpr std::size_t FirstTime = 2;
constexpr std::size_t LastTime = 4;
constexpr std::size_t RelativeTimes = 5;

} // namespace

std::optional<MeetSession> dsvSessionOf(const DsvElement& element) {
    const std::optional<int> number = sessionNumber(element.value(0));
    if (!number) {
        return std::nullopt;
    }
    MeetSession session;
    session.number = *number;
    session.date = sessionDate(element.value(1), u'.', DateOrder::DayMonthYear);
    // Hours and minutes after the session before are no clock time to show.
    if (normalisedCode(element.value(RelativeTimes)) != u"J") {
        for (std::size_t i = FirstTime; i <= LastTime && session.startTime.empty(); ++i) {
            session.startTime = sessionTime(element.value(i));
        }
    }
    return session;
}

std::vector<MeetSession> readDsvSessions(std::string_view bytes) {
    DsvLines lines(bytes);
    const DsvFormat format = readDsvFormat(lines);
    std::vector<MeetSession> sessions;
    DsvElement element;
    bool ended = false;
    bool lastWasSession = false;
    // What follows the end mark is not read.
    while (lines.next(element)) {
        if (element.name == DsvEndElement) {
            ended = true;
            break;
        }
        lastWasSession = element.name == DsvSessionElement;
        if (lastWasSession) {
            if (std::optional<MeetSession> session = dsvSessionOf(element)) {
                sessions.push_back(std::move(*session));
            }
        }
    }
    // The sessions stand together before the events: a file cut off after another element has
    // given them all, one cut off among them or before them perhaps not.
    if (!ended && (sessions.empty() || lastWasSession)) {
        throw JudgeFileRefused(CutInSessions);
    }
    if (sessions.empty()) {
        throw JudgeFileRefused(filledIn(NoSessions, {dsvListName(format)}));
    }
    return sessions;
}

} // namespace jurix
