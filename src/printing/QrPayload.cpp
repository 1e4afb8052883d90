#include "printing/QrPayload.h"

#include "qrcode/Encoder.h"
#include "qrcode/Mode.h"
#include "qrcode/Version.h"
#include "shared/AnsiText.h"
#include "shared/Trim.h"

namespace jurix {
namespace {

constexpr std::u16string_view Separator = u";";
constexpr std::size_t ByteOrderMarkBytes = 3;
constexpr int ModeIndicatorWidth = 4;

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
    // The largest version with its widest count field: what does not fit there fits nowhere.
    const auto largest = TVersion::GetVersionForNumber(TVersion::MaxVersion);
    const long long bytes = static_cast<long long>(ByteOrderMarkBytes + ToUTF8(payload).size());
    const long long bits =
        ModeIndicatorWidth + CharacterCountBits(TMode::qmByte, *largest) + 8 * bytes;
    const int capacityBytes =
        largest->GetTotalCodewords() -
        largest->GetECBlocksForLevel(TErrorCorrectionLevel()).GetTotalECCodewords();
    return bits <= 8LL * capacityBytes;
}

} // namespace jurix
