#include "printing/QrPayload.h"

#include "labelcode/LabelCode.h"
#include "qrcode/QRCodeGenerator.h"

namespace jurix {

std::u16string qrPayload(const TableRow& row) {
    return labelCodeText({row[col::Familienname], row[col::Vorname], row[col::Verein],
                          row[col::LizenzNr], row[col::VereinsId], qualificationsOf(row),
                          row[col::MWD]});
}

bool payloadFitsSymbol(const std::u16string& payload) {
    // The label's encoding: the byte-order mark and the payload in UTF-8, in byte mode.
    return FittingVersion(payload, qrUTF8NoBOM).has_value();
}

} // namespace jurix
