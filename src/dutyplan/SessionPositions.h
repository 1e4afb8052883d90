#pragma once

#include "dutyplan/PositionTemplate.h"

#include <string>
#include <vector>

namespace jurix {

// One position of a session, made of a template row.
struct PlanPosition {
    // Index of its row in the template.
    std::size_t row = 0;
    std::u16string name;
    // Its lane in a per-lane row; else 1, 2, … within its row.
    int number = 1;
    bool perLane = false;
    Qualification qualification = Qualification::None;
    std::u16string lenexRole;
    // How a person reads it: "Zeitnehmer Bahn 3", "Schwimmrichter 2", "Starter".
    std::u16string label;

    bool operator==(const PlanPosition&) const = default;
};

// The positions of a session on a pool of `lanes` lanes, in priority order: row after row of
// the template; within a row first its fixed count, then lane by lane its count per lane.
std::vector<PlanPosition> sessionPositions(const PositionTemplate& positions, int lanes);

} // namespace jurix
