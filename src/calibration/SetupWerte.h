#pragma once

#include "printing/DruckerEintrag.h"

#include <cstdint>
#include <string>

// The rules behind the two offset fields of the setup dialog, without any window.
namespace jurix {

// The values a field can be stepped through, both ends included.
struct VersatzBereich {
    int minimum = 0;
    int maximum = 0;

    bool operator==(const VersatzBereich&) const = default;
};

// Without a record the fields keep these, the usable range of a fresh printer.
inline constexpr VersatzBereich EntwurfsbereichHorizontal{-17, 29};
inline constexpr VersatzBereich EntwurfsbereichVertikal{-29, 11};
// A printer that has a record may go further in every direction.
inline constexpr VersatzBereich ErweiterterBereich{-30, 30};

// The value moved into the range.
int klemmeWert(int wert, VersatzBereich bereich);

// The field's text: the value right-aligned in three characters ("  5", " -5", "-12").
std::u16string dreistellig(int wert);

// What the two fields show for a record. The vertical field counts upwards, the record's
// vertical offset downwards, so it shows the negated value.
struct SetupAnzeige {
    int horizontal = 0;
    int vertikal = 0;

    bool operator==(const SetupAnzeige&) const = default;
};

// The two fields' values with the ranges of a printer that has a record.
SetupAnzeige anzeigeFuer(const TDruckerEintrag& eintrag);

// The offsets to store (and to print the test page with) for the two fields' values.
std::int16_t versatzHorizontalAus(const SetupAnzeige& anzeige);
std::int16_t versatzVertikalAus(const SetupAnzeige& anzeige);

} // namespace jurix
