// Feeds arbitrary text to the check-in as a scanner would type it: the reading of the line, the
// match against a small list and the journal's cell rules. A scanned code is outside input:
// nothing may crash, what arrived is kept to the longest code, and whatever the journal writes
// of it reads back to the same text.
#include "FuzzCheck.h"

#include "checkin/CsvCell.h"
#include "checkin/JudgeMatching.h"
#include "checkin/ScannedCode.h"
#include "shared/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace jurix;

const JudgeTable& sampleTable() {
    static const JudgeTable table = [] {
        JudgeTable made;
        made.row(1) = rowOf(JudgeFields{u"Brandstätter", u"Jürgen", u"SV Blautal 1921",
                                        u"KR-2016-0112", u"4711", u"WKR ST", u"M"},
                            1);
        made.appendNewRow();
        made.row(2) =
            rowOf(JudgeFields{u"Öztürk", u"Can", u"1. SC Lindenau", u"", u"6031", u"SCH", u"M"}, 2);
        return made;
    }();
    return table;
}

void checkCellRoundTrip(const std::u16string& text) {
    const std::string line = encodeCsvCell(text) + ";" + encodeCsvCell(u"x");
    const auto cells = decodeCsvLine(line);
    JURIX_FUZZ_CHECK(cells.has_value());
    JURIX_FUZZ_CHECK(cells->size() == 2);
    JURIX_FUZZ_CHECK((*cells)[0] == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string line =
        decodeUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const ScannedCode code = readScannedLine(line);
    JURIX_FUZZ_CHECK(code.arrived.size() <= LongestCode);
    JURIX_FUZZ_CHECK(code.isJudgeCode == (code.version > 0));
    static const JudgeIndex index(sampleTable());
    const int row = index.find(code);
    JURIX_FUZZ_CHECK(row >= 0 && row <= sampleTable().lastRow());
    JURIX_FUZZ_CHECK(code.isJudgeCode || row == 0);

    checkCellRoundTrip(code.arrived);
    checkCellRoundTrip(code.judge.familienname);
    // A journal line of any bytes is read or refused, never more.
    (void)decodeCsvLine(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
