#include "dutyplan/BestMatching.h"

#include <gtest/gtest.h>

#include <random>

namespace jurix {
namespace {

using Matching = std::vector<std::optional<std::size_t>>;
constexpr std::nullopt_t Open = std::nullopt;

struct MatchingCase {
    const char* what;
    QualifiedJudges qualified;
    std::size_t judges;
    Matching expected;
};

TEST(BestMatching, FillsByCountThenPositionsThenJudges) {
    const MatchingCase cases[] = {
        // Starter and Auswerter; judge 0 holds ST and AW, judge 1 only ST. Taking judge 0 for
        // the starter because he comes first would leave the Auswerter open.
        {"the starter trap", {{0, 1}, {0}}, 2, {1, 0}},
        {"more judges than positions: the first judges", {{0, 1, 2, 3}, {0, 1, 2, 3}}, 4, {0, 1}},
        {"more positions than judges: the earlier positions", {{0}, {0}, {0}}, 1, {0, Open, Open}},
        {"a position nobody can take", {{}, {0}}, 1, {Open, 0}},
        // The referee (judge 0 only) before a timekeeper whom judge 0 could also take.
        {"a scarce judge goes to the earlier position", {{0}, {0}}, 1, {0, Open}},
        // Position 0 can only be filled by judge 1; both fill: the count decides first.
        {"the count before the order", {{1}, {0, 1}}, 2, {1, 0}},
        // Positions 1 and 2 need judge 0 or judge 1; position 0 judge 0 alone. At most two fill:
        // position 0 and 1 rather than 1 and 2.
        {"the better set of positions", {{0}, {0, 1}, {0, 1}}, 2, {0, 1, Open}},
        // Judge 0 and judge 2 could fill both; judge 0 and judge 1 can too and come first.
        {"the better set of judges", {{1, 2}, {0, 2}}, 3, {1, 0}},
        // Three timekeepers, judges 0 to 4: judges 3 and 4 alone can take the last position,
        // so judge 2 stays out rather than judge 3.
        {"a later judge where only he fits", {{0, 1, 2}, {0, 1, 2}, {3, 4}}, 5, {0, 1, 3}},
        // Judge 1 can take position 1 only, judge 0 either: judge 0 the first position.
        {"the first position the first judge it can have", {{0, 2}, {0, 1}, {2}}, 3, {0, 1, 2}},
        {"nothing to fill", {}, 3, {}},
        {"nobody to fill it", {{}, {}}, 0, {Open, Open}},
    };
    for (const MatchingCase& c : cases) {
        EXPECT_EQ(bestMatching(c.qualified, c.judges), c.expected) << c.what;
    }
}

// Everything the three rules decide, checked against trying every matching of small random
// panels: the count, then the positions filled, then the judges taken, compared as the rules
// compare them.
struct Sets {
    std::size_t count = 0;
    std::vector<bool> positions;
    std::vector<bool> judges;
    // Who sits where; between matchings of the same sets the earlier position's earlier judge
    // decides.
    Matching assignment;
};

// True when `a` is better than `b`: the first index where they differ is in `a`.
bool earlierWins(const std::vector<bool>& a, const std::vector<bool>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return a[i];
        }
    }
    return false;
}

bool better(const Sets& a, const Sets& b) {
    if (a.count != b.count) {
        return a.count > b.count;
    }
    if (a.positions != b.positions) {
        return earlierWins(a.positions, b.positions);
    }
    if (a.judges != b.judges) {
        return earlierWins(a.judges, b.judges);
    }
    // The same positions are filled in both.
    return a.assignment < b.assignment;
}

void tryAll(const QualifiedJudges& qualified, std::size_t position, Sets& current, Sets& best) {
    if (position == qualified.size()) {
        if (better(current, best)) {
            best = current;
        }
        return;
    }
    tryAll(qualified, position + 1, current, best);
    for (const std::size_t judge : qualified[position]) {
        if (current.judges[judge]) {
            continue;
        }
        current.judges[judge] = true;
        current.positions[position] = true;
        current.assignment[position] = judge;
        ++current.count;
        tryAll(qualified, position + 1, current, best);
        --current.count;
        current.assignment[position].reset();
        current.positions[position] = false;
        current.judges[judge] = false;
    }
}

TEST(BestMatching, AgreesWithTryingEveryMatchingOnSmallPanels) {
    std::mt19937 random(29);
    for (int round = 0; round < 400; ++round) {
        const std::size_t positions = random() % 7;
        const std::size_t judges = random() % 7;
        const auto density = 1 + random() % 3;
        QualifiedJudges qualified(positions);
        for (auto& list : qualified) {
            for (std::size_t j = 0; j < judges; ++j) {
                if (random() % 4 < density) {
                    list.push_back(j);
                }
            }
        }
        Sets best{0, std::vector<bool>(positions), std::vector<bool>(judges), Matching(positions)};
        Sets current = best;
        // The first matching tried fills nothing and so loses to any other.
        tryAll(qualified, 0, current, best);

        const Matching matching = bestMatching(qualified, judges);
        ASSERT_EQ(matching.size(), positions);
        Sets found{0, std::vector<bool>(positions), std::vector<bool>(judges), {}};
        for (std::size_t p = 0; p < positions; ++p) {
            if (!matching[p]) {
                continue;
            }
            const std::size_t j = *matching[p];
            ASSERT_LT(j, judges) << round;
            EXPECT_NE(std::find(qualified[p].begin(), qualified[p].end(), j), qualified[p].end())
                << "judge " << j << " is not qualified for position " << p << ", round " << round;
            EXPECT_FALSE(found.judges[j]) << "judge " << j << " twice, round " << round;
            found.judges[j] = true;
            found.positions[p] = true;
            ++found.count;
        }
        EXPECT_EQ(found.count, best.count) << round;
        EXPECT_EQ(found.positions, best.positions) << round;
        EXPECT_EQ(found.judges, best.judges) << round;
        EXPECT_EQ(matching, best.assignment) << round;
    }
}

} // namespace
} // namespace jurix
