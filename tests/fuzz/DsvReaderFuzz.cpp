// Feeds arbitrary bytes to the DSV reader: it gives the file's judges or refuses the file with
// JudgeFileRefused, never anything else. Every judge it hands on and every row made of them
// keeps the table's rules; a file it reads is one the kind's test knows as DSV, and where such
// a file breaks off lies within its lines.
#include "FuzzFederationRules.h"

#include "judgefiles/DsvReader.h"
#include "judgefiles/JudgeFileRefused.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jurix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CheckingSink sink;
    std::optional<DsvCutOff> cutOff;
    try {
        cutOff = readDsvJudges(bytes, sink);
    } catch (const JudgeFileRefused&) {
        return 0;
    }
    JURIX_FUZZ_CHECK(beginsWithDsvFormat(bytes));
    if (cutOff) {
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        JURIX_FUZZ_CHECK(cutOff->lastWholeLine >= 1 && cutOff->lastWholeLine <= lines);
        JURIX_FUZZ_CHECK(!cutOff->brokenLineLeftOut || !bytes.ends_with('\n'));
    }
    JudgeFileContent content;
    try {
        content = sink.finish();
    } catch (const JudgeFileRefused&) {
        // Judges without a name give no rows.
        return 0;
    }
    if (cutOff) {
        content.report.incompleteAfterLine = cutOff->lastWholeLine;
        content.report.brokenLineLeftOut = cutOff->brokenLineLeftOut;
    }
    fuzz::checkFederationRows(content);
    return 0;
}
