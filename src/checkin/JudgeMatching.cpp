#include "JudgeMatching.h"

#include "shared/Trim.h"
#include "table/JudgeIdentity.h"

namespace jurix {
namespace {

// Separates the parts of a composite key; no cell and no scanned field holds it.
constexpr char16_t KeySeparator = u'\x1F';

// The judge's names and club; without what a scanner on the wrong keyboard loses, where asked.
std::u16string namesAndClubKey(const JudgeFields& judge, bool withoutLostLetters) {
    const auto key = withoutLostLetters ? nameKeyWithoutLostLetters : nameKey;
    std::u16string names = key(judge.familienname);
    names += KeySeparator;
    names += key(judge.vorname);
    names += KeySeparator;
    names += key(judge.verein);
    return names;
}

int firstRow(const std::unordered_multimap<std::u16string, int>& index, const std::u16string& key) {
    int row = 0;
    const auto [begin, end] = index.equal_range(key);
    for (auto it = begin; it != end; ++it) {
        if (row == 0 || it->second < row) {
            row = it->second;
        }
    }
    return row;
}

} // namespace

JudgeIndex::JudgeIndex(const JudgeTable& table) {
    const auto rows = static_cast<std::size_t>(table.dataRowCount());
    for (auto* index : {&m_byLicenceAndClub, &m_byName, &m_byLostName, &m_byLicence}) {
        index->reserve(rows);
    }
    for (int r = 1; r <= table.lastRow(); ++r) {
        const JudgeFields judge = judgeFieldsOf(table.row(r));
        if (!trim(judge.lizenzNr).empty()) {
            m_byLicenceAndClub.emplace(judgeKey(judge), r);
            m_byLicence.emplace(nameKey(judge.lizenzNr), r);
        }
        m_byName.emplace(namesAndClubKey(judge, false), r);
        m_byLostName.emplace(namesAndClubKey(judge, true), r);
    }
}

int JudgeIndex::find(const ScannedCode& code) const {
    if (!code.isJudgeCode) {
        return 0;
    }
    const JudgeFields& judge = code.judge;
    const bool hasLicence = !trim(judge.lizenzNr).empty();
    if (hasLicence) {
        if (const int row = firstRow(m_byLicenceAndClub, judgeKey(judge))) {
            return row;
        }
    }
    // A code without a name finds nobody by name: rows without one would all look alike.
    const bool hasName = !nameKeyWithoutLostLetters(judge.familienname).empty() ||
                         !nameKeyWithoutLostLetters(judge.vorname).empty();
    if (hasName) {
        if (const int row = firstRow(m_byName, namesAndClubKey(judge, false))) {
            return row;
        }
        // Letters outside ASCII may be missing from the scan, or a name may have been typed
        // with another accent in the list than on the label: compare what both still have.
        if (const int row = firstRow(m_byLostName, namesAndClubKey(judge, true))) {
            return row;
        }
    }
    if (hasLicence) {
        return firstRow(m_byLicence, nameKey(judge.lizenzNr));
    }
    return 0;
}

} // namespace jurix
