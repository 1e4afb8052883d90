#include "JudgeMatching.h"

#include "shared/LetterCase.h"

#include "shared/Trim.h"

namespace jurix {
namespace {

// Separates the parts of a composite key; no cell and no scanned field holds it.
constexpr char16_t KeySeparator = u'\x1F';

// The base letter of a Latin letter with an accent, in lower case; 0 when the character has
// none. Covers Latin-1 and the accented letters of Latin Extended-A that names in the lists carry.
char16_t baseLetter(char16_t c) {
    static constexpr std::u16string_view Accented =
        u"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ"
        u"āăąćĉċčďđēĕėęěĝğġģĥħĩīĭįıĵķĺļľŀłńņňōŏőŕŗřśŝşšţťŧũūŭůűųŵŷźżž";
    static constexpr std::u16string_view Base =
        u"aaaaaaceeeeiiiinoooooouuuuyy"
        u"aaaccccddeeeeegggghhiiiiijklllllnnnooorrrsssstttuuuuuuwyzzz";
    static_assert(Accented.size() == Base.size());
    const std::size_t at = Accented.find(c);
    return at == std::u16string_view::npos ? u'\0' : Base[at];
}

std::u16string licenceAndClubKey(std::u16string_view licence, std::u16string_view clubId) {
    std::u16string key(trim(licence));
    key += KeySeparator;
    key += trim(clubId);
    return key;
}

std::u16string nameKey(const JudgeFields& judge, bool dropOutsideAscii) {
    std::u16string key = matchKey(judge.familienname, dropOutsideAscii);
    key += KeySeparator;
    key += matchKey(judge.vorname, dropOutsideAscii);
    key += KeySeparator;
    key += matchKey(judge.verein, dropOutsideAscii);
    return key;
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

std::u16string matchKey(std::u16string_view text, bool dropOutsideAscii) {
    std::u16string key;
    key.reserve(text.size());
    for (const char16_t c : trim(text)) {
        // What the scanner could not type may have arrived as nothing or as a question mark.
        if (dropOutsideAscii && (c > u'\x7F' || c == u'?')) {
            continue;
        }
        const char16_t lower = lowerCase(c);
        if (lower == u'\u00DF') {
            key += u"ss";
        } else if (const char16_t base = baseLetter(lower); base != u'\0') {
            key += base;
        } else {
            key += lower;
        }
    }
    return key;
}

JudgeIndex::JudgeIndex(const JudgeTable& table) {
    const auto rows = static_cast<std::size_t>(table.dataRowCount());
    for (auto* index : {&m_byLicenceAndClub, &m_byName, &m_byLostName, &m_byLicence}) {
        index->reserve(rows);
    }
    for (int r = 1; r <= table.lastRow(); ++r) {
        const JudgeFields judge = judgeFieldsOf(table.row(r));
        if (!trim(judge.lizenzNr).empty()) {
            m_byLicenceAndClub.emplace(licenceAndClubKey(judge.lizenzNr, judge.vereinsId), r);
            m_byLicence.emplace(std::u16string(trim(judge.lizenzNr)), r);
        }
        m_byName.emplace(nameKey(judge, false), r);
        m_byLostName.emplace(nameKey(judge, true), r);
    }
}

int JudgeIndex::find(const ScannedCode& code) const {
    if (!code.isJudgeCode) {
        return 0;
    }
    const JudgeFields& judge = code.judge;
    const bool hasLicence = !trim(judge.lizenzNr).empty();
    if (hasLicence) {
        if (const int row =
                firstRow(m_byLicenceAndClub, licenceAndClubKey(judge.lizenzNr, judge.vereinsId))) {
            return row;
        }
    }
    // A code without a name finds nobody by name: rows without one would all look alike.
    const bool hasName =
        !matchKey(judge.familienname, true).empty() || !matchKey(judge.vorname, true).empty();
    if (hasName) {
        if (const int row = firstRow(m_byName, nameKey(judge, false))) {
            return row;
        }
        // Letters outside ASCII may be missing from the scan, or a name may have been typed
        // with another accent in the list than on the label: compare what both still have.
        if (const int row = firstRow(m_byLostName, nameKey(judge, true))) {
            return row;
        }
    }
    if (hasLicence) {
        return firstRow(m_byLicence, std::u16string(trim(judge.lizenzNr)));
    }
    return 0;
}

} // namespace jurix
