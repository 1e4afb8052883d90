#pragma once

#include "ScannedCode.h"

#include "table/JudgeTable.h"

#include <string>
#include <unordered_map>

namespace jurix {

// Finds a scanned judge in the table: first by licence number and club ID together, then by
// family name, given name and club (without letter case, accents and the characters the
// scanner could not type), then by licence number alone. Built once per table, a lookup takes
// no more than a few hash probes.
class JudgeIndex {
public:
    JudgeIndex() = default;
    explicit JudgeIndex(const JudgeTable& table);

    // The row, or 0 when the table lacks the judge.
    int find(const ScannedCode& code) const;

private:
    std::unordered_multimap<std::u16string, int> m_byLicenceAndClub;
    std::unordered_multimap<std::u16string, int> m_byName;
    std::unordered_multimap<std::u16string, int> m_byLostName;
    std::unordered_multimap<std::u16string, int> m_byLicence;
};

} // namespace jurix
