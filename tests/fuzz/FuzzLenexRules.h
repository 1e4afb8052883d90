#pragma once

#include "FuzzFederationRules.h"

#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/LenexReader.h"

#include <string_view>
#include <vector>

namespace jurix::fuzz {

// Reads a Lenex file's XML as the import does: the officials or a refusal, and nothing else.
// A file it takes names at least one official, and its rows keep the rules of a federation's
// file.
inline void checkLenexFile(std::string_view xml) {
    std::vector<JudgeEntry> judges;
    try {
        judges = readLenexJudges(xml);
    } catch (const JudgeFileRefused&) {
        return;
    }
    JURIX_FUZZ_CHECK(!judges.empty());
    CheckingSink sink;
    for (JudgeEntry& judge : judges) {
        sink.add(std::move(judge));
    }
    JudgeFileContent content;
    try {
        content = sink.finish();
    } catch (const JudgeFileRefused&) {
        // Officials without a name give no rows.
        return;
    }
    checkFederationRows(content);
}

} // namespace jurix::fuzz
