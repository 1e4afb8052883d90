#pragma once

#include "JudgeFields.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace jurix {

// The most characters a QR code holds (version 40, level L, numeric): a longer line cannot be
// a scanned code.
inline constexpr std::size_t LongestCode = 7089;

// A scanner is a keyboard. Set to another keyboard layout than the computer's, it presses the
// keys where its own layout has the characters, and the computer reads other characters.
enum class LayoutMismatch {
    None,
    // The scanner types as on a US keyboard, the computer reads a German one: ";" arrives as
    // "ö", letters outside ASCII are lost.
    UsScannerOnGermanLayout,
    // The scanner types as on a German keyboard, the computer reads a US one: ";" arrives as "<".
    GermanScannerOnUsLayout,
};

// What the user reads about a mismatch, so that he can set the scanner right; empty for None.
std::u16string_view layoutMismatchText(LayoutMismatch mismatch);

// One line as a scanner typed it, read back into the code's fields.
struct ScannedCode {
    // The line begins "KAMPFRICHTER;<version>;" once repaired.
    bool isJudgeCode = false;
    // The payload's version: 3 for the program's labels; 0 when no judge code.
    int version = 0;
    JudgeFields judge;
    LayoutMismatch layout = LayoutMismatch::None;
    // UTF-8 had been read as Windows-1252 ("BrandstÃ¤tter") and was repaired.
    bool encodingRepaired = false;
    // Characters the scanner could not type are missing from the fields: matching must not
    // ask for them.
    bool lettersLost = false;
    // What arrived, at most LongestCode characters, cut at a character's end.
    std::u16string arrived;
};

// Reads one line as it arrived from a scanner (without its Enter): the byte-order mark as
// U+FEFF, as "ï»¿" or missing, UTF-8 taken for Windows-1252, and the two layout mismatches.
// A line longer than LongestCode is no judge code.
ScannedCode readScannedLine(std::u16string_view line);

// How far the first characters of a line can be the beginning of a judge code in the forms
// readScannedLine reads: the byte-order mark in its forms, up to three characters such as
// "]Q1", then the marker, which both keyboard layouts type alike.
enum class LineStart {
    // No judge code begins so.
    Impossible,
    // Too short to tell.
    Possible,
    // The marker stands where a judge code has it.
    Marker,
};
LineStart lineStartOf(std::u16string_view typed);

} // namespace jurix
