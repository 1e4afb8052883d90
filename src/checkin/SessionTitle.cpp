/*
 * Joins a session's known date, start time and name into one comma-separated text, leaving out
 * empty parts, and heads it with the session's number.
 */
#include "SessionTitle.h"

#include "shared/Sentence.h"

namespace jurix {

namespace {

constexpr std::u16string_view SessionWord = u"Abschnitt ";
constexpr std::u16string_view Separator = u", ";

} // namespace

std::u16string sessionDetails(const MeetSession& session) {
    std::u16string details;
    for (const std::u16string* part : {&session.date, &session.startTime, &session.name}) {
        if (!part->empty()) {
            details += details.empty() ? u"" : Separator;
            details += *part;
        }
    }
    return details;
}

std::u16string sessionTitle(const MeetSession& session) {
    std::u16string title = std::u16string(SessionWord) + numberText(session.number);
    // Parentheses are added only when something is known: {name "Samstag"} gives "Abschnitt 2
    // (Samstag)".
    if (const std::u16string details = sessionDetails(session); !details.empty()) {
        title += u" (" + details + u")";
    }
    return title;
}

} // namespace jurix
