#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace jurix {

// One record of the offset file: a printer's name and its print offsets in whole millimetres.
struct TDruckerEintrag {
    static constexpr std::size_t Size = 57;
    static constexpr std::size_t NameLength = 50;

    // The record's own position in the file.
    std::int16_t Nummer = 0;
    // Single-byte text (Windows-1252), at most NameLength bytes.
    std::string Name;
    // Positive moves the print to the right.
    std::int16_t VersatzHorizontal = 0;
    // Positive moves the print down.
    std::int16_t VersatzVertikal = 0;

    bool operator==(const TDruckerEintrag&) const = default;
};

using PackedRecord = std::array<std::uint8_t, TDruckerEintrag::Size>;

// The packed little-endian layout: Nummer (2), name length (1), 50 name bytes, the two
// offsets (2 each). Unused name bytes are written as blanks.
PackedRecord packRecord(const TDruckerEintrag& record);

// Reads a record as stored. A length byte beyond 50 (a damaged record) counts as 50, so the
// name never takes bytes of the offsets.
TDruckerEintrag unpackRecord(const PackedRecord& bytes);

// The record written when the file is created: number 0, a name of fifty blanks that matches no
// printer, offsets 0.
TDruckerEintrag placeholderRecord();

} // namespace jurix
