#include "usage/ProgramHelp.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#ifndef JURIX_VERSION
#error "JURIX_VERSION comes from the build."
#endif

namespace jurix {
namespace {

constexpr std::size_t LineWidth = 79;
constexpr std::string_view ProductName = "Jurix-QR";

// The length of UTF-8 text in characters: every byte but the continuation bytes starts one.
std::size_t charCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

// Fills the words of one paragraph into lines of LineWidth characters, each line indented.
void fillParagraph(std::string_view paragraph, std::size_t indent, std::string& out) {
    const std::string margin(indent, ' ');
    std::string line;
    for (const std::string_view word : split(paragraph, " ")) {
        if (word.empty()) {
            continue;
        }
        if (!line.empty() && indent + charCount(line) + 1 + charCount(word) > LineWidth) {
            out += margin + line + "\n";
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    if (!line.empty()) {
        out += margin + line + "\n";
    }
}

// Paragraphs separated by an empty line stay separated by one.
void fillText(std::string_view text, std::size_t indent, std::string& out) {
    bool first = true;
    for (const std::string_view paragraph : split(text, "\n\n")) {
        if (!first) {
            out += "\n";
        }
        fillParagraph(paragraph, indent, out);
        first = false;
    }
}

// The words of a call; a bracket with everything inside it counts as one word.
std::vector<std::string> callWords(std::string_view call) {
    std::vector<std::string> words(1);
    int depth = 0;
    for (const char c : call) {
        if ((c == ' ' || c == '\n') && depth == 0) {
            if (!words.back().empty()) {
                words.emplace_back();
            }
            continue;
        }
        words.back() += c;
        depth += (c == '[' || c == '(') - (c == ']' || c == ')');
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// A call filled into lines, the continuation lines under its first argument.
void writeCall(std::string_view head, std::string_view call, std::string& out) {
    const std::size_t indent = charCount(head) + 1;
    std::string line(head);
    bool lineHasWord = false;
    for (const std::string& word : callWords(call)) {
        if (lineHasWord && charCount(line) + 1 + charCount(word) > LineWidth) {
            out += line + "\n";
            line.assign(indent - 1, ' ');
            lineHasWord = false;
        }
        line += " " + word;
        lineHasWord = true;
    }
    out += line + "\n";
}

// Each entry's text under its name; a name as short as an exit code shares the text's first
// line.
void writeEntries(std::span<const HelpEntry> entries, std::size_t indent, std::string& out) {
    constexpr std::size_t TextIndent = 4;
    for (const HelpEntry& entry : entries) {
        std::string text;
        fillText(entry.text, indent + TextIndent, text);
        const std::string name = std::string(indent, ' ') + std::string(entry.name);
        if (charCount(entry.name) + 2 <= TextIndent) {
            text.replace(0, name.size(), name);
        } else {
            out += name + "\n";
        }
        out += text;
    }
}

void writeList(std::string_view title, std::span<const HelpEntry> entries, std::string& out) {
    if (entries.empty()) {
        return;
    }
    out += "\n" + std::string(title) + ":\n";
    writeEntries(entries, 2, out);
}

// --- the manual page --------------------------------------------------------------------------

// Reads the code points of UTF-8 text; the texts are our own, so they are well-formed.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// troff's names for the characters of German text; anything else by its code point.
constexpr std::array<std::pair<char32_t, std::string_view>, 10> CharacterNames = {{
    {U'ä', "\\(:a"},
    {U'ö', "\\(:o"},
    {U'ü', "\\(:u"},
    {U'Ä', "\\(:A"},
    {U'Ö', "\\(:O"},
    {U'Ü', "\\(:U"},
    {U'ß', "\\(ss"},
    {U'„', "\\(Bq"},
    {U'“', "\\(lq"},
    {U'–', "\\(en"},
}};

std::string escapeCharacter(char32_t point) {
    for (const auto& [character, name] : CharacterNames) {
        if (character == point) {
            return std::string(name);
        }
    }
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t rest = point; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), HexDigits[rest & 0xF]);
    }
    return "\\[u" + hex + "]";
}

// Whether the word that begins at points[start] holds a hyphen.
bool hasHyphen(const std::vector<char32_t>& points, std::size_t start) {
    const auto word = points.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = std::find(word, points.end(), U' ');
    return std::find(word, end, U'-') != end;
}

enum class Style { Text, Code };

// Escapes text for troff. A minus that begins a word (an option) stays a minus sign that can be
// copied into a terminal; one inside a word ("Jurix-QR") is a hyphen, and such a word is never
// broken at it. In code every minus is one, and blanks inside brackets keep a bracket's content
// on one line.
std::string roff(std::string_view text, Style style = Style::Text) {
    const std::vector<char32_t> points = codePoints(text);
    std::string out;
    char32_t previous = U' ';
    int bracketDepth = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t point = points[i];
        const bool wordStart = previous == U' ' || previous == U'(' || previous == U'[' ||
                               previous == U'|' || previous == U'-' || previous == U'"' ||
                               previous == U'„';
        if (style == Style::Text && previous == U' ' && point != U' ' && hasHyphen(points, i)) {
            out += "\\%";
        }
        if (point == U'\\') {
            out += "\\e";
        } else if (point == U'-') {
            out += style == Style::Code || wordStart ? "\\-" : "-";
        } else if (point == U' ' && style == Style::Code && bracketDepth > 0) {
            out += "\\ ";
        } else if (point >= 0x80) {
            out += escapeCharacter(point);
        } else {
            out += static_cast<char>(point);
        }
        bracketDepth += (point == U'[' || point == U'(') - (point == U']' || point == U')');
        previous = point;
    }
    return out;
}

// A text line must not begin with a control character of troff.
std::string textLine(std::string escaped) {
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\'')) {
        escaped.insert(0, "\\&");
    }
    return escaped + "\n";
}

