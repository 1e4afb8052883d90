/*
 * Loads a judge file into a fresh TableEditor and finds the single input path of commands that
 * take exactly one file.
 */
#include "TableLoading.h"

#include "CliFiles.h"
#include "CliSupport.h"

#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileRefused.h"
#include "shared/Utf8.h"

#include <iostream>
#include <stdexcept>

namespace jurix::cli {

// Only JudgeFileRefused is rewrapped, as runtime_error carrying the shown file name; FileError and
// other exceptions pass unchanged. The import warning reaches standard error only when the report
// is not empty, and the table is returned either way.
TableEditor loadTable(const std::string& path) {
    TableEditor editor;
    CliFiles files;
    ImportReport report;
    try {
        report = appendJudges(editor, readJudgeFile(files, path));
    } catch (const JudgeFileRefused& refused) {
        // A file failure raises FileError, which names the file; a refusal does not.
        throw std::runtime_error("\"" + shownName(path) +
                                 "\" kann nicht eingelesen werden: " + refused.what());
    }
    if (!report.empty()) {
        std::cerr << toUtf8(importWarning(report)) << "\n";
    }
    return editor;
}

// Takes exactly one non-option argument: any option raises UsageError, as does a second path or
// none at all.
std::string inputPath(std::span<char* const> args) {
    ArgumentReader reader(args);
    std::string path;
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        }
        if (!path.empty()) {
            throw UsageError(std::string(MessageOneInputFile));
        }
        path = arg;
    }
    if (path.empty()) {
        throw UsageError(std::string(MessageNoInputFile));
    }
    return path;
}

} // namespace jurix::cli
