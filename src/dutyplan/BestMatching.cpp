#include "BestMatching.h"

#include <algorithm>

namespace jurix {
namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

// One side's vertices search the other side for augmenting paths. The searches are depth
// first without recursion (a template of many positions would make a deep stack), and a
// vertex of the other side that one failed search visited stays visited until the next
// search succeeds: the matching has not changed, so no path through it can succeed either.
class Augmenter {
public:
    // `edges[v]`: the other side's vertices next to v, in the order they are tried.
    Augmenter(const std::vector<std::vector<std::size_t>>& edges, std::vector<std::size_t>& mine,
              std::vector<std::size_t>& theirs)
        : m_edges(edges), m_mine(mine), m_theirs(theirs), m_visited(theirs.size(), false) {}

    // Only these of the other side may be used; all when never called. The vector is read at
    // each search, so a caller may change it between searches.
    void allowOnly(const std::vector<bool>& allowed) { m_allowed = &allowed; }

    // After the caller changed the matching or what is allowed, what failed before may succeed.
    void forgetVisits() { std::fill(m_visited.begin(), m_visited.end(), false); }

    bool augment(std::size_t start) {
        m_stack.assign(1, Frame{start, 0, None});
        while (!m_stack.empty()) {
            Frame& top = m_stack.back();
            const std::vector<std::size_t>& next = m_edges[top.vertex];
            // A free vertex next to this one ends the path at once, the first such in order:
            // so each vertex keeps the first it can have, and only a vertex without one takes
            // another's away.
            if (top.edge == 0) {
                if (const std::size_t free = firstFree(next); free != None) {
                    m_visited[free] = true;
                    top.through = free;
                    flipPath();
                    std::fill(m_visited.begin(), m_visited.end(), false);
                    return true;
                }
            }
            if (top.edge == next.size()) {
                m_stack.pop_back();
                continue;
            }
            const std::size_t other = next[top.edge++];
            if (!usable(other)) {
                continue;
            }
            m_visited[other] = true;
            top.through = other;
            m_stack.push_back(Frame{m_theirs[other], 0, None});
        }
        return false;
    }

private:
    struct Frame {
        std::size_t vertex;
        std::size_t edge;
        // The vertex of the other side by which the search went on from here.
        std::size_t through;
    };

    bool usable(std::size_t other) const {
        return !m_visited[other] && (m_allowed == nullptr || (*m_allowed)[other]);
    }

    std::size_t firstFree(const std::vector<std::size_t>& next) const {
        for (const std::size_t other : next) {
            if (m_theirs[other] == None && usable(other)) {
                return other;
            }
        }
        return None;
    }

    void flipPath() {
        for (const Frame& frame : m_stack) {
            m_mine[frame.vertex] = frame.through;
            m_theirs[frame.through] = frame.vertex;
        }
    }

    const std::vector<std::vector<std::size_t>>& m_edges;
    std::vector<std::size_t>& m_mine;
    std::vector<std::size_t>& m_theirs;
    std::vector<bool> m_visited;
    const std::vector<bool>* m_allowed = nullptr;
    std::vector<Frame> m_stack;
};

std::vector<std::vector<std::size_t>> positionsOfJudges(const QualifiedJudges& qualified,
                                                        std::size_t judgeCount) {
    std::vector<std::vector<std::size_t>> positions(judgeCount);
    for (std::size_t p = 0; p < qualified.size(); ++p) {
        for (const std::size_t judge : qualified[p]) {
            positions[judge].push_back(p);
        }
    }
    return positions;
}

// The positions that the best matching fills, by their priority.
std::vector<bool> bestPositions(const QualifiedJudges& qualified, std::size_t judgeCount,
                                std::size_t& filled) {
    std::vector<std::size_t> judgeOf(qualified.size(), None);
    std::vector<std::size_t> positionOf(judgeCount, None);
    Augmenter search(qualified, judgeOf, positionOf);
    std::vector<bool> best(qualified.size(), false);
    filled = 0;
    for (std::size_t p = 0; p < qualified.size(); ++p) {
        if (search.augment(p)) {
            best[p] = true;
            ++filled;
        }
    }
    return best;
}

// The judges who get a position in the best matching, by their priority; as many as there are
// positions to fill.
std::vector<bool> bestJudges(const QualifiedJudges& qualified, std::size_t judgeCount,
                             std::size_t filled) {
    const std::vector<std::vector<std::size_t>> positions =
        positionsOfJudges(qualified, judgeCount);
    std::vector<std::size_t> positionOf(judgeCount, None);
    std::vector<std::size_t> judgeOf(qualified.size(), None);
    Augmenter search(positions, positionOf, judgeOf);
    std::vector<bool> best(judgeCount, false);
    std::size_t taken = 0;
    for (std::size_t j = 0; j < judgeCount && taken < filled; ++j) {
        if (!positions[j].empty() && search.augment(j)) {
            best[j] = true;
            ++taken;
        }
    }
    return best;
}

// Among the matchings of the best positions with the best judges, the one that gives each
// position in turn the first judge who can have it while the positions after it can all still be
// filled: the referee gets the first referee of the list, not whoever a search left him. Starts
// from any such matching and, position by position, tries the judges before its own: a judge
// another position holds is taken when that position finds another judge by an augmenting path
// that leaves the positions already settled alone.
void settleInOrder(const QualifiedJudges& qualified, const std::vector<bool>& positions,
                   const std::vector<bool>& judges, std::vector<std::size_t>& judgeOf,
                   std::vector<std::size_t>& positionOf) {
    std::vector<bool> movable = judges;
    Augmenter search(qualified, judgeOf, positionOf);
    search.allowOnly(movable);
    for (std::size_t p = 0; p < qualified.size(); ++p) {
        if (!positions[p]) {
            continue;
        }
        const std::size_t own = judgeOf[p];
        for (const std::size_t j : qualified[p]) {
            if (j == own) {
                break;
            }
            if (!movable[j]) {
                continue;
            }
            // p takes j; j's position must find another judge now that `own` is free.
            const std::size_t other = positionOf[j];
            judgeOf[p] = j;
            positionOf[j] = p;
            judgeOf[other] = None;
            positionOf[own] = None;
            movable[j] = false;
            search.forgetVisits();
            if (search.augment(other)) {
                break;
            }
            movable[j] = true;
            judgeOf[p] = own;
            positionOf[own] = p;
            judgeOf[other] = j;
            positionOf[j] = other;
        }
        movable[judgeOf[p]] = false;
    }
}

} // namespace

std::vector<std::optional<std::size_t>> bestMatching(const QualifiedJudges& qualified,
                                                     std::size_t judgeCount) {
    std::size_t filled = 0;
    const std::vector<bool> positions = bestPositions(qualified, judgeCount, filled);
    const std::vector<bool> judges = bestJudges(qualified, judgeCount, filled);
    std::vector<std::size_t> judgeOf(qualified.size(), None);
    std::vector<std::size_t> positionOf(judgeCount, None);
    Augmenter search(qualified, judgeOf, positionOf);
    search.allowOnly(judges);
    for (std::size_t p = 0; p < qualified.size(); ++p) {
        if (positions[p]) {
            search.augment(p);
        }
    }
    settleInOrder(qualified, positions, judges, judgeOf, positionOf);
    std::vector<std::optional<std::size_t>> matching(qualified.size());
    for (std::size_t p = 0; p < qualified.size(); ++p) {
        if (judgeOf[p] != None) {
            matching[p] = judgeOf[p];
        }
    }
    return matching;
}

} // namespace jurix
