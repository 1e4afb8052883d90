#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The small ";"-separated files the duty plan keeps beside a judge list, read line by line so
// that a refusal can name the line a user has to look at.
namespace jurix {

class TextFiles;

// Far beyond any meet's plan: a larger file is no file of ours.
inline constexpr std::size_t PlanFileLimit = 16u * 1024u * 1024u;

// What the lines of every kept file can get wrong alike.
inline constexpr std::u16string_view UnreadableLine =
    u"Die Zeile lässt sich nicht lesen: Ein Anführungszeichen oder ein \"\\\" steht falsch.";
inline constexpr std::u16string_view PositionWithoutName = u"Die Position hat keinen Namen.";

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

// How the refusals name one kind of kept file; each sentence has the file's name for %1.
struct KeptFileText {
    // Its first line is not the header.
    std::u16string_view notOurs;
    std::u16string_view tooLarge;
    // %2 the line, %3 what is wrong with it.
    std::u16string_view atLine;
};

// A kept file's bytes, or nothing when it does not exist. Raises DutyPlanRefused for a file
// beyond PlanFileLimit, FileError when it cannot be read.
std::optional<std::string> readKeptFile(TextFiles& files, const std::string& path,
                                        const KeptFileText& text);

// What is wrong with a line of a kept file; empty when nothing is.
using KeptLineCheck = std::function<std::u16string(const NumberedCells&)>;

// Hands the lines after the header to `take` in their order. Raises DutyPlanRefused, naming
// the file as `shownName`, for a first line other than `header`, or for the first line that
// `take` finds wrong or that cannot be read, whichever comes first.
void takeKeptLines(std::string_view bytes, std::span<const std::u16string> header,
                   const KeptFileText& text, std::u16string_view shownName,
                   const KeptLineCheck& take);

// Raises DutyPlanRefused with the sentence, the file's name for its %1.
[[noreturn]] void refuseKeptFile(std::u16string_view sentence, std::u16string_view shownName);

} // namespace jurix
