#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace jurix {

// The edges between positions and judges: for each position, in the positions' priority
// order, the judges who may take it, as indices in the judges' priority order, ascending.
using QualifiedJudges = std::vector<std::vector<std::size_t>>;

// The judge each position gets (none for a position left open) such that, all at once:
//   1. as many positions as possible are filled (a maximum matching);
//   2. among such fillings, the set of positions filled is the best by priority: the first
//      position that differs between two of them is filled in the better one;
//   3. likewise the set of judges who get a position is the best by the judges' priority.
// Both best sets are found by adding in priority order while a matching still covers them (a
// greedy pass on augmenting paths, which never lets a covered vertex go again); by the
// Mendelsohn-Dulmage theorem one matching covers both, and it is found on them alone. Of the
// matchings between the two sets, each position in priority order gets the first judge by
// priority who leaves the later positions fillable, so the answer is always the same.
std::vector<std::optional<std::size_t>> bestMatching(const QualifiedJudges& qualified,
                                                     std::size_t judgeCount);

} // namespace jurix
