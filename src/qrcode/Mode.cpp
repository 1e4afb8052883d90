/*
 * Looks up the mode indicator and the width of the character-count field for each mode in one
 * table, and maps characters to their alphanumeric-mode values. The table is indexed by the enum's
 * ordinal, so its rows must stay in TMode order, even though the indicator values themselves do
 * not follow that order.
 */
#include "Mode.h"

#include "Version.h"

#include <array>

namespace jurix {
namespace {

struct ModeInfo {
    int indicator;
    std::array<int, 3> countBits; // versions 1-9, 10-26, 27-40
};

// Modes that carry no character count have width 0 in every band.
constexpr std::array<ModeInfo, 10> Modes{{
    {0, {0, 0, 0}},    // qmTerminator
    {1, {10, 12, 14}}, // qmNumeric
    {2, {9, 11, 13}},  // qmAlphanumeric
    {3, {0, 0, 0}},    // qmStructuredAppend
    {4, {8, 16, 16}},  // qmByte
    {7, {0, 0, 0}},    // qmECI
    {8, {8, 10, 12}},  // qmKanji
    {5, {0, 0, 0}},    // qmFNC1FirstPosition
    {9, {0, 0, 0}},    // qmFNC1SecondPosition
    {13, {8, 10, 12}}, // qmHanzi
}};

const ModeInfo& Info(TMode mode) {
    return Modes[static_cast<std::size_t>(mode)];
}

} // namespace

int ModeIndicatorBits(TMode mode) {
    return Info(mode).indicator;
}

int CharacterCountBits(TMode mode, const TVersion& version) {
    const int number = version.VersionNumber();
    // Version 9 falls in band 0, 10 in band 1 and 27 in band 2, so byte mode at version 10 takes
    // 16 bits.
    const std::size_t band = number <= 9 ? 0 : (number <= 26 ? 1 : 2);
    return Info(mode).countBits[band];
}

int AlphanumericValue(char16_t codeUnit) {
    if (codeUnit >= u'0' && codeUnit <= u'9') {
        return codeUnit - u'0';
    }
    if (codeUnit >= u'A' && codeUnit <= u'Z') {
        // 'A' gives 10 and 'Z' gives 35, right after the ten digits.
        return codeUnit - u'A' + 10;
    }
    switch (codeUnit) {
    case u' ':
        return 36;
    case u'$':
        return 37;
    case u'%':
        return 38;
    case u'*':
        return 39;
    case u'+':
        return 40;
    case u'-':
        return 41;
    case u'.':
        return 42;
    case u'/':
        return 43;
    case u':':
        return 44;
    default:
        return -1;
    }
}

} // namespace jurix
