/*
 * Expands a template into a session's positions. Each row gives its fixed count first and then its
 * per-lane count on every lane, so the order follows the template's priority.
 */
#include "dutyplan/SessionPositions.h"

#include "shared/Sentence.h"

namespace jurix {
namespace {

constexpr std::u16string_view Lane = u" Bahn ";

PlanPosition positionOf(const TemplateRow& row, std::size_t index, int number, bool perLane) {
    std::u16string label = row.position;
    if (perLane) {
        label += std::u16string(Lane) + numberText(number);
    } else if (row.count > 1) {
        label += u' ' + numberText(number);
    }
    return {index,         row.position,    number, perLane, row.qualification,
            row.lenexRole, std::move(label)};
}

} // namespace

std::vector<PlanPosition> sessionPositions(const PositionTemplate& positions, int lanes) {
    std::vector<PlanPosition> expanded;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const TemplateRow& row = positions[index];
        for (int n = 1; n <= row.count; ++n) {
            expanded.push_back(positionOf(row, index, n, false));
        }
        for (int lane = 1; lane <= lanes; ++lane) {
            // With perLane 2 a lane gets two positions of equal number and label; a row with count
            // 1 and perLane 2 on 8 lanes gives 17 positions.
            for (int i = 0; i < row.perLane; ++i) {
                expanded.push_back(positionOf(row, index, lane, true));
            }
        }
    }
    return expanded;
}

} // namespace jurix
