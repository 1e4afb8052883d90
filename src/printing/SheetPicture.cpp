#include "printing/SheetPicture.h"

#include <algorithm>
#include <cmath>

namespace jurix {
namespace {

constexpr double BogenBreiteMm = 210.0;
constexpr double BogenHoeheMm = 297.0;

struct Massstab {
    double pixelJeMm;
    double links;
    double oben;
};

Massstab massstab(int bildBreite, int bildHoehe) {
    const double pixelJeMm = std::min(bildBreite / BogenBreiteMm, bildHoehe / BogenHoeheMm);
    return {pixelJeMm, (bildBreite - BogenBreiteMm * pixelJeMm) / 2,
            (bildHoehe - BogenHoeheMm * pixelJeMm) / 2};
}

// Whole pixels from the rounded edges, so that neighbouring labels share their border.
PictureRect rechteck(const Massstab& m, double xMm, double yMm, double breiteMm, double hoeheMm) {
    const auto px = [&m](double mm, double start) {
        return static_cast<int>(std::lround(start + mm * m.pixelJeMm));
    };
    const int links = px(xMm, m.links);
    const int oben = px(yMm, m.oben);
    return {links, oben, px(xMm + breiteMm, m.links) - links, px(yMm + hoeheMm, m.oben) - oben};
}

} // namespace

PictureRect sheetInPicture(int bildBreite, int bildHoehe) {
    return rechteck(massstab(bildBreite, bildHoehe), 0, 0, BogenBreiteMm, BogenHoeheMm);
}

PictureRect labelInPicture(const SheetFormat& format, int nummer, int bildBreite, int bildHoehe) {
    const int zeile = (nummer - 1) / format.columnsPerSheet;
    const int spalte = (nummer - 1) % format.columnsPerSheet;
    return rechteck(
        massstab(bildBreite, bildHoehe), format.leftMargin + spalte * format.columnPitch,
        format.topMargin + zeile * format.rowPitch, format.columnPitch, format.rowPitch);
}

int labelAtPoint(const SheetFormat& format, int x, int y, int bildBreite, int bildHoehe) {
    const int anzahl = format.columnsPerSheet * format.rowsPerSheet;
    for (int nummer = 1; nummer <= anzahl; ++nummer) {
        const PictureRect r = labelInPicture(format, nummer, bildBreite, bildHoehe);
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            return nummer;
        }
    }
    return 0;
}

} // namespace jurix
