/*
 * Turns judge entries into table rows one at a time and merges repeated persons as they arrive.
 * add() makes a cell of each text, drops nameless entries and looks the new row up in a hash set
 * that holds indices into m_rows, reaching the cells through a pointer to that vector. m_facts
 * runs parallel to m_rows and holds each row's qualification bits and cut flag. finish() writes
 * the qualification columns from those bits, builds the report and hands the rows over.
 */
#include "JudgeEntryRows.h"

#include "JudgeCell.h"

#include "judgefiles/JudgeFileRefused.h"

#include <algorithm>
#include <functional>

namespace jurix {
namespace {

constexpr char NoJudges[] = "Die Datei enthält keine Kampfrichter.";

// Parallel to TextFields: the i-th field of a JudgeEntry goes to the i-th column here, so both
// arrays must keep the same length and order.
constexpr int TextColumns[] = {col::Familienname, col::Vorname,  col::Verein,
                               col::VereinsId,    col::LizenzNr, col::MWD};

std::u16string JudgeEntry::*const TextFields[] = {&JudgeEntry::familienname, &JudgeEntry::vorname,
                                                  &JudgeEntry::verein,       &JudgeEntry::vereinsId,
                                                  &JudgeEntry::lizenzNr,     &JudgeEntry::mwd};

// The columns a person is told apart by.
constexpr int PersonColumns[] = {col::Familienname, col::Vorname, col::Verein};
// What a later entry of a person fills in where his first left it empty.
constexpr int FilledLater[] = {col::VereinsId, col::LizenzNr, col::MWD};

const std::u16string& cellOf(const TableRow& row, int column) {
    return row[static_cast<std::size_t>(column)];
}

// An empty text does not count as zeros, because an empty club ID is reported as missing instead;
// "000" counts, "0100" does not.
bool onlyZeros(std::u16string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u'0'; });
}

// The rows that lack what the print run needs, or whose club ID no federation gives out,
// numbered from 1.
void reportGaps(const std::vector<TableRow>& rows, const std::vector<Qualifications>& qualified,
                ImportReport& report) {
    // Each column the print run needs, paired with the report list its empty rows go to; one row
    // may land in several lists.
    const std::pair<int, std::vector<int>*> needed[] = {
        {col::Familienname, &report.missingFamilyNameRows},
        {col::Vorname, &report.missingGivenNameRows},
        {col::Verein, &report.missingClubRows},
        {col::VereinsId, &report.missingClubIdRows},
        {col::LizenzNr, &report.missingLicenceRows},
        {col::MWD, &report.missingGenderRows},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        for (const auto& [column, list] : needed) {
            if (cellOf(rows[i], column).empty()) {
                list->push_back(number);
            }
        }
        if (qualified[i] == 0) {
            report.noQualificationRows.push_back(number);
        }
        if (onlyZeros(cellOf(rows[i], col::VereinsId))) {
            report.zeroClubIdRows.push_back(number);
        }
    }
}

} // namespace

// Mixes the hashes of the name and club cells into one seed, so equal cells always give equal
// seeds, as SamePerson requires. Reaching the row through the vector pointer keeps this valid when
// m_rows grows.
std::size_t JudgeRowsBuilder::PersonHash::operator()(std::size_t row) const {
    const std::hash<std::u16string> hash;
    std::size_t seed = 0;
    for (const int column : PersonColumns) {
        seed ^=
            hash(cellOf((*rows)[row], column)) + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2);
    }
    return seed;
}

bool JudgeRowsBuilder::SamePerson::operator()(std::size_t a, std::size_t b) const {
    return std::all_of(std::begin(PersonColumns), std::end(PersonColumns), [&](int column) {
        return cellOf((*rows)[a], column) == cellOf((*rows)[b], column);
    });
}

JudgeRowsBuilder::JudgeRowsBuilder() : m_persons(0, PersonHash{&m_rows}, SamePerson{&m_rows}) {}

void JudgeRowsBuilder::add(JudgeEntry judge) {
    TableRow row;
    Facts facts;
    for (std::size_t i = 0; i < std::size(TextColumns); ++i) {
        JudgeCell cell = judgeCell(judge.*TextFields[i]);
        facts.cut = facts.cut || cell.cut;
        row[static_cast<std::size_t>(TextColumns[i])] = std::move(cell.text);
    }
    facts.qualifications = judge.qualifications;
    // The check runs after cutting and trimming, so an entry whose names are only blanks is left
    // out too; one name alone is enough to keep it.
    if (row[col::Familienname].empty() && row[col::Vorname].empty()) {
        return;
    }
    // The row joins the others first, so that the set can compare it with them.
    m_rows.push_back(std::move(row));
    // On a duplicate, insert returns the index of the person's first row and does not store the
    // new index, so the pop_back below leaves the set consistent.
    const auto [place, added] = m_persons.insert(m_rows.size() - 1);
    if (added) {
        m_facts.push_back(facts);
        return;
    }
    // A person named again: his qualifications join the first row's, and what the first entry
    // left empty is taken from the later one rather than lost.
    TableRow& first = m_rows[*place];
    Facts& firstFacts = m_facts[*place];
    firstFacts.qualifications |= facts.qualifications;
    firstFacts.cut = firstFacts.cut || facts.cut;
    for (const int column : FilledLater) {
        std::u16string& cell = first[static_cast<std::size_t>(column)];
        if (cell.empty()) {
            // Only the first row's empty cells are filled. A first entry without a licence keeps
            // the second entry's licence, while a differing club ID stays the first one's.
            cell = std::move(m_rows.back()[static_cast<std::size_t>(column)]);
        }
    }
    m_rows.pop_back();
}

JudgeFileContent JudgeRowsBuilder::finish() {
    if (m_rows.empty()) {
        throw JudgeFileRefused(NoJudges);
    }
    JudgeFileContent content;
    ImportReport& report = content.report;
    std::vector<Qualifications> qualified;
    qualified.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Facts& facts = m_facts[i];
        // Each qualification column takes the bit at its distance from the first such column. For
        // example, qualifications 5 (WKR and AW) give Ja in the first and third columns and Nein
        // elsewhere.
        for (int column = col::FirstQualification; column <= col::LastQualification; ++column) {
            const auto bit = static_cast<Qualifications>(1u << (column - col::FirstQualification));
            m_rows[i][static_cast<std::size_t>(column)] =
                (facts.qualifications & bit) != 0 ? Ja : Nein;
        }
        qualified.push_back(facts.qualifications);
        const int number = static_cast<int>(i) + 1;
        if (facts.cut) {
            report.cutRows.push_back(number);
        }
    }
    reportGaps(m_rows, qualified, report);
    // Clears every member, so the builder is empty again after handing over its rows.
    m_persons.clear();
    content.rows = std::move(m_rows);
    m_rows.clear();
    m_facts.clear();
    return content;
}

JudgeFileContent contentOfJudges(const std::vector<JudgeEntry>& judges) {
    JudgeRowsBuilder builder;
    for (const JudgeEntry& judge : judges) {
        builder.add(judge);
    }
    return builder.finish();
}

} // namespace jurix
