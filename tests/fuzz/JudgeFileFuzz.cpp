// Feeds a file's name and bytes to the import as the window and the command-line tool take it:
// its kind, then readJudgeFile() and appendJudges() into a fresh table. The input's first line
// is the name, the rest the file; a name that begins with "!" makes the file a pipe that fails
// half-way (the "!" is no part of the name). A file may be refused, a failing pipe may raise
// its FileError; nothing else may come out, and the table keeps its rules whatever came in.
// Whatever a federation's file brings into the table, the list saved from it reads back as the
// table shows it.
#include "FuzzJudgeRules.h"
#include "FuzzMemoryFiles.h"
#include "PipeFiles.h"

#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "shared/FileError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace jurix;

struct Input {
    std::string name;
    std::string bytes;
    bool pipeFails = false;
};

Input inputOf(std::string_view data) {
    Input input;
    const std::size_t feed = data.find('\n');
    input.name = data.substr(0, feed);
    if (feed != std::string_view::npos) {
        input.bytes = data.substr(feed + 1);
    }
    if (input.name.starts_with('!')) {
        input.name.erase(0, 1);
        input.pipeFails = true;
    }
    return input;
}

std::string inCapitals(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// What the bytes show decides; only bytes that show nothing leave the kind to the name, whose
// extension counts in any letter case.
void checkKind(const Input& input) {
    const JudgeFileKind byBytes = judgeFileKindOf("", input.bytes);
    const JudgeFileKind byName = judgeFileKindOfName(input.name);
    JURIX_FUZZ_CHECK(judgeFileKindOf(input.name, input.bytes) ==
                     (byBytes != JudgeFileKind::Csv ? byBytes : byName));
    JURIX_FUZZ_CHECK(judgeFileKindOfName(inCapitals(input.name)) == byName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = inputOf(std::string_view(reinterpret_cast<const char*>(data), size));
    checkKind(input);

    test::PipeFiles files(input.bytes, input.pipeFails
                                           ? std::optional<std::size_t>(input.bytes.size() / 2)
                                           : std::nullopt);
    TableEditor editor;
    try {
        const ImportReport report = appendJudges(editor, readJudgeFile(files, input.name));
        JURIX_FUZZ_CHECK(editor.table().dataRowCount() >= 1);
        fuzz::checkReportRows(report, editor.table().lastRow());
        fuzz::MemoryFiles saved;
        fuzz::checkSavedListReadsBack(editor, saved, "liste.csv");
    } catch (const JudgeFileRefused& refused) {
        JURIX_FUZZ_CHECK(refused.what()[0] != '\0');
    } catch (const FileError&) {
        JURIX_FUZZ_CHECK(input.pipeFails);
    }
    fuzz::checkTableRules(editor.table());
    return 0;
}
