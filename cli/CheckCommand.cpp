// jurix-qr-cli check: the print run's checks of every row; "OK" or the first fault.
#include "CliSupport.h"
#include "Commands.h"
#include "TableLoading.h"

#include "printing/RowChecks.h"
#include "table/TableCleaning.h"

#include <iostream>

namespace jurix::cli {

int runCheckCommand(std::span<char* const> args) {
    TableEditor editor = loadTable(inputPath(args));
    cleanAllCells(editor.table());
    if (const auto fault = checkRows(editor.table())) {
        std::cerr << *fault << "\n";
        return ExitRefused;
    }
    std::cout << "OK\n" << std::flush;
    return ExitOk;
}

} // namespace jurix::cli
