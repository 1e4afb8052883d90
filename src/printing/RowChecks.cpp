#include "printing/RowChecks.h"

#include "printing/QrPayload.h"

namespace jurix {

namespace {

std::optional<std::string> pruefeZeile(const JudgeTable& tabelle, int r) {
    const TableRow& row = tabelle.row(r);
    const std::string zeile = std::to_string(r);
    for (int c = 1; c < ColumnCount; ++c) {
        if (row[static_cast<std::size_t>(c)].empty()) {
            return std::string(MessageIncomplete) + zeile;
        }
    }
    // The five cells joined: "j" at the end of one and "a" at the start of the next count.
    std::u16string qualifikationen;
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        qualifikationen += row[static_cast<std::size_t>(c)];
    }
    if (qualifikationen.find(Ja) == std::u16string::npos) {
        return std::string(MessageQualificationStart) + zeile +
               std::string(MessageQualificationEnd);
    }
    // Ours: a row whose code no symbol holds would print a label without code.
    if (!payloadFitsSymbol(qrPayload(row))) {
        return std::string(MessageTooLongStart) + zeile + std::string(MessageTooLongEnd);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkRows(const JudgeTable& tabelle) {
    for (int r = 1; r <= tabelle.lastRow(); ++r) {
        if (auto fehler = pruefeZeile(tabelle, r)) {
            return fehler;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkRows(const JudgeTable& tabelle, const std::vector<int>& zeilen) {
    for (const int r : zeilen) {
        if (auto fehler = pruefeZeile(tabelle, r)) {
            return fehler;
        }
    }
    return std::nullopt;
}

} // namespace jurix
