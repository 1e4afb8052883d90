/*
 * Reads the small ";"-separated files the duty plan keeps and turns any problem in them into a
 * DutyPlanRefused that names the file and the line. cellsOfFile splits the bytes into numbered
 * lines of cells and stops at the first line it cannot decode. readKeptFile refuses an oversized
 * file before anything is parsed. takeKeptLines checks the header, hands each later line to the
 * caller's check, and reports the first fault in file order.
 */
#include "FileCells.h"

#include "dutyplan/DutyPlanRefused.h"

#include "platform/TextFile.h"
#include "report/CsvCell.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <algorithm>

namespace jurix {

FileCells cellsOfFile(std::string_view bytes) {
    FileCells read;
    bytes = withoutByteOrderMark(bytes);
    LineReader reader(bytes);
    std::string line;
    int number = 0;
    while (!reader.atEnd()) {
        // Empty lines are counted too, so each number matches what an editor shows: with a blank
        // second line, the next line is number 3.
        ++number;
        reader.readLine(line, PlanFileLimit);
        if (line.empty()) {
            continue;
        }
        std::optional<std::vector<std::u16string>> cells = decodeCsvLine(line);
        if (!cells) {
            // The first undecodable line ends the reading; the lines before it stay in `lines`,
            // and nothing after it is read.
            read.badLine = number;
            return read;
        }
        read.lines.push_back({number, std::move(*cells)});
    }
    return read;
}

std::optional<std::string> readKeptFile(TextFiles& files, const std::string& path,
                                        const KeptFileText& text) {
    std::optional<std::string> bytes = readIfExists(files, path, PlanFileLimit);
    // A file over PlanFileLimit is refused as a whole before any of its lines is decoded.
    if (bytes && bytes->size() > PlanFileLimit) {
        refuseKeptFile(text.tooLarge, shownNameOf(path));
    }
    return bytes;
}

void takeKeptLines(std::string_view bytes, std::span<const std::u16string> header,
                   const KeptFileText& text, std::u16string_view shownName,
                   const KeptLineCheck& take) {
    const auto refuseLine = [&](int line, std::u16string_view problem) {
        throw DutyPlanRefused(
            toUtf8(filledIn(text.atLine, {shownName, numberText(line), problem})));
    };
    const FileCells file = cellsOfFile(bytes);
    // std::equal with four iterators also compares the lengths, so a first line with an extra or
    // missing cell is not the header.
    const bool headed = !file.lines.empty() &&
                        std::equal(header.begin(), header.end(), file.lines.front().cells.begin(),
                                   file.lines.front().cells.end());
    // An empty file has no header and is refused as not ours. A file whose very first line cannot
    // be decoded is not refused here; it falls through to the line refusal, which points the user
    // at that line.
    if (!headed && !(file.badLine && file.lines.empty())) {
        refuseKeptFile(text.notOurs, shownName);
    }
    // Index 0 is the header, so checking starts at the second kept line.
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        if (const std::u16string problem = take(file.lines[i]); !problem.empty()) {
            refuseLine(file.lines[i].line, problem);
        }
    }
    // The unreadable line is reported only after every line before it passed `take`, so an earlier
    // faulty line is reported first.
    if (file.badLine) {
        refuseLine(*file.badLine, UnreadableLine);
    }
}

void refuseKeptFile(std::u16string_view sentence, std::u16string_view shownName) {
    throw DutyPlanRefused(toUtf8(filledIn(sentence, {shownName})));
}

} // namespace jurix
