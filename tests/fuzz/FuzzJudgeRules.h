#pragma once

#include "FuzzCheck.h"

#include "judgefiles/ImportReport.h"
#include "table/JudgeTable.h"

#include <string_view>
#include <vector>

// The rules a judge table keeps whatever file its rows came from, as the harnesses of the
// judge files check them.
namespace jurix::fuzz {

inline bool isYesNo(std::u16string_view cell) {
    return cell == Ja || cell == Nein;
}

// A federation's file may not say; the CSV import always gives one of the three.
inline bool isGenderOrEmpty(std::u16string_view cell) {
    return cell.empty() || cell == u"M" || cell == u"W" || cell == u"D";
}

// Text cells of at most 255 characters, "ja" or "nein" in every qualification, a known gender
// or none.
inline void checkRowRules(const TableRow& row) {
    for (int c = col::Familienname; c <= col::LizenzNr; ++c) {
        JURIX_FUZZ_CHECK(row[static_cast<std::size_t>(c)].size() <= 255);
    }
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        JURIX_FUZZ_CHECK(isYesNo(row[static_cast<std::size_t>(c)]));
    }
    JURIX_FUZZ_CHECK(isGenderOrEmpty(row[col::MWD]));
}

// Every row of the table keeps the rules. A file read whole leaves at least one row; one whose
// reading failed may leave none, as the table is cleaned before its rows come in.
inline void checkTableRules(const JudgeTable& table) {
    for (int r = 1; r <= table.lastRow(); ++r) {
        checkRowRules(table.row(r));
    }
}

// Every row a report names is one of the rows it speaks of, 1 to `lastRow`.
inline void checkReportRows(const ImportReport& report, int lastRow) {
    for (const std::vector<int>* list : report.rowLists()) {
        for (const int row : *list) {
            JURIX_FUZZ_CHECK(row >= 1 && row <= lastRow);
        }
    }
    JURIX_FUZZ_CHECK(report.incompleteAfterLine >= 0);
    JURIX_FUZZ_CHECK(report.empty() == importWarning(report).empty());
}

} // namespace jurix::fuzz
