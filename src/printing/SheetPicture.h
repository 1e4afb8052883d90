#pragma once

#include "printing/SheetFormat.h"

// The small picture of a label sheet beside the start label: an A4 sheet fitted into the
// picture's area and centred, its labels where the format puts them. Used and free labels are
// drawn from it, and a click picks the label under the mouse.
namespace jurix {

// A rectangle in the picture's pixels.
struct PictureRect {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const PictureRect&) const = default;
};

// The sheet itself in a picture of the given size.
PictureRect sheetInPicture(int pictureWidth, int pictureHeight);

// Label `number` (from 1, row by row) in a picture of the given size.
PictureRect labelInPicture(const SheetFormat& format, int number, int pictureWidth,
                           int pictureHeight);

// The label under the point (x, y) of the picture, 0 when there is none.
int labelAtPoint(const SheetFormat& format, int x, int y, int pictureWidth, int pictureHeight);

} // namespace jurix
