#include "printing/QrPayload.h"

#include "qrcode/QRCodeGenerator.h"
#include "shared/AnsiText.h"
#include "shared/Trim.h"

namespace jurix {
namespace {

constexpr std::u16string_view Separator = u";";

} // namespace

std::u16string qualificationList(const TableRow& row) {
    ShortString list(ShortString::QualificationCapacity);
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (row[column].find(Ja) != std::u16string::npos) {
            list.appendAnsi(toAnsi(ColumnCaptions[column]) + " ");
        }
    }
    ShortString trimmed(ShortString::QualificationCapacity);
    trimmed.assignAnsi(trim(std::string_view(list.bytes())));
    return trimmed.toWide();
}

std::u16string qrPayload(const TableRow& row) {
    std::u16string payload(PayloadStart);
    for (const int c :
         {col::Familienname, col::Vorname, col::Verein, col::LizenzNr, col::VereinsId}) {
        payload += row[static_cast<std::size_t>(c)];
        payload += Separator;
    }
    payload += qualificationList(row);
    payload += Separator;
    payload += row[col::MWD];
    payload += Separator;
    payload += PayloadEnd;
    return payload;
}

bool payloadFitsSymbol(const std::u16string& payload) {
    // The label's encoding: the byte-order mark and the payload in UTF-8, in byte mode.
    return FittingVersion(payload, qrUTF8NoBOM).has_value();
}

} // namespace jurix
