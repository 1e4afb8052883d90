#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small ";"-separated files the duty plan keeps beside a judge list, read line by line so
// that a refusal can name the line a user has to look at.
namespace jurix {

// Far beyond any meet's plan: a larger file is no file of ours.
inline constexpr std::size_t PlanFileLimit = 16u * 1024u * 1024u;

struct NumberedCells {
    // 1-based, as an editor counts the file's lines.
    int line = 0;
    std::vector<std::u16string> cells;
};

// The lines that are not empty, their cells decoded by the journal's rules; a leading
// byte-order mark is passed over. `badLine` is the first line that is no such line (an open
// quote, a broken escape); the lines before it are kept.
struct FileCells {
    std::vector<NumberedCells> lines;
    std::optional<int> badLine;
};
FileCells cellsOfFile(std::string_view bytes);

// A file's name without its folder, as messages name it.
std::u16string shownNameOf(const std::string& path);

} // namespace jurix
