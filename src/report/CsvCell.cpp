#include "CsvCell.h"

#include "shared/ControlCharacters.h"
#include "shared/Utf8.h"

namespace jurix {

namespace {

constexpr char Separator = ';';
constexpr char Quote = '"';
constexpr char TextMark = '\'';
constexpr char16_t Escape = u'\\';

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return -1;
}

std::u16string escapeControls(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == Escape) {
            out += u"\\\\";
        } else if (!appendControlEscape(c, out)) {
            out += c;
        }
    }
    return out;
}

std::optional<std::u16string> unescapeControls(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != Escape) {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case u'\\':
            out += Escape;
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'x': {
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char16_t>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

bool startsLikeFormula(std::u16string_view text) {
    if (text.empty()) {
        return false;
    }
    const char16_t first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == TextMark;
}

} // namespace

std::string encodeCsvCell(std::u16string_view text) {
    std::u16string cell = escapeControls(text);
    if (startsLikeFormula(cell)) {
        cell.insert(cell.begin(), TextMark);
    }
    const std::string bytes = toUtf8(cell);
    if (bytes.find_first_of(";\"") == std::string::npos) {
        return bytes;
    }
    std::string quoted(1, Quote);
    for (const char c : bytes) {
        if (c == Quote) {
            quoted += Quote;
        }
        quoted += c;
    }
    quoted += Quote;
    return quoted;
}

namespace {

// The raw bytes of the next cell from `at`, quotes undone; `at` moves past its separator, or to
// npos after the last cell. Nothing when the quotes are broken. A quoted cell is undone into
// `unquoted`, which the answer then shows; any other is shown where it stands in the line.
std::optional<std::string_view> nextRawCell(std::string_view line, std::size_t& at,
                                            std::string& unquoted) {
    if (at < line.size() && line[at] == Quote) {
        unquoted.clear();
        std::size_t from = at + 1;
        for (;;) {
            const std::size_t quote = line.find(Quote, from);
            if (quote == std::string_view::npos) {
                return std::nullopt;
            }
            unquoted.append(line.substr(from, quote - from));
            if (quote + 1 < line.size() && line[quote + 1] == Quote) {
                unquoted += Quote;
                from = quote + 2;
                continue;
            }
            // Only the separator or the line's end may follow a closing quote.
            if (quote + 1 == line.size()) {
                at = std::string_view::npos;
            } else if (line[quote + 1] == Separator) {
                at = quote + 2;
            } else {
                return std::nullopt;
            }
            return std::string_view(unquoted);
        }
    }
    const std::size_t end = line.find(Separator, at);
    const std::string_view cell =
        line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (cell.find(Quote) != std::string_view::npos) {
        return std::nullopt;
    }
    at = end == std::string_view::npos ? std::string_view::npos : end + 1;
    return cell;
}

std::optional<std::u16string> cellOf(std::string_view bytes) {
    // The mark and the escape are ASCII, which UTF-8 never uses inside another character: both are
    // looked for in the bytes, where the search is quickest.
    if (bytes.starts_with(TextMark)) {
        bytes.remove_prefix(1);
    }
    std::u16string text = decodeUtf8(bytes);
    // Most cells hold no escape: they are taken as they are.
    if (bytes.find(static_cast<char>(Escape)) == std::string_view::npos) {
        return text;
    }
    return unescapeControls(text);
}

} // namespace

std::optional<std::vector<std::u16string>> decodeCsvLine(std::string_view line) {
    std::vector<std::u16string> cells;
    std::string unquoted;
    std::size_t at = 0;
    while (at != std::string_view::npos) {
        const std::optional<std::string_view> raw = nextRawCell(line, at, unquoted);
        if (!raw) {
            return std::nullopt;
        }
        std::optional<std::u16string> cell = cellOf(*raw);
        if (!cell) {
            return std::nullopt;
        }
        cells.push_back(std::move(*cell));
    }
    return cells;
}

} // namespace jurix
