#pragma once

#include <QColor>

namespace jurix {

// Red belongs to the horizontal offset, green to the vertical one: labels, digits and the
// axes of the picture.
inline const QColor SetupRot{255, 0, 0};
inline const QColor SetupGruen{0, 128, 0};

} // namespace jurix
