#include "FileCells.h"

#include "platform/TextFile.h"
#include "report/CsvCell.h"
#include "shared/FilePath.h"
#include "shared/Utf8.h"

namespace jurix {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

FileCells cellsOfFile(std::string_view bytes) {
    FileCells read;
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    LineReader reader(bytes);
    std::string line;
    int number = 0;
    while (!reader.atEnd()) {
        ++number;
        reader.readLine(line, PlanFileLimit);
        if (line.empty()) {
            continue;
        }
        std::optional<std::vector<std::u16string>> cells = decodeCsvLine(line);
        if (!cells) {
            read.badLine = number;
            return read;
        }
        read.lines.push_back({number, std::move(*cells)});
    }
    return read;
}

std::u16string shownNameOf(const std::string& path) {
    const std::string name = pathToUtf8(pathFromUtf8(path).filename());
    return decodeUtf8(name.empty() ? path : name);
}

} // namespace jurix
