#include "printing/QrPayload.h"

#include "qrcode/QRCodeGenerator.h"
#include "shared/Characters.h"
#include "shared/Trim.h"

namespace jurix {
namespace {

constexpr std::u16string_view Separator = u";";

} // namespace

std::u16string qualificationList(const TableRow& row) {
    std::u16string list;
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (row[column].find(Ja) != std::u16string::npos) {
            // The list holds at most 40 characters; an abbreviation that would pass them is cut.
            list += ColumnCaptions[column];
            list += u' ';
            list.resize(firstCharacters(list, QualificationCharacters).size());
        }
    }
    return std::u16string(firstCharacters(trim(list), QualificationCharacters));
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
