#pragma once

#include <string>
#include <string_view>

namespace jurix {

// A text of a judge file as it becomes a cell: trimmed and cut after 255 characters, as a CSV
// cell is, with every letter as the file writes it.
struct JudgeCell {
    std::u16string text;
    bool cut = false;
};

JudgeCell judgeCell(std::u16string_view raw);

} // namespace jurix
