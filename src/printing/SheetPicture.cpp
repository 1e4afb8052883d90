/*
 * Maps millimetres on an A4 sheet to pixels of a picture. `scaleOf` fits the sheet into the
 * picture with one scale for both axes and centres it. `pictureRect` turns a millimetre rectangle
 * into rounded pixel edges. `labelAtPoint` tests each label's pixel rectangle in turn, rebuilding
 * the scale each time.
 */
#include "printing/SheetPicture.h"

#include <algorithm>
#include <cmath>

namespace jurix {
namespace {

constexpr double SheetWidthMm = 210.0;
constexpr double SheetHeightMm = 297.0;

struct Scale {
    double pixelsPerMm;
    double left;
    double top;
};

Scale scaleOf(int pictureWidth, int pictureHeight) {
    // The smaller ratio keeps the whole sheet inside the picture. Example: 210×400 pixels gives 1
    // px/mm, left 0 and top (400 − 297) / 2 = 51.5.
    const double pixelsPerMm = std::min(pictureWidth / SheetWidthMm, pictureHeight / SheetHeightMm);
    return {pixelsPerMm, (pictureWidth - SheetWidthMm * pixelsPerMm) / 2,
            (pictureHeight - SheetHeightMm * pixelsPerMm) / 2};
}

// Whole pixels from the rounded edges, so that neighbouring labels share their border.
PictureRect pictureRect(const Scale& m, double xMm, double yMm, double widthMm, double heightMm) {
    const auto px = [&m](double mm, double start) {
        return static_cast<int>(std::lround(start + mm * m.pixelsPerMm));
    };
    const int left = px(xMm, m.left);
    const int top = px(yMm, m.top);
    // Width and height are differences of rounded edges. So where one label's right edge and the
    // next label's left edge are the same millimetre value, they round to the same pixel and meet
    // with no gap or overlap.
    return {left, top, px(xMm + widthMm, m.left) - left, px(yMm + heightMm, m.top) - top};
}

} // namespace

PictureRect sheetInPicture(int pictureWidth, int pictureHeight) {
    return pictureRect(scaleOf(pictureWidth, pictureHeight), 0, 0, SheetWidthMm, SheetHeightMm);
}

PictureRect labelInPicture(const SheetFormat& format, int number, int pictureWidth,
                           int pictureHeight) {
    // Labels are numbered row by row. With 2 columns, label 5 is row 2 and column 0, both counted
    // from 0. Each label spans its full pitch.
    const int row = (number - 1) / format.columnsPerSheet;
    const int column = (number - 1) % format.columnsPerSheet;
    return pictureRect(
        scaleOf(pictureWidth, pictureHeight), format.leftMargin + column * format.columnPitch,
        format.topMargin + row * format.rowPitch, format.columnPitch, format.rowPitch);
}

int labelAtPoint(const SheetFormat& format, int x, int y, int pictureWidth, int pictureHeight) {
    const int count = format.columnsPerSheet * format.rowsPerSheet;
    for (int number = 1; number <= count; ++number) {
        const PictureRect r = labelInPicture(format, number, pictureWidth, pictureHeight);
        // Right and bottom edges are exclusive, so a shared border pixel belongs to the label that
        // starts there.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            return number;
        }
    }
    // Returns 0 for a point on the margins or outside the sheet.
    return 0;
}

} // namespace jurix
