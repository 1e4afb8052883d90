#pragma once

#include "messages/HinweisArt.h"
#include "messages/SchalterKind.h"

#include <QIcon>
#include <QPixmap>

namespace jurix {

// Side of a button glyph in pixels.
constexpr int kGlyphSize = 28;

// The picture of a message kind, square, as large as fits into `side` pixels. Transparent
// around the drawing. HinweisBild::Keins gives an empty pixmap.
QPixmap hinweisBildPixmap(HinweisBild bild, int side);

// The small picture of a button, with the toolkit's greyed form for a disabled button.
QIcon schalterGlyphIcon(SchalterGlyph glyph);

} // namespace jurix
