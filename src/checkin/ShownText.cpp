/*
 * Rewrites outside text so that control characters and Unicode line separators appear as escape
 * sequences, and applies this to each judge field. Also cuts text to a UTF-16 length without
 * splitting a surrogate pair.
 */
#include "ShownText.h"

#include "shared/Characters.h"
#include "shared/ControlCharacters.h"

namespace jurix {

namespace {

// Unicode's own line and paragraph breaks, which a label or a terminal may break at too.
bool isLineSeparator(char16_t c) {
    return c == u'\u2028' || c == u'\u2029';
}

} // namespace

std::u16string shownText(std::u16string_view text) {
    std::u16string shown;
    shown.reserve(text.size());
    for (const char16_t c : text) {
        if (isLineSeparator(c)) {
            shown += u"\\u";
            for (const unsigned shift : {12u, 8u, 4u, 0u}) {
                shown += hexDigit(static_cast<unsigned>(c) >> shift);
            }
        } else if (!appendControlEscape(c, shown)) {
            shown += c;
        }
    }
    return shown;
}

JudgeFields shownFields(const JudgeFields& judge) {
    return JudgeFields{shownText(judge.familienname), shownText(judge.vorname),
                       shownText(judge.verein),       shownText(judge.lizenzNr),
                       shownText(judge.vereinsId),    shownText(judge.qualifications),
                       shownText(judge.mwd)};
}

std::u16string_view leadingUnits(std::u16string_view text, std::size_t units) {
    if (text.size() <= units) {
        return text;
    }
    // Example: "ab" plus a character beyond the first plane is four units; asking for three would
    // end on the high surrogate, so two are returned.
    if (units > 0 && isHighSurrogate(text[units - 1])) {
        --units;
    }
    return text.substr(0, units);
}

} // namespace jurix
