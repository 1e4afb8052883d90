/*
 * Converts printer records between the struct and their fixed 57-byte form, one byte at a time, so
 * the layout depends neither on the host's byte order nor on struct padding. The name is stored as
 * a length byte followed by a 50-byte field padded with blanks.
 */
#include "printing/DruckerEintrag.h"

#include <algorithm>

namespace jurix {

namespace {

// Layout: number at bytes 0–1, length at 2, name at 3–52, horizontal offset at 53–54, vertical
// offset at 55–56; 55 + 2 = 57, the record size.
constexpr std::size_t NameOffset = 3;
constexpr std::size_t HorizontalOffset = 53;
constexpr std::size_t VerticalOffset = 55;

void putInt16(PackedRecord& bytes, std::size_t offset, std::int16_t value) {
    // Going through uint16 keeps the two's-complement bits: -5 becomes 0xFFFB and is stored as FB
    // FF, low byte first.
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(bits & 0xFFu);
    bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt16(const PackedRecord& bytes, std::size_t offset) {
    const auto bits = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    return static_cast<std::int16_t>(bits);
}

} // namespace

PackedRecord packRecord(const TDruckerEintrag& record) {
    PackedRecord bytes{};
    putInt16(bytes, 0, record.Nummer);
    const std::size_t length = std::min(record.Name.size(), TDruckerEintrag::NameLength);
    bytes[2] = static_cast<std::uint8_t>(length);
    // Blanks fill the whole field first, and the name then overwrites its first `length` bytes; a
    // longer name is cut to 50 and its length byte says 50.
    std::fill_n(bytes.begin() + NameOffset, TDruckerEintrag::NameLength, std::uint8_t{' '});
    std::copy_n(record.Name.begin(), length, bytes.begin() + NameOffset);
    putInt16(bytes, HorizontalOffset, record.VersatzHorizontal);
    putInt16(bytes, VerticalOffset, record.VersatzVertikal);
    return bytes;
}

TDruckerEintrag unpackRecord(const PackedRecord& bytes) {
    TDruckerEintrag record;
    record.Nummer = getInt16(bytes, 0);
    const std::size_t length = std::min<std::size_t>(bytes[2], TDruckerEintrag::NameLength);
    // Only `length` bytes are taken, so padding blanks beyond the length byte never become part of
    // the name.
    record.Name.assign(reinterpret_cast<const char*>(bytes.data() + NameOffset), length);
    record.VersatzHorizontal = getInt16(bytes, HorizontalOffset);
    record.VersatzVertikal = getInt16(bytes, VerticalOffset);
    return record;
}

TDruckerEintrag placeholderRecord() {
    TDruckerEintrag record;
    record.Name.assign(TDruckerEintrag::NameLength, ' ');
    return record;
}

} // namespace jurix
