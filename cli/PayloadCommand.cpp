// jurix-qr-cli payload: the text of every data row's QR code, one per line.
#include "CliSupport.h"
#include "Commands.h"
#include "TableLoading.h"

#include "printing/QrPayload.h"
#include "shared/Utf8.h"
#include "table/TableCleaning.h"

#include <iostream>

namespace jurix::cli {

int runPayloadCommand(std::span<char* const> args) {
    TableEditor editor = loadTable(inputPath(args));
    // The cells as the print run encodes them: cleaned first.
    cleanAllCells(editor.table());
    const JudgeTable& table = editor.table();
    for (int r = 1; r <= table.lastRow(); ++r) {
        std::cout << toUtf8(qrPayload(table.row(r))) << "\n";
    }
    std::cout << std::flush;
    return ExitOk;
}

} // namespace jurix::cli
