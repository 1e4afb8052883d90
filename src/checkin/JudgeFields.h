#pragma once

#include "table/JudgeTable.h"

#include <string>

namespace jurix {

// The seven fields a label's code carries about its judge, in the code's order (the licence
// number before the club ID), as the check-in reads, matches and records them.
struct JudgeFields {
    std::u16string familienname;
    std::u16string vorname;
    std::u16string verein;
    std::u16string lizenzNr;
    std::u16string vereinsId;
    // The qualifications as the code lists them: "WKR ST".
    std::u16string qualifikationen;
    std::u16string mwd;

    bool operator==(const JudgeFields&) const = default;
};

// The fields of a data row, as its label's code would carry them.
JudgeFields judgeFieldsOf(const TableRow& row);

// A new table row made of a code's fields: its qualifications "ja" where the list names them.
TableRow rowOf(const JudgeFields& judge, int rowNumber);

} // namespace jurix
