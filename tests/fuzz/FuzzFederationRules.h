#pragma once

#include "FuzzJudgeRules.h"

#include "judgefiles/JudgeEntry.h"
#include "judgefiles/JudgeEntryRows.h"
#include "judgefiles/JudgeFile.h"

#include <set>
#include <tuple>

// What the readers of the federations' files promise, as the harnesses of DSV and Lenex files
// check it.
namespace jurix::fuzz {

// A judge as a reader hands him on: a gender the table knows or none, and only the
// qualifications a file can give (FW never comes from one).
inline void checkJudgeEntry(const JudgeEntry& judge) {
    JURIX_FUZZ_CHECK(isGenderOrEmpty(judge.mwd));
    JURIX_FUZZ_CHECK((judge.qualifications & ~qualification::Referee) == 0);
}

// Checks every judge a reader finds on his way into the rows.
class CheckingSink final : public JudgeSink {
public:
    void add(JudgeEntry judge) override {
        checkJudgeEntry(judge);
        m_rows.add(std::move(judge));
    }
    JudgeFileContent finish() { return m_rows.finish(); }

private:
    JudgeRowsBuilder m_rows;
};

// The rows of a federation's file: at least one, each keeping the table's rules, each with a
// name, FW never "ja", and each person (family name, given name, club) once; the report names
// only these rows.
inline void checkFederationRows(const JudgeFileContent& content) {
    JURIX_FUZZ_CHECK(!content.rows.empty());
    JURIX_FUZZ_CHECK(!content.failure);
    std::set<std::tuple<std::u16string, std::u16string, std::u16string>> persons;
    for (const TableRow& row : content.rows) {
        checkRowRules(row);
        JURIX_FUZZ_CHECK(!row[col::Familienname].empty() || !row[col::Vorname].empty());
        JURIX_FUZZ_CHECK(row[col::FW] == Nein);
        JURIX_FUZZ_CHECK(
            persons.emplace(row[col::Familienname], row[col::Vorname], row[col::Verein]).second);
    }
    checkReportRows(content.report, static_cast<int>(content.rows.size()));
    JURIX_FUZZ_CHECK(!content.report.brokenLineLeftOut || content.report.incompleteAfterLine > 0);
}

} // namespace jurix::fuzz
