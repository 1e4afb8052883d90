#pragma once

#include "scaling/WindowScaling.h"

namespace jurix {

// How a control of the main window follows when the user makes the window larger than its
// scaled design size. The grid takes the extra width and height; everything below it moves
// down with the grid's lower edge and keeps its side of the window, as the design spreads the
// controls: those drawn in the left third stay at the left edge, those in the middle third
// stay centred, those in the right third stay at the right edge. Controls inside a group move
// with their group.
enum class Anker { Gitter, Links, Mitte, Rechts, Gruppe };

// The side a control below the grid keeps, from where its centre lies in the design.
Anker ankerAusEntwurf(const WindowRect& entwurf, int entwurfBreite);

// Where a scaled control goes in a window `mehrBreite` wider and `mehrHoehe` taller than its
// scaled design size.
WindowRect angeordnet(const WindowRect& skaliert, Anker anker, int mehrBreite, int mehrHoehe);

} // namespace jurix
