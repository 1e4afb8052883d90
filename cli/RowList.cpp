/*
 * Turns a --rows value into an ascending list of distinct row numbers and checks it against a
 * table's length; checkRowsExist relies on the sorted order parseRows returns.
 */
#include "RowList.h"

#include "CliSupport.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace jurix::cli {
namespace {

// Far more rows than any list of judges holds, so that "1-999999999" stays harmless.
constexpr int MaxRow = 1000000;

[[noreturn]] void invalid(std::string_view text) {
    throw UsageError("Ungültiger Wert für --rows: \"" + std::string(text) +
                     "\" (erlaubt: Zeilennummern ab 1 und Bereiche, z. B. 3,7-9).");
}

// from_chars must consume the whole part and the value must lie in 1 to MaxRow, so "", "0", "3a",
// " 3" and "+3" all fail; the message quotes the whole --rows value, not the bad part.
int rowNumber(std::string_view part, std::string_view whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 1 ||
        value > MaxRow) {
        invalid(whole);
    }
    return value;
}

} // namespace

// Example: "9,3,7-9" yields items "9", "3" and "7-9", collects 9,3,7,8,9 and sorts and
// deduplicates to 3,7,8,9. A trailing comma leaves an empty item, and "7-9-10" leaves "9-10" as
// upper bound; both are rejected.
std::vector<int> parseRows(std::string_view text) {
    std::vector<int> rows;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t dash = item.find('-');
        const int from = rowNumber(item.substr(0, dash), text);
        const int to =
            dash == std::string_view::npos ? from : rowNumber(item.substr(dash + 1), text);
        // A reversed range such as "9-7" is refused rather than read as empty.
        if (to < from) {
            invalid(text);
        }
        for (int row = from; row <= to; ++row) {
            rows.push_back(row);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Sorted input makes back() the largest row, so one comparison covers all of them; an empty list
// passes.
void checkRowsExist(const std::vector<int>& rows, int rowCount) {
    if (!rows.empty() && rows.back() > rowCount) {
        throw UsageError("Die Zeile " + std::to_string(rows.back()) +
                         " gibt es nicht: die Liste hat " + std::to_string(rowCount) +
                         (rowCount == 1 ? " Zeile." : " Zeilen."));
    }
}

} // namespace jurix::cli
