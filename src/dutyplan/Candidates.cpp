/*
 * Matches the judges present in a session against the judge list and tells whether a judge holds a
 * qualification. JudgeLookup indexes the list's rows by full judge key and by that key without
 * licence number; sessionCandidates uses it to split a session's presences into listed and
 * unlisted judges. Rows count from 1, so 0 means not found.
 */
#include "dutyplan/Candidates.h"

#include <algorithm>
#include <unordered_map>

namespace jurix {
namespace {

// A qualification's column is found as an offset from WKR, so the enum must keep the columns'
// order.
static_assert(col::FW - col::WKR ==
                  static_cast<int>(Qualification::FW) - static_cast<int>(Qualification::WKR),
              "the qualifications stand in the order of the list's columns");

// Rows without either name are never looked up and never become candidates.
bool nameless(const JudgeFields& judge) {
    return judge.familienname.empty() && judge.vorname.empty();
}

// The key of a judge without his licence number: a licence written on the label but not in the
// list (or the reverse) must not hide him.
std::u16string nameKey(JudgeFields judge) {
    judge.lizenzNr.clear();
    return judgeKey(judge);
}

} // namespace

JudgeLookup::JudgeLookup(std::span<const JudgeFields> list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (nameless(list[i])) {
            continue;
        }
        // Index i is row i + 1, as listJudges skips the table's row 0. try_emplace keeps the first
        // row for a key, so a later duplicate is never found.
        const int row = static_cast<int>(i) + 1;
        m_byKey.try_emplace(judgeKey(list[i]), row);
        m_byName.try_emplace(nameKey(list[i]), row);
    }
}

// The name key is the fallback, so a judge whose licence differs from the list still finds his
// row.
int JudgeLookup::rowOf(const JudgeFields& judge) const {
    if (const auto found = m_byKey.find(judgeKey(judge)); found != m_byKey.end()) {
        return found->second;
    }
    if (const auto found = m_byName.find(nameKey(judge)); found != m_byName.end()) {
        return found->second;
    }
    return 0;
}

std::vector<JudgeFields> listJudges(const JudgeTable& table) {
    std::vector<JudgeFields> judges;
    judges.reserve(static_cast<std::size_t>(table.dataRowCount()));
    // Row 0 is skipped, leaving the data rows.
    for (int row = 1; row < table.rowCount(); ++row) {
        judges.push_back(judgeFieldsOf(table.row(row)));
    }
    return judges;
}

std::vector<Candidate> sessionCandidates(std::span<const JudgeFields> list,
                                         std::span<const Presence> present, int session) {
    std::vector<Candidate> candidates;
    const JudgeLookup lookup(list);
    // Indexed by row, hence one slot more; slot 0 stays unused.
    std::vector<bool> inList(list.size() + 1, false);
    std::vector<Candidate> unlisted;
    for (const Presence& presence : present) {
        // Presences of other sessions are ignored.
        if (presence.session.number != session) {
            continue;
        }
        const int row = lookup.rowOf(presence.judge);
        if (row == 0) {
            unlisted.push_back({presence.judge, 0, true});
        } else {
            inList[static_cast<std::size_t>(row)] = true;
        }
    }
    // With nobody present every named judge of the list is a candidate; once anyone is, only the
    // listed present ones, then the unlisted. With three rows and presences for row 2 and an
    // unknown judge: row 2, then the unknown.
    const bool anyPresent =
        !unlisted.empty() || std::find(inList.begin(), inList.end(), true) != inList.end();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!nameless(list[i]) && (!anyPresent || inList[static_cast<std::size_t>(row)])) {
            candidates.push_back({list[i], row, anyPresent});
        }
    }
    candidates.insert(candidates.end(), unlisted.begin(), unlisted.end());
    return candidates;
}

bool holdsQualification(const JudgeFields& judge, Qualification needed) {
    if (needed == Qualification::None) {
        return true;
    }
    // Read as the check-in reads a code's list into the table's columns.
    const TableRow row = rowOf(judge, 0);
    // Offset from WKR: needing WKR reads FirstQualification itself.
    const auto column = static_cast<std::size_t>(col::FirstQualification) +
                        static_cast<std::size_t>(needed) -
                        static_cast<std::size_t>(Qualification::WKR);
    return row[column] == Ja;
}

} // namespace jurix
