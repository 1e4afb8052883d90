/*
 * Rereads the XKB symbol files the key tables were generated from and compares the tables with
 * them, character by character and level by level. sectionOf cuts one xkb_symbols section out of a
 * file. resolve walks that section, following include lines through include and reading key lines
 * through readKey into one map from key name to keysym list. characterOf turns each keysym into
 * the character the tables must hold. A second test types every character across a scanner and a
 * computer with different layouts and expects only the listed characters to come back changed.
 */
#include "checkin/KeyboardLayouts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace jurix::keyboard {
namespace {

// The key tables were written by scripts/xkb-key-tables.py from the XKB files; this reads those
// files again, as that script does, and finds where the tables and the machine's files differ.
const std::filesystem::path Symbols = "/usr/share/X11/xkb/symbols";

using Keys = std::map<std::string, std::vector<std::string>>;

// Cuts each line at its first "//" and keeps the line breaks, so keywords on later lines stay
// separate.
std::string withoutComments(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        out += line.substr(0, line.find("//"));
        out += '\n';
    }
    return out;
}

// Text made only of blanks gives an empty string instead of a substr from npos.
std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// The body of one xkb_symbols section of a file; without a name, the file's default one.
std::string sectionOf(const std::string& file, const std::string& wanted) {
    std::ifstream in(Symbols / file);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = withoutComments(whole.str());
    // pos and previousEnd let the text between two sections be searched for the "default" marker,
    // which stands before the xkb_symbols keyword.
    std::size_t pos = 0;
    std::size_t previousEnd = 0;
    std::string first;
    while ((pos = text.find("xkb_symbols", pos)) != std::string::npos) {
        const auto nameBegin = text.find('"', pos) + 1;
        const auto nameEnd = text.find('"', nameBegin);
        const std::string name = text.substr(nameBegin, nameEnd - nameBegin);
        const auto open = text.find('{', nameEnd);
        std::size_t close = open + 1;
        // close stops one past the matching brace: for "{ a { b } }" depth goes 1, 2, 1, 0. That
        // is why the body below takes close - open - 2 characters.
        for (int depth = 1; depth > 0 && close < text.size(); ++close) {
            depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
        }
        const bool isDefault =
            text.substr(previousEnd, pos - previousEnd).find("default") != std::string::npos;
        const std::string body = text.substr(open + 1, close - open - 2);
        if (wanted.empty() ? isDefault : name == wanted) {
            return body;
        }
        if (first.empty()) {
            first = body;
        }
        previousEnd = pos = close;
    }
    // Without a default marker the file's first section stands in; a named section that is absent
    // gives an empty body.
    return wanted.empty() ? first : std::string();
}

void resolve(const std::string& file, const std::string& section, Keys& keys);

// Splits an include string such as "pc+us(intl):2" at '+' and '|' and drops the ":2" group suffix.
// It then resolves "pc" in its default section and "us" in its section "intl". Pieces resolved
// later overwrite keys of earlier ones.
void include(const std::string& names, Keys& keys) {
    std::size_t begin = 0;
    // The "<=" lets the last piece, which has no separator after it, be read; begin then ends at
    // size + 1.
    while (begin <= names.size()) {
        auto end = names.find_first_of("+|", begin);
        if (end == std::string::npos) {
            end = names.size();
        }
        std::string piece = trimmed(names.substr(begin, end - begin));
        piece = piece.substr(0, piece.find(':'));
        const auto paren = piece.find('(');
        if (paren == std::string::npos) {
            resolve(piece, {}, keys);
        } else {
            resolve(piece.substr(0, paren), piece.substr(paren + 1, piece.find(')') - paren - 1),
                    keys);
        }
        begin = end + 1;
    }
}

// `key <AD01> { [ q, Q, at ] };`, also with `type[Group1]=..., symbols[Group1]= [ ... ]`.
void readKey(const std::string& body, std::size_t at, Keys& keys) {
    const auto nameBegin = body.find('<', at) + 1;
    const auto nameEnd = body.find('>', nameBegin);
    const auto open = body.find('{', nameEnd);
    const auto close = body.find('}', open);
    const std::string inner = body.substr(open + 1, close - open - 1);
    std::size_t list = 0;
    while ((list = inner.find('[', list)) != std::string::npos) {
        if (list == 0 || !(std::isalnum(static_cast<unsigned char>(inner[list - 1])) ||
                           inner[list - 1] == '_')) {
            break;
        }
        ++list;
    }
    // A key without a symbol list keeps whatever an include gave it.
    if (list == std::string::npos) {
        return;
    }
    std::vector<std::string> symbols;
    std::istringstream items(inner.substr(list + 1, inner.find(']', list) - list - 1));
    for (std::string item; std::getline(items, item, ',');) {
        symbols.push_back(trimmed(item));
    }
    // Assigning overwrites, so a key defined in the section itself replaces one that came from an
    // earlier include.
    keys[body.substr(nameBegin, nameEnd - nameBegin)] = symbols;
}

