#pragma once

#include "FuzzCheck.h"

#include "judgefiles/CsvExport.h"
#include "judgefiles/ImportReport.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileKind.h"
#include "platform/TextFile.h"
#include "table/JudgeTable.h"
#include "table/TableCleaning.h"

#include <algorithm>
#include <string>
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

// The judges of a table, cell by cell, but for the rows named. Blank rows are no judges: the
// export leaves them out, and a table without judges still shows one. A gender a federation's
// file did not give is saved empty and reads back as "M", as every missing one does.
inline std::vector<TableRow> judgesOf(const JudgeTable& table, const std::vector<int>& leftOut) {
    std::vector<TableRow> judges;
    for (int r = 1; r <= table.lastRow(); ++r) {
        TableRow row = table.row(r);
        if (!isBlankRow(row) && std::find(leftOut.begin(), leftOut.end(), r) == leftOut.end()) {
            row[col::Nummer].clear();
            if (row[col::MWD].empty()) {
                row[col::MWD].push_back(u'M');
            }
            judges.push_back(std::move(row));
        }
    }
    return judges;
}

// Saves the table as the program does, to `path`, and reads the file back: every judge and every
// cell comes back as the table shows it after saving, but for the lines longer than 255
// characters, which the import cuts as it always did and the export warns about. Nothing may
// refuse the program's own list.
inline void checkSavedListReadsBack(TableEditor& editor, TextFiles& files,
                                    const std::string& path) {
    const std::vector<int> longRows = writeCsvFile(editor, files, path);
    // The kind goes by the first bytes, whatever the name: a list whose first judge's name
    // begins as another kind's file does ("PK\3\4", "<LENEX", "FORMAT:") is read as that kind,
    // if at all. No real name does.
    if (judgeFileKindOf(path, *readIfExists(files, path)) != JudgeFileKind::Csv) {
        return;
    }
    TableEditor again;
    appendJudges(again, readJudgeFile(files, path));
    JURIX_FUZZ_CHECK(judgesOf(again.table(), longRows) == judgesOf(editor.table(), longRows));
    checkTableRules(again.table());
}

} // namespace jurix::fuzz
