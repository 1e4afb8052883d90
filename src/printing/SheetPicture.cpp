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
BildRechteck rechteck(const Massstab& m, double xMm, double yMm, double breiteMm, double hoeheMm) {
    const auto px = [&m](double mm, double start) {
        return static_cast<int>(std::lround(start + mm * m.pixelJeMm));
    };
    const int links = px(xMm, m.links);
    const int oben = px(yMm, m.oben);
    return {links, oben, px(xMm + breiteMm, m.links) - links, px(yMm + hoeheMm, m.oben) - oben};
}

} // namespace

BildRechteck bogenImBild(int bildBreite, int bildHoehe) {
    return rechteck(massstab(bildBreite, bildHoehe), 0, 0, BogenBreiteMm, BogenHoeheMm);
}

BildRechteck etikettImBild(const Etikettenformat& format, int nummer, int bildBreite,
                           int bildHoehe) {
    const int zeile = (nummer - 1) / format.SpaltenProBogen;
    const int spalte = (nummer - 1) % format.SpaltenProBogen;
    return rechteck(massstab(bildBreite, bildHoehe),
                    format.RandLinks + spalte * format.SpaltenAbstand,
                    format.RandOben + zeile * format.ZeilenAbstand, format.SpaltenAbstand,
                    format.ZeilenAbstand);
}

int etikettAnPunkt(const Etikettenformat& format, int x, int y, int bildBreite, int bildHoehe) {
    const int anzahl = format.SpaltenProBogen * format.ZeilenProBogen;
    for (int nummer = 1; nummer <= anzahl; ++nummer) {
        const BildRechteck r = etikettImBild(format, nummer, bildBreite, bildHoehe);
        if (x >= r.x && x < r.x + r.breite && y >= r.y && y < r.y + r.hoehe) {
            return nummer;
        }
    }
    return 0;
}

} // namespace jurix
