/*
 * Reads, checks and writes the position template kept beside a judge list, and supplies the
 * default one. templateRowOf checks a line's five cells in a fixed order: count of cells, name,
 * repeated name, count, per-lane count, qualification, Lenex role. It returns either a row or the
 * first German sentence explaining what is wrong. RowsSoFar collects the rows taken so far
 * together with their names. parseTemplate applies this to a file through takeKeptLines, which
 * raises with the file and line. templateOfCells applies it to edited cells and returns the
 * problem with a row number instead of raising.
 */
#include "dutyplan/PositionTemplate.h"

#include "FileCells.h"

#include "report/StoredRows.h"
#include "shared/FilePath.h"
#include "shared/LetterCase.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace jurix {
namespace {

// Appended to the whole list path: "meet.csv" gives "meet.csv.einsatzplan-vorlage.csv".
constexpr std::string_view TemplateSuffix = ".einsatzplan-vorlage.csv";

// Matches the five header cells; a row with more or fewer cells is refused.
constexpr std::size_t CellCount = 5;
const std::vector<std::u16string> HeaderCells = {u"Position", u"Anzahl", u"je Bahn",
                                                 u"Qualifikation", u"Lenex-Rolle"};

// More would not fit any pool's edge; the limits keep a typing error from making thousands.
constexpr int MaxCount = 99;
constexpr int MaxPerLane = 9;

// None maps to the empty name, so an empty cell reads as no qualification and a written template
// reads back the same.
constexpr std::array<std::pair<Qualification, std::u16string_view>, 6> QualificationNames = {{
    {Qualification::None, u""},
    {Qualification::WKR, u"WKR"},
    {Qualification::ST, u"ST"},
    {Qualification::AW, u"AW"},
    {Qualification::SCH, u"SCH"},
    {Qualification::FW, u"FW"},
}};

// The roles a Lenex 3 file gives a judge in a session.
constexpr std::array<std::u16string_view, 20> LenexRoles = {
    u"OTH", u"MDR",  u"TDG", u"REF", u"STA", u"ANN",  u"JOS", u"CTIK", u"TIK", u"CFIN",
    u"FIN", u"CIOT", u"IOT", u"FSR", u"COC", u"CREC", u"REC", u"CRS",  u"CR",  u"MED"};

constexpr std::u16string_view WrongCellCount =
    u"Eine Zeile der Vorlage hat fünf Felder (Position;Anzahl;je Bahn;Qualifikation;"
    u"Lenex-Rolle), diese hat %1.";
constexpr std::u16string_view Twice = u"Die Position \"%1\" steht schon weiter oben.";
constexpr std::u16string_view BadCount = u"\"Anzahl\" ist keine ganze Zahl von 0 bis 99: \"%1\".";
constexpr std::u16string_view BadPerLane = u"\"je Bahn\" ist keine ganze Zahl von 0 bis 9: \"%1\".";
constexpr std::u16string_view BadQualification =
    u"Die Qualifikation \"%1\" ist unbekannt; erlaubt sind WKR, ST, AW, SCH, FW oder nichts.";
constexpr std::u16string_view BadRole =
    u"Die Lenex-Rolle \"%1\" ist unbekannt; erlaubt sind OTH, MDR, TDG, REF, STA, ANN, JOS, "
    u"CTIK, TIK, CFIN, FIN, CIOT, IOT, FSR, COC, CREC, REC, CRS, CR und MED.";

constexpr KeptFileText TemplateFile = {
    .notOurs = u"Die Vorlage \"%1\" ist keine Vorlage des Einsatzplans: Ihre erste Zeile ist nicht "
               u"\"Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\".",
    .tooLarge = u"Die Vorlage \"%1\" ist zu groß für eine Vorlage des Einsatzplans.",
    .atLine = u"Die Vorlage \"%1\", Zeile %2: %3"};
constexpr std::u16string_view FileWithoutPositions = u"Die Vorlage \"%1\" nennt keine Position.";
constexpr std::u16string_view EditedLine = u"Vorlage, Zeile %1: %2";
constexpr std::u16string_view EditedWithoutPositions = u"Die Vorlage nennt keine Position.";

// Letter case as a user may type it: "wkr" is WKR.
std::u16string code(std::u16string_view text) {
    // Trims, then upper-cases ASCII letters only: " wkr " becomes "WKR".
    return asciiUpperCase(trim(text));
}

std::optional<Qualification> qualificationOf(std::u16string_view text) {
    const std::u16string wanted = code(text);
    // A linear search over six entries; an empty cell matches None.
    for (const auto& [qualification, name] : QualificationNames) {
        if (name == wanted) {
            return qualification;
        }
    }
    return std::nullopt;
}

std::optional<std::u16string> lenexRoleOf(std::u16string_view text) {
    const std::u16string wanted = code(text);
    // Only the exact codes in LenexRoles pass; an empty cell has no role and is refused.
    if (std::find(LenexRoles.begin(), LenexRoles.end(), wanted) == LenexRoles.end()) {
        return std::nullopt;
    }
    return wanted;
}

struct TemplateRowReading {
    std::optional<TemplateRow> row;
    std::u16string problem;
};

TemplateRowReading refused(std::u16string_view sentence, std::u16string_view value = {}) {
    return {std::nullopt, filledIn(sentence, {value})};
}

// The row the five cells of a line describe, or the German sentence why they describe none.
TemplateRowReading templateRowOf(std::span<const std::u16string> cells,
                                 const std::unordered_set<std::u16string>& namesBefore) {
    // Checked first, so the indexes 0 to 4 below are always valid.
    if (cells.size() != CellCount) {
        return refused(WrongCellCount, numberText(static_cast<long long>(cells.size())));
    }
    TemplateRow row;
    row.position = trim(cells[0]);
    if (row.position.empty()) {
        return refused(PositionWithoutName);
    }
    // Names are compared after trimming but with letter case kept, so "Zeitnehmer" and
    // "zeitnehmer" are two positions.
    if (namesBefore.contains(row.position)) {
        return refused(Twice, row.position);
    }
    const std::optional<int> count = storedNumber(trim(cells[1]), MaxCount);
    if (!count) {
        // The sentence quotes the cell as the user wrote it, untrimmed.
        return refused(BadCount, cells[1]);
    }
    const std::optional<int> perLane = storedNumber(trim(cells[2]), MaxPerLane);
    if (!perLane) {
        return refused(BadPerLane, cells[2]);
    }
    const std::optional<Qualification> qualification = qualificationOf(cells[3]);
    if (!qualification) {
        return refused(BadQualification, cells[3]);
    }
    std::optional<std::u16string> role = lenexRoleOf(cells[4]);
    if (!role) {
        return refused(BadRole, cells[4]);
    }
    // The row's fields are set only once every check has passed; a refused line yields no row.
    row.count = *count;
    row.perLane = *perLane;
    row.qualification = *qualification;
    row.lenexRole = std::move(*role);
    return {std::move(row), {}};
}

// The rows taken so far with their names at hand: a template edited by hand up to the file's
// size limit is checked for a name given twice in one pass, not in hours.
struct RowsSoFar {
    PositionTemplate rows;
    std::unordered_set<std::u16string> names;

