#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The two keyboard layouts a scanner and a computer disagree about, key by key, as the XKB
// layouts `us` and `de` have them (scripts/xkb-key-tables.py writes the tables).
namespace jurix::keyboard {

// The characters one key types at level 1 (alone), 2 (Shift) and 3 (AltGr); 0 where the key
// types none at that level: a dead key, or a level the layout does not reach.
struct KeyCharacters {
    std::string_view key; // the XKB key name: "AD01"
    std::array<char16_t, 3> levels;
};

struct KeysymCharacter {
    std::string_view keysym;
    char16_t character; // 0 for a dead key
};

using KeyboardLayout = std::span<const KeyCharacters>;

KeyboardLayout usLayout();
KeyboardLayout germanLayout();

// The keysym names the tables were made of, with their characters, so that a test can read the
// XKB files again and compare.
std::span<const KeysymCharacter> keysymNames();

// What arrives when a scanner that presses keys as on `scanner` types text into a computer
// that reads them as `computer`. A character the scanner has no key for, or whose key is a
// dead key on the computer, is lost; a level the computer does not reach types its level 1.
std::u16string typedAcross(std::u16string_view text, KeyboardLayout scanner,
                           KeyboardLayout computer);

// The reverse: the text the scanner meant, read back key by key from what arrived. Characters
// on no key of the computer's layout stay as they are; a key that is a dead key on the scanner
// brings nothing back.
std::u16string readBackAcross(std::u16string_view arrived, KeyboardLayout scanner,
                              KeyboardLayout computer);

} // namespace jurix::keyboard