void resolve(const std::string& file, const std::string& section, Keys& keys) {
    const std::string body = sectionOf(file, section);
    const auto isWordStart = [&body](std::size_t at) {
        return at == 0 || !std::isalnum(static_cast<unsigned char>(body[at - 1]));
    };
    for (std::size_t at = 0; at < body.size(); ++at) {
        // Includes are followed at the point where they stand, so keys written after an include
        // override it.
        if (body.compare(at, 7, "include") == 0 && isWordStart(at)) {
            const auto begin = body.find('"', at) + 1;
            const auto end = body.find('"', begin);
            include(body.substr(begin, end - begin), keys);
            at = end;
        } else if (body.compare(at, 3, "key") == 0 && isWordStart(at) &&
                   body.find_first_not_of(" \t\n", at + 3) == body.find('<', at)) {
            readKey(body, at, keys);
            // Jumps to the key's closing brace so its symbols are not scanned again as keywords.
            at = body.find('}', at);
        }
    }
}

// The character a keysym types; letters and digits name themselves, Uxxxx and 0x100xxxx their
// code points, every other name is looked up in what the tables were made of.
char16_t characterOf(const std::string& keysym) {
    if (keysym.empty() || keysym == "NoSymbol") {
        return 0;
    }
    if (keysym.size() == 1) {
        return static_cast<char16_t>(keysym[0]);
    }
    // "U00E4" gives 0xE4. Names that merely start with U, such as "Udiaeresis", contain non-hex
    // letters and go on to the name lookup.
    if (keysym.size() >= 5 && keysym[0] == 'U' &&
        keysym.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos) {
        const auto code = std::stoul(keysym.substr(1), nullptr, 16);
        // Code points beyond 0xFFFF do not fit one char16_t and count as no character.
        return code < 0x10000 ? static_cast<char16_t>(code) : 0;
    }
    if (keysym.starts_with("0x100")) {
        const auto code = std::stoul(keysym.substr(5), nullptr, 16);
        return code < 0x10000 ? static_cast<char16_t>(code) : 0;
    }
    for (const auto& [name, character] : keysymNames()) {
        if (name == keysym) {
            return character;
        }
    }
    // A name missing from keysymNames() fails the test and yields 0.
    ADD_FAILURE() << "keysym " << keysym
                  << " is not in the tables: run scripts/xkb-key-tables.py again";
    return 0;
}

TEST(KeyboardLayouts, TablesAreThoseOfTheXkbFiles) {
    for (const char* file : {"us", "de", "pc"}) {
        // All three files are checked before anything is compared, so a partial installation skips
        // the test instead of failing it.
        if (!std::filesystem::exists(Symbols / file)) {
            GTEST_SKIP() << (Symbols / file).string() << " is missing (package xkb-data)";
        }
    }
    struct Layout {
        const char* name;
        KeyboardLayout table;
        std::size_t levels;
    };
    // levels is how many levels the tables hold for that layout: two for US, three for German with
    // AltGr. Any higher level must be 0.
    for (const auto& layout : {Layout{"us", usLayout(), 2}, Layout{"de", germanLayout(), 3}}) {
        Keys pc;
        resolve("pc", {}, pc);
        // Of pc only the space bar: see scripts/xkb-key-tables.py.
        Keys keys{{"SPCE", pc["SPCE"]}};
        resolve(layout.name, {}, keys);
        for (const auto& key : layout.table) {
            // operator[] inserts an empty list for a key the files lack, so each of its levels is
            // expected to be 0.
            const auto& symbols = keys[std::string(key.key)];
            for (std::size_t level = 0; level < key.levels.size(); ++level) {
                const char16_t expected = level < layout.levels && level < symbols.size()
                                              ? characterOf(symbols[level])
                                              : char16_t{0};
                EXPECT_EQ(static_cast<int>(key.levels[level]), static_cast<int>(expected))
                    << layout.name << " " << key.key << " level " << level + 1;
            }
        }
    }
}

// Every character a scanner can type comes back, one by one, except those whose keys cannot
// carry them across: dead keys on either side, the AltGr level the US layout lacks, and the
// German key left of Z ("<", ">"), which a US board does not have.
TEST(KeyboardLayouts, EveryTypableCharacterComesBack) {
    std::u16string ascii;
    // All printable ASCII, from space to '~'.
    for (char16_t c = u' '; c < 0x7F; ++c) {
        ascii += c;
    }
    struct Direction {
        KeyboardLayout scanner;
        KeyboardLayout computer;
        std::u16string text;
        std::u16string lost;
    };
    for (const auto& d : {
             // A US scanner on a German computer loses '`', '=' and '+'. In the other direction
             // the characters of the German AltGr level and of the key left of Z are lost.
             Direction{usLayout(), germanLayout(), ascii, u"`=+"},
             Direction{germanLayout(), usLayout(), ascii + u"äöüÄÖÜß§°", u"<>@[\\]^`{|}~"},
         }) {
        for (const char16_t c : d.text) {
            const std::u16string one(1, c);
            const auto back =
                readBackAcross(typedAcross(one, d.scanner, d.computer), d.scanner, d.computer);
            const bool lost = d.lost.find(c) != std::u16string::npos;
            // A character in the lost list must come back changed, and every other character must
            // come back unchanged.
            EXPECT_EQ(back == one, !lost) << static_cast<int>(c);
        }
    }
}

} // namespace
} // namespace jurix::keyboard
