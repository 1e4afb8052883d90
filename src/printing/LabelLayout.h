#pragma once

#include "platform/Canvas.h"
#include "printing/PrintState.h"

#include <string>
#include <string_view>

namespace jurix {

// What one label shows. Positions are millimetres from the label's top-left corner and name
// the top-left corner of each element.
namespace label {
inline constexpr double FamilyNameX = 35;
inline constexpr double FamilyNameY = 5;
inline constexpr double GivenNameX = 35;
inline constexpr double GivenNameY = 15;
inline constexpr double ClubX = 5;
inline constexpr double ClubY = 30;
inline constexpr double VersionX = 5;
inline constexpr double VersionY = 27;
inline constexpr double CodeX = 5;
inline constexpr double CodeY = 5;
inline constexpr double CodeSide = 22;

inline constexpr std::u16string_view VersionLine = u"Jurix-QR   (Vers. 3)";
inline constexpr std::u16string_view FontName = u"Arial";
inline constexpr int FontSize = 13;
inline constexpr int VersionFontSize = 6;
// A line too wide for its label is drawn smaller, down to this size, and cut with the ellipsis
// where even that does not fit; the room ends this far inside the label's right edge.
inline constexpr int SmallestFontSize = 7;
inline constexpr std::u16string_view Ellipsis = u"…";
inline constexpr double RightMargin = 2;
} // namespace label

// The three printed lines of a label, as the cells hold them.
struct LabelTexts {
    std::u16string familyName;
    std::u16string givenName;
    std::u16string club;
};

// The font the print run gives the canvas: Arial, regular, black, 13 points.
CanvasFont labelFont();

// A point of the current label in device units: the millimetres are summed first and converted
// once.
std::int32_t labelXToDevice(const PrintState& state, double x);
std::int32_t labelYToDevice(const PrintState& state, double y);

// The label's texts after the cursor step: computes the label origin, then draws the surname,
// first name and club at 13 points (smaller, down to 7, where a line would run past the label's
// right edge; cut with "…" where even 7 is too wide) and the version line at 6 points, and leaves
// the font at 13 points again.
void drawLabelTexts(Canvas& canvas, PrintState& state, const LabelTexts& texts);

// The square that the code fills on the current label, in device units. Its width and height
// are converted as lengths of their own.
DeviceRect codeRect(const PrintState& state);

} // namespace jurix
