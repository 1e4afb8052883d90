#pragma once

#include "printing/PagePlan.h"
#include "printing/PrintRun.h"
#include "printing/SheetFormat.h"

#include <vector>

// What the preview needs beyond the print run itself. It draws each page through the run, so
// the preview is the printout; these tell it which rows make up a page and where the labels
// of a sheet lie.
namespace jurix {

class JudgeTable;

// Where every label of a run lands, in the order the run prints them.
std::vector<LabelPlace> planRun(const JudgeTable& table, const PrintChoice& choice);

// The pages of a run: at least 1.
int pageCount(const JudgeTable& table, const PrintChoice& choice);

// The part of a run that fills page `page` (from 1): its rows, begun at the label where the
// page's first label lands. Printed on its own it draws that page exactly as the whole run
// does, because a page's first label never breaks the page and within a page the club cannot
// change when pages break on a change of club.
PrintChoice pageChoice(const JudgeTable& table, const PrintChoice& choice, int page);

// A rectangle in millimetres on the printer's drawing surface.
struct MmRect {
    double x;
    double y;
    double width;
    double height;

    bool operator==(const MmRect&) const = default;
};

// The place of every label of the sheet, from label 1 on, shifted by the printer's offsets as
// the labels' contents are.
std::vector<MmRect> labelOutlines(const SheetFormat& format, int offsetX, int offsetY);

} // namespace jurix
