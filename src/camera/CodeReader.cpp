// The one place that talks to the barcode library, and only to its reading side.
#define ZX_USE_UTF8 1

#include "CodeReader.h"

#include "shared/Utf8.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace jurix {
namespace {

constexpr char16_t ByteOrderMark = u'\uFEFF';

// How the picture is split into dark and light decides what is read. The local average copes
// with uneven light, but loses small modules to a little blur, where one threshold for the
// whole picture still holds: a camera's exposure puts a label's white high and its black low.
// The histogram's valley helps a dim picture. The passes run in that order.
constexpr std::array Binarizers = {ZXing::Binarizer::LocalAverage, ZXing::Binarizer::FixedThreshold,
                                   ZXing::Binarizer::GlobalHistogram};

ZXing::DecodeHints hintsFor(ReadScope scope, ZXing::Binarizer binarizer) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setBinarizer(binarizer);
    // A QR code's finder patterns are found at any angle: turning the picture finds nothing more.
    hints.setTryRotate(false);
    // Looking at a smaller copy as well finds codes whose modules are coarse or noisy; once is
    // enough for that.
    hints.setTryDownscale(binarizer == ZXing::Binarizer::LocalAverage);
    hints.setMaxNumberOfSymbols(scope == ReadScope::FirstCode ? 1 : 255);
    return hints;
}

// The labels carry UTF-8 behind a byte-order mark. The library guesses a character set for
// bytes without a declared one and may take them for another, so the bytes are read as UTF-8
// whenever they are UTF-8, and only otherwise as the library read them.
std::u16string textOf(const ZXing::Result& result) {
    const ZXing::ByteArray& raw = result.bytes();
    const std::string bytes(raw.begin(), raw.end());
    std::u16string text = decodeUtf8(bytes);
    if (toUtf8(text) == bytes) {
        return text;
    }
    return decodeUtf8(result.text());
}

std::array<CodeCorner, 4> cornersOf(const ZXing::Position& position) {
    std::array<CodeCorner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {position[i].x, position[i].y};
    }
    return corners;
}

CodeCorner centreOf(const FoundCode& code) {
    int x = 0;
    int y = 0;
    for (const CodeCorner& corner : code.corners) {
        x += corner.x;
        y += corner.y;
    }
    return {x / 4, y / 4};
}

// Two passes find the same symbol at the same place; two labels of one judge side by side are
// two symbols.
bool sameSymbol(const FoundCode& a, const FoundCode& b) {
    const CodeCorner p = centreOf(a);
    const CodeCorner q = centreOf(b);
    const int reach = std::max(std::abs(a.corners[0].x - a.corners[2].x),
                               std::abs(a.corners[0].y - a.corners[2].y)) /
                      2;
    return a.text == b.text && std::abs(p.x - q.x) <= reach && std::abs(p.y - q.y) <= reach;
}

} // namespace

std::vector<FoundCode> readQrCodes(const LuminanceView& picture, ReadScope scope) {
    std::vector<FoundCode> found;
    if (picture.data == nullptr || picture.width <= 0 || picture.height <= 0) {
        return found;
    }
    const ZXing::ImageView view(picture.data, picture.width, picture.height,
                                ZXing::ImageFormat::Lum, picture.rowStride, picture.pixelStride);
    for (const ZXing::Binarizer binarizer : Binarizers) {
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hintsFor(scope, binarizer))) {
            if (!result.isValid()) {
                continue;
            }
            FoundCode code{textOf(result), cornersOf(result.position())};
            if (std::none_of(found.begin(), found.end(),
                             [&](const FoundCode& known) { return sameSymbol(known, code); })) {
                found.push_back(std::move(code));
            }
        }
        // The camera wants one code and soon; a picture's codes may each need another pass.
        if (scope == ReadScope::FirstCode && !found.empty()) {
            break;
        }
    }
    return found;
}

std::u16string_view withoutByteOrderMark(std::u16string_view text) {
    if (!text.empty() && text.front() == ByteOrderMark) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace jurix
