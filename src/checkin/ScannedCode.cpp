#include "ScannedCode.h"

#include "KeyboardLayouts.h"
#include "ShownText.h"
#include "shared/AnsiText.h"
#include "shared/Utf8.h"

#include <optional>

namespace jurix {
namespace {

constexpr std::u16string_view UsScannerOnGermanLayoutText =
    u"Der Scanner ist auf eine US-Tastatur eingestellt, der Rechner auf eine deutsche. Bitte "
    u"stellen Sie den Scanner auf die deutsche Tastatur um.";
constexpr std::u16string_view GermanScannerOnUsLayoutText =
    u"Der Scanner ist auf eine deutsche Tastatur eingestellt, der Rechner auf eine US-Tastatur. "
    u"Bitte stellen Sie den Scanner auf die US-Tastatur um.";

using labelcode::Marker;
using labelcode::Separator;
// The byte-order mark in front of the code, as it arrives when the scanner hands on the
// character, or its three UTF-8 bytes taken for Windows-1252.
using labelcode::ByteOrderMark;
constexpr std::u16string_view ByteOrderMarkAsAnsi = u"\u00EF\u00BB\u00BF";
// Some scanners put a symbology identifier ("]Q1") or what is left of a mark before the code.
constexpr std::size_t MostCharactersBeforeMarker = 3;

std::u16string_view withoutByteOrderMark(std::u16string_view line) {
    for (const auto mark : {ByteOrderMark, ByteOrderMarkAsAnsi}) {
        if (line.starts_with(mark)) {
            return line.substr(mark.size());
        }
    }
    return line;
}

// The Windows-1252 byte a character came from, if it is one of the code page's own.
std::optional<unsigned char> ansiByteOf(char16_t c) {
    if (c < 0x80) {
        return static_cast<unsigned char>(c);
    }
    // The upper half of the code page, each byte as the character it stands for.
    static const std::u16string upperHalf = [] {
        std::string bytes;
        for (int b = 0x80; b <= 0xFF; ++b) {
            bytes += static_cast<char>(b);
        }
        return fromAnsi(bytes);
    }();
    const auto at = upperHalf.find(c);
    if (at == std::u16string::npos) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(0x80 + at);
}

// UTF-8 bytes that were taken one by one for Windows-1252 characters, turned back into the
// text they were; nothing when the text is no such thing (a character outside the code page,
// bytes that are not UTF-8, or nothing beyond ASCII to repair).
std::optional<std::u16string> repairedUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    bool beyondAscii = false;
    for (const char16_t c : text) {
        const auto byte = ansiByteOf(c);
        if (!byte) {
            return std::nullopt;
        }
        beyondAscii = beyondAscii || *byte >= 0x80;
        bytes += static_cast<char>(*byte);
    }
    if (!beyondAscii) {
        return std::nullopt;
    }
    // The code page has no U+FFFD, so one in the result marks bytes that were no UTF-8.
    std::u16string decoded = decodeUtf8(bytes);
    if (decoded.find(u'\uFFFD') != std::u16string::npos) {
        return std::nullopt;
    }
    return decoded;
}

// How the separator behind "KAMPFRICHTER" arrived tells the scanner's layout: the key of ";"
// on a US keyboard types "ö" on a German one, and Shift with the German ";" key types "<" on a
// US one. The marker's own letters are the same on both.
std::optional<LayoutMismatch> layoutOfSeparator(char16_t separator) {
    switch (separator) {
    case Separator:
        return LayoutMismatch::None;
    case u'\u00F6':
        return LayoutMismatch::UsScannerOnGermanLayout;
    case u'<':
        return LayoutMismatch::GermanScannerOnUsLayout;
    default:
        return std::nullopt;
    }
}

// The text behind the marker as the code held it: read back through the two layouts, or its
// UTF-8 repaired where it had been taken for Windows-1252.
std::u16string repaired(std::u16string_view rest, LayoutMismatch layout, bool& encodingRepaired) {
    switch (layout) {
    case LayoutMismatch::UsScannerOnGermanLayout:
        return keyboard::readBackAcross(rest, keyboard::usLayout(), keyboard::germanLayout());
    case LayoutMismatch::GermanScannerOnUsLayout:
        return keyboard::readBackAcross(rest, keyboard::germanLayout(), keyboard::usLayout());
    case LayoutMismatch::None:
        break;
    }
    auto utf8 = repairedUtf8(rest);
    encodingRepaired = utf8.has_value();
    return utf8 ? std::move(*utf8) : std::u16string(rest);
}

} // namespace

std::u16string_view layoutMismatchText(LayoutMismatch mismatch) {
    switch (mismatch) {
    case LayoutMismatch::UsScannerOnGermanLayout:
        return UsScannerOnGermanLayoutText;
    case LayoutMismatch::GermanScannerOnUsLayout:
        return GermanScannerOnUsLayoutText;
    case LayoutMismatch::None:
        break;
    }
    return {};
}

LineStart lineStartOf(std::u16string_view typed) {
    const std::u16string_view rest = withoutByteOrderMark(typed);
    for (std::size_t before = 0; before <= MostCharactersBeforeMarker && before <= rest.size();
         ++before) {
        const std::u16string_view tail = rest.substr(before);
        if (tail.starts_with(Marker)) {
            return LineStart::Marker;
        }
        // Also what is still no more than a mark's first characters, or the characters before
        // the marker.
        if (Marker.starts_with(tail)) {
            return LineStart::Possible;
        }
    }
    return LineStart::Impossible;
}

ScannedCode readScannedLine(std::u16string_view line) {
    ScannedCode code;
    code.arrived = leadingUnits(line, LongestCode);
    if (line.size() > LongestCode) {
        return code;
    }
    while (!line.empty() && (line.back() == u'\r' || line.back() == u'\n')) {
        line.remove_suffix(1);
    }
    line = withoutByteOrderMark(line);
    const auto markerAt = line.find(Marker);
    if (markerAt == std::u16string_view::npos || markerAt > MostCharactersBeforeMarker ||
        markerAt + Marker.size() >= line.size()) {
        return code;
    }
    const auto layout = layoutOfSeparator(line[markerAt + Marker.size()]);
    if (!layout) {
        return code;
    }
    const auto rest = line.substr(markerAt + Marker.size() + 1);
    if (auto read = readLabelCodeFields(repaired(rest, *layout, code.encodingRepaired))) {
        code.isJudgeCode = true;
        code.version = read->version;
        code.judge = std::move(read->judge);
    }
    if (code.isJudgeCode) {
        code.layout = *layout;
        // A US keyboard has no key for ä or é, a German one none for é or č: whatever the
        // scanner could not type is missing, and nothing shows where.
        code.lettersLost = *layout != LayoutMismatch::None;
    }
    return code;
}

} // namespace jurix