    // Empty when the row of `cells` was taken, else why it was not.
    std::u16string take(std::span<const std::u16string> cells) {
        TemplateRowReading reading = templateRowOf(cells, names);
        if (reading.row) {
            // Only taken rows add names, so a refused line never blocks a later one; the hash set
            // keeps each duplicate check constant-time.
            names.insert(reading.row->position);
            rows.push_back(std::move(*reading.row));
        }
        return reading.problem;
    }
};

} // namespace

std::u16string_view qualificationName(Qualification qualification) {
    for (const auto& [known, name] : QualificationNames) {
        if (known == qualification) {
            return name;
        }
    }
    // An enum value missing from the table gets an empty name, the same as None.
    return {};
}

PositionTemplate defaultTemplate() {
    using Q = Qualification;
    // Every default row passes the checks a read template gets: counts at most 99, per-lane counts
    // at most 9, roles taken from LenexRoles.
    return {
        {u"Schiedsrichter", 1, 0, Q::SCH, u"REF"},
        {u"Starter", 1, 0, Q::ST, u"STA"},
        {u"Schwimmrichter", 2, 0, Q::WKR, u"JOS"},
        {u"Wenderichterobmann", 1, 0, Q::WKR, u"CIOT"},
        {u"Wenderichter", 0, 1, Q::WKR, u"IOT"},
        {u"Zielrichterobmann", 1, 0, Q::WKR, u"CFIN"},
        {u"Zeitnehmerobmann", 1, 0, Q::WKR, u"CTIK"},
        {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"},
        {u"Auswerter", 1, 0, Q::AW, u"OTH"},
        {u"Sprecher", 1, 0, Q::None, u"ANN"},
    };
}

std::string templatePathFor(const std::string& listPath) {
    return listPath + std::string(TemplateSuffix);
}

TemplateReading templateOfCells(std::span<const std::vector<std::u16string>> cells) {
    RowsSoFar taken;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::u16string problem = taken.take(cells[i]);
        if (!problem.empty()) {
            // The edited cells have no header line, so i + 1 makes the first row number 1; on a
            // problem no rows are returned.
            return {{}, filledIn(EditedLine, {numberText(static_cast<long long>(i) + 1), problem})};
        }
    }
    TemplateReading reading{std::move(taken.rows), {}};
    // A template with no positions still returns its empty rows, but with a problem the caller can
    // show.
    if (reading.rows.empty()) {
        reading.problem = EditedWithoutPositions;
    }
    return reading;
}

PositionTemplate parseTemplate(std::string_view bytes, std::u16string_view shownName) {
    RowsSoFar taken;
    takeKeptLines(bytes, HeaderCells, TemplateFile, shownName,
                  [&](const NumberedCells& line) { return taken.take(line.cells); });
    // A file holding only the header gets past takeKeptLines and is refused here.
    if (taken.rows.empty()) {
        refuseKeptFile(FileWithoutPositions, shownName);
    }
    return std::move(taken.rows);
}

namespace {

std::vector<StoredRow> rowsOf(const PositionTemplate& positions) {
    // The header goes first, so a written template reads back through takeKeptLines.
    std::vector<StoredRow> rows = {HeaderCells};
    for (const TemplateRow& row : positions) {
        rows.push_back({row.position, numberText(row.count), numberText(row.perLane),
                        std::u16string(qualificationName(row.qualification)), row.lenexRole});
    }
    return rows;
}

} // namespace

std::optional<PositionTemplate> readTemplate(TextFiles& files, const std::string& path) {
    const std::optional<std::string> bytes = readKeptFile(files, path, TemplateFile);
    // A missing file is not an error: no value comes back, and the caller chooses the default.
    if (!bytes) {
        return std::nullopt;
    }
    return parseTemplate(*bytes, shownNameOf(path));
}

void writeTemplate(TextFiles& files, const std::string& path, const PositionTemplate& positions) {
    writeStoredRows(files, path, rowsOf(positions));
}

} // namespace jurix