void writeParagraphs(std::string_view text, std::string& out) {
    bool first = true;
    for (const std::string_view paragraph : split(text, "\n\n")) {
        if (!first) {
            out += ".PP\n";
        }
        out += textLine(roff(paragraph));
        first = false;
    }
}

std::string bold(std::string_view text) {
    return "\\fB" + roff(text, Style::Code) + "\\fR";
}

void manEntries(std::span<const HelpEntry> entries, std::string& out) {
    for (const HelpEntry& entry : entries) {
        out += ".TP\n" + textLine(bold(entry.name)) + textLine(roff(entry.text));
    }
}

void manSection(std::string_view title, std::span<const HelpEntry> entries, std::string& out) {
    if (entries.empty()) {
        return;
    }
    out += ".SH " + roff(title) + "\n";
    manEntries(entries, out);
}

// A synopsis: the command in bold, its arguments filled with a hanging indent. A bracket stays
// on one line unless it is too long for one.
void manSynopsis(std::string_view head, std::string_view call, std::string& out) {
    constexpr std::size_t LongestWholeBracket = 40;
    out += ".SY \"" + roff(head, Style::Code) + "\"\n";
    for (const std::string& word : callWords(call)) {
        std::string line = roff(word, Style::Code);
        for (std::size_t position = 0;
             charCount(word) > LongestWholeBracket &&
             (position = line.find("\\ ", position)) != std::string::npos;) {
            line.erase(position, 1);
        }
        out += textLine(line);
    }
    out += ".YS\n";
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace

std::string_view programVersion() {
    return JURIX_VERSION;
}

std::string versionLine(std::string_view program) {
    return std::string(program) + " (" + std::string(ProductName) + ") " +
           std::string(programVersion()) + "\n";
}

std::string helpText(const ProgramHelp& help) {
    std::string out;
    const std::string head = "Aufruf: " + std::string(help.program);
    const std::string margin(charCount("Aufruf: "), ' ');
    for (std::size_t i = 0; i < help.calls.size(); ++i) {
        out += (i == 0 ? head : margin + std::string(help.program)) + " " +
               std::string(help.calls[i]) + "\n";
    }
    out += "\n";
    fillText(help.description, 0, out);
    if (!help.commands.empty()) {
        out += "\nBefehle:\n";
        for (const HelpCommand& command : help.commands) {
            out += "\n";
            writeCall("  " + std::string(command.name), command.call, out);
            fillText(command.text, 6, out);
            if (!command.options.empty()) {
                out += "\n";
                writeEntries(command.options, 6, out);
            }
        }
    }
    writeList("Optionen", help.options, out);
    writeList("Rückgabewerte", help.exitCodes, out);
    writeList("Dateien", help.files, out);
    writeList("Beispiele", help.examples, out);
    return out;
}

std::string commandHelp(const ProgramHelp& help, const HelpCommand& command) {
    std::string out;
    writeCall("Aufruf: " + std::string(help.program) + " " + std::string(command.name),
              command.call, out);
    out += "\n";
    fillText(command.text, 0, out);
    writeList("Optionen", command.options, out);
    return out;
}

std::string manualPage(const ProgramHelp& help, std::string_view date) {
    std::string out = ".\\\" Made from the program's help texts at build time; change those.\n";
    out += ".TH " + roff(upperCase(help.program), Style::Code) + " 1 " + std::string(date) + " \"" +
           std::string(ProductName) + " " + std::string(programVersion()) + "\" \"" +
           std::string(ProductName) + "\"\n";
    // German words, English hyphenation patterns: no hyphenation, and ragged lines as in --help.
    out += ".nr HY 0\n.nh\n.ds AD l\n.ad l\n";
    out +=
        ".SH BEZEICHNUNG\n" + roff(help.program, Style::Code) + " \\- " + roff(help.summary) + "\n";
    out += ".SH " + roff("ÜBERSICHT") + "\n";
    for (const std::string_view call : help.calls) {
        manSynopsis(help.program, call, out);
    }
    out += ".SH BESCHREIBUNG\n";
    writeParagraphs(help.description, out);
    if (!help.commands.empty()) {
        out += ".SH BEFEHLE\n";
        for (const HelpCommand& command : help.commands) {
            out += ".SS " + roff(command.name, Style::Code) + "\n";
            manSynopsis(std::string(help.program) + " " + std::string(command.name), command.call,
                        out);
            out += ".PP\n";
            writeParagraphs(command.text, out);
            manEntries(command.options, out);
        }
    }
    manSection("OPTIONEN", help.options, out);
    manSection("RÜCKGABEWERT", help.exitCodes, out);
    manSection("DATEIEN", help.files, out);
    manSection("BEISPIELE", help.examples, out);
    if (!help.seeAlso.empty()) {
        out += ".SH \"SIEHE AUCH\"\n";
        for (std::size_t i = 0; i < help.seeAlso.size(); ++i) {
            const std::string_view page = help.seeAlso[i];
            const std::size_t bracket = page.find('(');
            out += textLine(bold(page.substr(0, bracket)) + std::string(page.substr(bracket)) +
                            (i + 1 < help.seeAlso.size() ? "," : ""));
        }
    }
    return out;
}

} // namespace jurix
