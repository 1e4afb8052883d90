#pragma once

#include <cstdint>
#include <string>

namespace jurix {

// The qualifications a judge file gives, one bit per qualification column of the table. FW
// never comes from a file.
using Qualifications = std::uint8_t;

namespace qualification {
constexpr Qualifications WKR = 1;
constexpr Qualifications ST = 2;
constexpr Qualifications AW = 4;
constexpr Qualifications SCH = 8;
// A referee may do the three duties below him as well.
constexpr Qualifications Referee = SCH | WKR | ST | AW;
} // namespace qualification

// One judge as a federation's file names him, before the table's conversion: the texts are as
// the file holds them (decoded, not trimmed, not cut), an empty text where the file has none.
struct JudgeEntry {
    std::u16string familienname;
    std::u16string vorname;
    std::u16string verein;
    std::u16string vereinsId;
    std::u16string lizenzNr;
    // "M", "W", "D" or empty.
    std::u16string mwd;
    Qualifications qualifications = 0;
};

// Where a reader puts the judges it finds, one by one in file order, so that a large file's
// entries need not all be held at once.
class JudgeSink {
public:
    virtual ~JudgeSink() = default;
    virtual void add(JudgeEntry judge) = 0;
};

} // namespace jurix
