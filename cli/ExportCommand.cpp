// jurix-qr-cli export: reads IN.csv, optionally sorts it, and saves it as the desktop program
// does.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "TableLoading.h"

#include "judgefiles/CsvExport.h"
#include "shared/Utf8.h"
#include "table/RowSort.h"

#include <iostream>
#include <vector>

namespace jurix::cli {
namespace {

// Parsed arguments: exactly one input path, a required output path, and whether rows are sorted
// first.
struct ExportOptions {
    std::string input;
    std::string output;
    bool sort = false;
};

// A second plain argument is refused as a second input file, and an unknown option starting with a
// minus sign is refused, whatever its position.
ExportOptions parseOptions(std::span<char* const> args) {
    ExportOptions options;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "-o" || arg == "--output") {
            options.output = reader.value(arg);
        } else if (arg == "--sort") {
            options.sort = true;
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else if (!options.input.empty()) {
            throw UsageError(std::string(MessageOneInputFile));
        } else {
            options.input = arg;
        }
    }
    if (options.input.empty()) {
        throw UsageError(std::string(MessageNoInputFile));
    }
    if (options.output.empty()) {
        throw UsageError("Es fehlt die Zieldatei (-o DATEI).");
    }
    return options;
}

} // namespace

int runExportCommand(std::span<char* const> args) {
    const ExportOptions options = parseOptions(args);
    TableEditor editor = loadTable(options.input);
    if (options.sort) {
        // Rows are sorted in the loaded table itself, so the written file carries the new order.
        sortRows(editor.table());
    }
    // "-o -" writes to standard output.
    CliFiles files;
    // writeCsvFile returns row numbers; exportWarning turns them into one message, or an empty one
    // when there are none. The command succeeds either way.
    const std::vector<int> longRows = writeCsvFile(editor, files, options.output);
    const std::u16string warning = exportWarning(longRows);
    if (!warning.empty()) {
        std::cerr << toUtf8(warning) << "\n";
    }
    return ExitOk;
}

} // namespace jurix::cli
