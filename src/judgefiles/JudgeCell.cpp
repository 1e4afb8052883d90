#include "JudgeCell.h"

#include "shared/AnsiText.h"
#include "shared/Trim.h"

#include <algorithm>

namespace jurix {
namespace {

bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

JudgeCell judgeCell(std::u16string_view raw) {
    const std::u16string_view trimmed = trim(raw);
    const ShortString converted(trimmed);
    const auto characters = static_cast<std::size_t>(std::count_if(
        trimmed.begin(), trimmed.end(), [](char16_t c) { return !isLowSurrogate(c); }));
    JudgeCell cell;
    // The cut may leave a blank at the new end.
    cell.text = std::u16string(trim(converted.toWide()));
    cell.cut = characters > converted.capacity();
    cell.replaced = converted.replaced();
    return cell;
}

} // namespace jurix
