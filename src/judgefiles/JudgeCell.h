#pragma once

#include <string>
#include <string_view>

namespace jurix {

// A text of a judge file as it becomes a cell: trimmed, converted to the code page with its
// best-fit replacements and cut after 255 characters, as a CSV cell is.
struct JudgeCell {
    std::u16string text;
    bool cut = false;
    bool replaced = false;
};

JudgeCell judgeCell(std::u16string_view raw);

} // namespace jurix
