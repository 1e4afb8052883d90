#include "camera/RepeatRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jurix {
namespace {

struct Sighting {
    std::u16string code;
    int at;
    bool newScan;
};

// Each table is one station's morning, sighting after sighting, with what counts as a scan.
TEST(RepeatRule, ASightingWithinThreeSecondsOfTheLastIsTheSameScan) {
    const std::vector<std::vector<Sighting>> mornings = {
        // Held up for five seconds without a gap longer than three: one scan.
        {{u"A", 0, true}, {u"A", 1500, false}, {u"A", 3000, false}, {u"A", 5000, false}},
        // Gone for exactly three seconds: the label is shown anew.
        {{u"A", 0, true}, {u"A", 2999, false}, {u"A", 5999, true}},
        // Another label between does not end the first label's quiet period.
        {{u"A", 0, true}, {u"B", 100, true}, {u"A", 200, false}, {u"B", 3200, true}},
        // The clock started again (a second video): new.
        {{u"A", 5000, true}, {u"A", 100, true}},
        // Codes differing only by the byte-order mark are different codes.
        {{u"\uFEFFA", 0, true}, {u"A", 10, true}},
    };
    for (const auto& morning : mornings) {
        RepeatRule rule;
        for (const Sighting& sighting : morning) {
            EXPECT_EQ(rule.admit(sighting.code, RepeatRule::Time(sighting.at)), sighting.newScan)
                << "code " << sighting.code.size() << " at " << sighting.at;
        }
    }
}

TEST(RepeatRule, ManyLabelsAreStillOneScanEachWhileHeldUp) {
    // More labels than the rule keeps before it lets old ones go: those still in front of the
    // camera must not count again.
    RepeatRule rule;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(rule.admit(std::u16string(u"J") + char16_t(u'0' + i % 10) +
                                   std::u16string(static_cast<std::size_t>(i / 10), u'x'),
                               RepeatRule::Time(i)));
    }
    EXPECT_FALSE(rule.admit(u"J9" + std::u16string(99, u'x'), RepeatRule::Time(1500)));
    EXPECT_TRUE(rule.admit(u"J0", RepeatRule::Time(5000)));
}

} // namespace
} // namespace jurix
