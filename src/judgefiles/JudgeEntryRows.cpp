#include "JudgeEntryRows.h"

#include "JudgeCell.h"

#include "judgefiles/JudgeFileRefused.h"

#include <functional>
#include <tuple>
#include <unordered_map>

namespace jurix {
namespace {

constexpr char NoJudges[] = "Die Datei enthält keine Kampfrichter.";

constexpr int TextColumns[] = {col::Familienname, col::Vorname,  col::Verein,
                               col::VereinsId,    col::LizenzNr, col::MWD};

struct JudgeRow {
    TableRow cells;
    Qualifications qualifications = 0;
    bool cut = false;
    bool replaced = false;
};

std::u16string JudgeEntry::*const TextFields[] = {&JudgeEntry::familienname, &JudgeEntry::vorname,
                                                  &JudgeEntry::verein,       &JudgeEntry::vereinsId,
                                                  &JudgeEntry::lizenzNr,     &JudgeEntry::mwd};

JudgeRow rowOf(const JudgeEntry& judge) {
    JudgeRow row;
    for (std::size_t i = 0; i < std::size(TextColumns); ++i) {
        JudgeCell cell = judgeCell(judge.*TextFields[i]);
        row.cut = row.cut || cell.cut;
        row.replaced = row.replaced || cell.replaced;
        row.cells[static_cast<std::size_t>(TextColumns[i])] = std::move(cell.text);
    }
    row.qualifications = judge.qualifications;
    return row;
}

// A person named again: his qualifications join the first row's, and what the first entry
// left empty is taken from the later one rather than lost.
void merge(JudgeRow& first, const JudgeRow& again) {
    first.qualifications |= again.qualifications;
    for (const int column : {col::VereinsId, col::LizenzNr, col::MWD}) {
        std::u16string& cell = first.cells[static_cast<std::size_t>(column)];
        if (cell.empty()) {
            cell = again.cells[static_cast<std::size_t>(column)];
        }
    }
    first.cut = first.cut || again.cut;
    first.replaced = first.replaced || again.replaced;
}

// A person as the table tells persons apart: family name, given name and club.
using Person = std::tuple<std::u16string, std::u16string, std::u16string>;

struct PersonHash {
    std::size_t operator()(const Person& person) const {
        const std::hash<std::u16string> hash;
        std::size_t seed = hash(std::get<0>(person));
        for (const std::size_t next : {hash(std::get<1>(person)), hash(std::get<2>(person))}) {
            seed ^= next + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};

// One row per person, in the order they first appear.
std::vector<JudgeRow> rowsOf(const std::vector<JudgeEntry>& judges) {
    std::unordered_map<Person, std::size_t, PersonHash> seen;
    seen.reserve(judges.size());
    std::vector<JudgeRow> rows;
    for (const JudgeEntry& judge : judges) {
        JudgeRow row = rowOf(judge);
        const TableRow& c = row.cells;
        if (c[col::Familienname].empty() && c[col::Vorname].empty()) {
            continue;
        }
        Person person{c[col::Familienname], c[col::Vorname], c[col::Verein]};
        const auto [place, added] = seen.try_emplace(std::move(person), rows.size());
        if (added) {
            rows.push_back(std::move(row));
        } else {
            merge(rows[place->second], row);
        }
    }
    return rows;
}

// The row as the table will hold it, cells 1 to 11.
TableRow cellsOf(const JudgeRow& judge) {
    TableRow row;
    for (const int column : TextColumns) {
        row[static_cast<std::size_t>(column)] = judge.cells[static_cast<std::size_t>(column)];
    }
    for (int column = col::FirstQualification; column <= col::LastQualification; ++column) {
        const auto bit = static_cast<Qualifications>(1u << (column - col::FirstQualification));
        row[static_cast<std::size_t>(column)] = (judge.qualifications & bit) != 0 ? Ja : Nein;
    }
    return row;
}

} // namespace

JudgeFileContent contentOfJudges(const std::vector<JudgeEntry>& judges) {
    const std::vector<JudgeRow> rows = rowsOf(judges);
    if (rows.empty()) {
        throw JudgeFileRefused(NoJudges);
    }
    JudgeFileContent content;
    content.rows.reserve(rows.size());
    ImportReport& report = content.report;
    for (const JudgeRow& judge : rows) {
        content.rows.push_back(cellsOf(judge));
        const int row = static_cast<int>(content.rows.size());
        if (judge.cut) {
            report.cutRows.push_back(row);
        }
        if (judge.replaced) {
            report.replacedRows.push_back(row);
        }
        if (judge.cells[col::LizenzNr].empty()) {
            report.missingLicenceRows.push_back(row);
        }
        if (judge.cells[col::MWD].empty()) {
            report.missingGenderRows.push_back(row);
        }
    }
    return content;
}

} // namespace jurix
