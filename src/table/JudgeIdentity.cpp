/*
 * Builds the keys that decide whether two names, clubs or judges are the same, all resting on
 * nameKey, which trims a text and folds its letters. Each composite key starts with a letter
 * telling which rule made it, so a key from one rule never equals a key from the other. Its parts
 * are joined by a separator.
 */
#include "table/JudgeIdentity.h"

#include "shared/TextFolding.h"
#include "shared/Trim.h"

namespace jurix {
namespace {

// Separates the parts of a composite key; no cell and no scanned field holds it.
constexpr char16_t KeySeparator = u'\x1F';

} // namespace

std::u16string nameKey(std::u16string_view text) {
    return foldedLetters(trim(text));
}

std::u16string nameKeyWithoutLostLetters(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : trim(text)) {
        // Keeps only ASCII characters other than "?". "Müller" thus keys like "Mller", which is
        // what a scanner typing without the umlaut gives.
        if (c <= u'\x7F' && c != u'?') {
            kept += c;
        }
    }
    return foldedLetters(kept);
}

std::u16string clubKey(std::u16string_view clubId, std::u16string_view clubName) {
    std::u16string id = nameKey(clubId);
    // An ID that is blank after trimming counts as none, so the club is keyed by its name.
    if (!id.empty()) {
        return u'I' + std::u16string(1, KeySeparator) + id;
    }
    return u'N' + std::u16string(1, KeySeparator) + nameKey(clubName);
}

bool clubLess(std::u16string_view nameA, std::u16string_view keyA, std::u16string_view nameB,
              std::u16string_view keyB) {
    // Keys decide only between names that are equal character for character, and they compare by
    // code unit.
    if (nameA != nameB) {
        return germanLess(nameA, nameB);
    }
    return keyA < keyB;
}

std::u16string judgeKey(std::u16string_view licence, std::u16string_view clubId,
                        std::u16string_view familyName, std::u16string_view givenName,
                        std::u16string_view clubName) {
    std::u16string key;
    const auto add = [&key](std::u16string_view part) {
        key += KeySeparator;
        key += nameKey(part);
    };
    // A licence of only spaces counts as none. With a licence the names play no part, so a judge
    // whose name changes keeps his key as long as his licence and club ID stay the same.
    if (!trim(licence).empty()) {
        key += u'L';
        add(licence);
        add(clubId);
    } else {
        key += u'N';
        add(familyName);
        add(givenName);
        add(clubName);
    }
    return key;
}

} // namespace jurix
