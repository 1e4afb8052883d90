#include "printing/RowChecks.h"

#include "printing/QrPayload.h"

#include "shared/Sentence.h"

namespace jurix {

namespace {

std::optional<std::string> checkRow(const JudgeTable& table, int r) {
    const TableRow& row = table.row(r);
    const std::string rowNumber = std::to_string(r);
    for (int c = 1; c < ColumnCount; ++c) {
        if (row[static_cast<std::size_t>(c)].empty()) {
            return filledIn(MessageIncomplete, {rowNumber});
        }
    }
    // The five cells joined: "j" at the end of one and "a" at the start of the next count.
    std::u16string qualifications;
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        qualifications += row[static_cast<std::size_t>(c)];
    }
    if (qualifications.find(Ja) == std::u16string::npos) {
        return filledIn(MessageNoQualification, {rowNumber});
    }
    // Ours: a row whose code no symbol holds would print a label without code.
    if (!payloadFitsSymbol(qrPayload(row))) {
        return filledIn(MessageTooLong, {rowNumber});
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkRows(const JudgeTable& table) {
    for (int r = 1; r <= table.lastRow(); ++r) {
        if (auto fault = checkRow(table, r)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkRows(const JudgeTable& table, const std::vector<int>& rows) {
    for (const int r : rows) {
        if (auto fault = checkRow(table, r)) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace jurix
