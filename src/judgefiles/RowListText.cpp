#include "RowListText.h"

#include <string_view>

namespace jurix {
namespace {

constexpr std::size_t ListedRows = 10;
constexpr std::u16string_view WarningRow = u"Zeile ";
constexpr std::u16string_view WarningMore = u" und ";
constexpr std::u16string_view WarningMoreEnd = u" weitere";

void appendNumber(std::u16string& text, std::size_t number) {
    const std::string digits = std::to_string(number);
    text.append(digits.begin(), digits.end());
}

} // namespace

std::u16string rowListText(const std::vector<int>& rows) {
    std::u16string text(WarningRow);
    for (std::size_t i = 0; i < rows.size() && i < ListedRows; ++i) {
        if (i > 0) {
            text += u", ";
        }
        appendNumber(text, static_cast<std::size_t>(rows[i]));
    }
    if (rows.size() > ListedRows) {
        text += WarningMore;
        appendNumber(text, rows.size() - ListedRows);
        text += WarningMoreEnd;
    }
    return text;
}

} // namespace jurix
