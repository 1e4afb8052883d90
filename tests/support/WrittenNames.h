#pragma once

#include "table/JudgeTable.h"

#include <string>
#include <vector>

namespace jurix::test {

// Judges whose names hold letters Windows-1252 lacks (Polish, Turkish, Czech, Vietnamese,
// Romanian), cells 1 to 11, as the fixtures namen_wie_geschrieben.csv and
// namen_wie_geschrieben.lef write them. Every road a name travels must hand these on unchanged.
inline const std::vector<std::vector<std::u16string>>& writtenNameRows() {
    static const std::vector<std::vector<std::u16string>> rows = {
        {u"Żółć", u"Łukasz", u"KS Wisła Kraków", u"8101", u"PL-2019-0042", u"ja", u"ja", u"ja",
         u"ja", u"nein", u"M"},
        {u"Yılmaz", u"Şule", u"SK Güneşspor İzmir", u"8202", u"TR-2020-0815", u"ja", u"nein",
         u"nein", u"nein", u"nein", u"W"},
        {u"Dvořák", u"Jiří", u"Plavecký klub Ústí", u"8303", u"CZ-2018-0007", u"nein", u"ja",
         u"nein", u"nein", u"nein", u"M"},
        {u"Nguyễn", u"Thị Hằng", u"SV Blautal 1921", u"4711", u"KR-2021-0555", u"nein", u"nein",
         u"ja", u"nein", u"nein", u"W"},
        {u"Ștefănescu", u"Ioana", u"CS Dinamo București", u"8404", u"RO-2017-0123", u"ja", u"nein",
         u"nein", u"nein", u"nein", u"W"},
    };
    return rows;
}

// A table of just those judges.
inline JudgeTable writtenNamesTable() {
    JudgeTable table;
    table.deleteRowsIf([](const TableRow&) { return true; });
    for (const auto& cells : writtenNameRows()) {
        table.appendNewRow();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            table.setCell(static_cast<int>(c) + 1, table.lastRow(), cells[c]);
        }
    }
    return table;
}

} // namespace jurix::test
