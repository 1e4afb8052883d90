#pragma once

#include "JudgeEntry.h"

#include "judgefiles/JudgeFile.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace jurix {

// The rows of the judges a federation's file names, made as they come in, as the CSV import
// makes rows of its lines: every text becomes a cell as a CSV cell does; a person named more
// than once (same family name, given name and club as the cells show them) gets one row with
// all his qualifications, and what his first entry left empty is taken from a later one.
// Nameless entries are left out. Only the rows are kept, one per person, so a file that names
// the same persons a million times holds no million entries.
class JudgeRowsBuilder final : public JudgeSink {
public:
    JudgeRowsBuilder();

    void add(JudgeEntry judge) override;

    // The rows in the order their persons first appeared, and the report of what they lost
    // and what is still to fill in: every cell the print run would refuse empty, a club ID of
    // only zeros. Without a row it raises JudgeFileRefused.
    JudgeFileContent finish();

private:
    struct Facts {
        Qualifications qualifications = 0;
        bool cut = false;
    };
    // Persons are told apart by the cells of their rows; the set holds row numbers.
    struct PersonHash {
        const std::vector<TableRow>* rows;
        std::size_t operator()(std::size_t row) const;
    };
    struct SamePerson {
        const std::vector<TableRow>* rows;
        bool operator()(std::size_t a, std::size_t b) const;
    };

    std::vector<TableRow> m_rows;
    std::vector<Facts> m_facts;
    std::unordered_set<std::size_t, PersonHash, SamePerson> m_persons;
};

// The rows of a whole list of judges, through a JudgeRowsBuilder.
JudgeFileContent contentOfJudges(const std::vector<JudgeEntry>& judges);

} // namespace jurix
