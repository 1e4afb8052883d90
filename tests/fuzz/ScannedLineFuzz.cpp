// Feeds arbitrary text to the check-in as a scanner would type it: the reading of the line, the
// match against a small list and the journal's lines. A scanned code is outside input: nothing
// may crash, what arrived is kept to the longest code and cut at a character's end, the answer
// shows no control character, and the journal line of what arrived and the code's seven fields
// reads back to the same entry.
#include "FuzzCheck.h"

#include "checkin/JournalFormat.h"
#include "checkin/JudgeMatching.h"
#include "checkin/ScannedCode.h"
#include "checkin/ShownText.h"
#include "report/CsvCell.h"
#include "shared/Utf8.h"

#include <algorithm>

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

// The code's fields in every cell a scan fills, the session's among them.
void checkJournalRoundTrip(const ScannedCode& code) {
    const JournalEntry entry{"2026-12-17T09:15:02+01:00",
                             MeetSession{1, code.judge.vorname, {}, code.judge.familienname},
                             code.judge, CheckInWay::Scan, code.arrived};
    const JournalContents read =
        journal::readBytes(journal::headerLine() + journal::entryLine(entry), "fuzz");
    JURIX_FUZZ_CHECK(read.entries.size() == 1);
    JURIX_FUZZ_CHECK(read.entries[0] == entry);
    JURIX_FUZZ_CHECK(read.unreadableLines.empty());
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// An answer line of the command-line station holds no control character.
void checkShown(const JudgeFields& judge) {
    const JudgeFields shown = shownFields(judge);
    for (const std::u16string* field :
         {&shown.familienname, &shown.vorname, &shown.verein, &shown.lizenzNr, &shown.vereinsId}) {
        JURIX_FUZZ_CHECK(std::none_of(field->begin(), field->end(), [](char16_t c) {
            return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        }));
    }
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

    JURIX_FUZZ_CHECK(code.arrived.empty() || !isHighSurrogate(code.arrived.back()));
    checkCellRoundTrip(code.arrived);
    checkCellRoundTrip(code.judge.familienname);
    checkJournalRoundTrip(code);
    checkShown(code.judge);
    // A journal line of any bytes is read or refused, never more.
    (void)decodeCsvLine(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
