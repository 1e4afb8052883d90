/*
 * Checks that a session's title gives its number followed, in parentheses and separated by commas,
 * by only the date, start time and name it has; with none of them, just the number.
 */
#include "checkin/SessionTitle.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(SessionTitle, NamesWhatIsKnownOfTheSession) {
    const std::pair<MeetSession, std::u16string_view> cases[] = {
        {{2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"},
         u"Abschnitt 2 (07.06.2025, 15:00, Samstag Nachmittag)"},
        {{2, u"07.06.2025", u"", u"Samstag Nachmittag"},
         u"Abschnitt 2 (07.06.2025, Samstag Nachmittag)"},
        {{3, u"", u"09:00", u""}, u"Abschnitt 3 (09:00)"},
        {{5, u"", u"", u""}, u"Abschnitt 5"},
    };
    for (const auto& [session, title] : cases) {
        EXPECT_EQ(sessionTitle(session), title);
    }
}

} // namespace
} // namespace jurix
