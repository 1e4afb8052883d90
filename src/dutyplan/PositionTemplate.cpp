#include "dutyplan/PositionTemplate.h"

#include "DutyPlanRefused.h"
#include "FileCells.h"

#include "report/StoredRows.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <array>

namespace jurix {
namespace {

constexpr std::string_view TemplateSuffix = ".einsatzplan-vorlage.csv";

constexpr std::size_t CellCount = 5;
const std::vector<std::u16string> HeaderCells = {u"Position", u"Anzahl", u"je Bahn",
                                                 u"Qualifikation", u"Lenex-Rolle"};

// More would not fit any pool's edge; the limits keep a typing error from making thousands.
constexpr int MaxCount = 99;
constexpr int MaxPerLane = 9;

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

constexpr std::u16string_view WrongCellCount = u"Eine Zeile der Vorlage hat fünf Felder "
                                               u"(Position;Anzahl;je Bahn;Qualifikation;"
                                               u"Lenex-Rolle), diese hat ";
constexpr std::u16string_view NoName = u"Die Position hat keinen Namen.";
constexpr std::u16string_view TwiceStart = u"Die Position \"";
constexpr std::u16string_view TwiceEnd = u"\" steht schon weiter oben.";
constexpr std::u16string_view BadCount = u"\"Anzahl\" ist keine ganze Zahl von 0 bis 99: \"";
constexpr std::u16string_view BadPerLane = u"\"je Bahn\" ist keine ganze Zahl von 0 bis 9: \"";
constexpr std::u16string_view BadQualificationStart = u"Die Qualifikation \"";
constexpr std::u16string_view BadQualificationEnd =
    u"\" ist unbekannt; erlaubt sind WKR, ST, AW, SCH, FW oder nichts.";
constexpr std::u16string_view BadRoleStart = u"Die Lenex-Rolle \"";
constexpr std::u16string_view BadRoleEnd =
    u"\" ist unbekannt; erlaubt sind OTH, MDR, TDG, REF, STA, ANN, JOS, CTIK, TIK, CFIN, FIN, "
    u"CIOT, IOT, FSR, COC, CREC, REC, CRS, CR und MED.";
constexpr std::u16string_view Unreadable =
    u"Die Zeile lässt sich nicht lesen: Ein Anführungszeichen oder ein \"\\\" steht falsch.";

constexpr std::u16string_view FileStart = u"Die Vorlage \"";
constexpr std::u16string_view FileLine = u"\", Zeile ";
constexpr std::u16string_view NotATemplate =
    u"\" ist keine Vorlage des Einsatzplans: Ihre erste Zeile ist nicht "
    u"\"Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\".";
constexpr std::u16string_view FileWithoutPositions = u"\" nennt keine Position.";
constexpr std::u16string_view TooLarge = u"\" ist zu groß für eine Vorlage des Einsatzplans.";
constexpr std::u16string_view EditedLine = u"Vorlage, Zeile ";
constexpr std::u16string_view EditedWithoutPositions = u"Die Vorlage nennt keine Position.";

std::u16string number(int value) {
    return storedText(value);
}

// Letter case as a user may type it: "wkr" is WKR.
std::u16string code(std::u16string_view text) {
    std::u16string upper(trim(text));
    for (char16_t& c : upper) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return upper;
}

std::optional<Qualification> qualificationOf(std::u16string_view text) {
    const std::u16string wanted = code(text);
    for (const auto& [qualification, name] : QualificationNames) {
        if (name == wanted) {
            return qualification;
        }
    }
    return std::nullopt;
}

std::optional<std::u16string> lenexRoleOf(std::u16string_view text) {
    const std::u16string wanted = code(text);
    if (std::find(LenexRoles.begin(), LenexRoles.end(), wanted) == LenexRoles.end()) {
        return std::nullopt;
    }
    return wanted;
}

TemplateRowReading refused(std::u16string problem) {
    return {std::nullopt, std::move(problem)};
}

[[noreturn]] void refuseFile(std::u16string_view shownName, int line, std::u16string_view problem) {
    throw DutyPlanRefused(toUtf8(std::u16string(FileStart) + std::u16string(shownName) +
                                 std::u16string(FileLine) + number(line) + u": " +
                                 std::u16string(problem)));
}

} // namespace

std::u16string_view qualificationName(Qualification qualification) {
    for (const auto& [known, name] : QualificationNames) {
        if (known == qualification) {
            return name;
        }
    }
    return {};
}

PositionTemplate defaultTemplate() {
    using Q = Qualification;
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

TemplateRowReading templateRowOf(std::span<const std::u16string> cells,
                                 std::span<const TemplateRow> before) {
    if (cells.size() != CellCount) {
        return refused(std::u16string(WrongCellCount) + number(static_cast<int>(cells.size())) +
                       u".");
    }
    TemplateRow row;
    row.position = trim(cells[0]);
    if (row.position.empty()) {
        return refused(std::u16string(NoName));
    }
    if (std::any_of(before.begin(), before.end(),
                    [&](const TemplateRow& earlier) { return earlier.position == row.position; })) {
        return refused(std::u16string(TwiceStart) + row.position + std::u16string(TwiceEnd));
    }
    const std::optional<int> count = storedNumber(trim(cells[1]), MaxCount);
    if (!count) {
        return refused(std::u16string(BadCount) + cells[1] + u"\".");
    }
    const std::optional<int> perLane = storedNumber(trim(cells[2]), MaxPerLane);
    if (!perLane) {
        return refused(std::u16string(BadPerLane) + cells[2] + u"\".");
    }
    const std::optional<Qualification> qualification = qualificationOf(cells[3]);
    if (!qualification) {
        return refused(std::u16string(BadQualificationStart) + cells[3] +
                       std::u16string(BadQualificationEnd));
    }
    std::optional<std::u16string> role = lenexRoleOf(cells[4]);
    if (!role) {
        return refused(std::u16string(BadRoleStart) + cells[4] + std::u16string(BadRoleEnd));
    }
    row.count = *count;
    row.perLane = *perLane;
    row.qualification = *qualification;
    row.lenexRole = std::move(*role);
    return {std::move(row), {}};
}

TemplateReading templateOfCells(std::span<const std::vector<std::u16string>> cells) {
    TemplateReading reading;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        TemplateRowReading row = templateRowOf(cells[i], reading.rows);
        if (!row.row) {
            reading.rows.clear();
            reading.problem =
                std::u16string(EditedLine) + number(static_cast<int>(i) + 1) + u": " + row.problem;
            return reading;
        }
        reading.rows.push_back(std::move(*row.row));
    }
    if (reading.rows.empty()) {
        reading.problem = EditedWithoutPositions;
    }
    return reading;
}

PositionTemplate parseTemplate(std::string_view bytes, std::u16string_view shownName) {
    const FileCells file = cellsOfFile(bytes);
    const bool headed = !file.lines.empty() && file.lines.front().cells == HeaderCells;
    if (!headed && !(file.badLine && file.lines.empty())) {
        throw DutyPlanRefused(toUtf8(std::u16string(FileStart) + std::u16string(shownName) +
                                     std::u16string(NotATemplate)));
    }
    PositionTemplate positions;
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        TemplateRowReading row = templateRowOf(file.lines[i].cells, positions);
        if (!row.row) {
            refuseFile(shownName, file.lines[i].line, row.problem);
        }
        positions.push_back(std::move(*row.row));
    }
    if (file.badLine) {
        refuseFile(shownName, *file.badLine, Unreadable);
    }
    if (positions.empty()) {
        throw DutyPlanRefused(toUtf8(std::u16string(FileStart) + std::u16string(shownName) +
                                     std::u16string(FileWithoutPositions)));
    }
    return positions;
}

namespace {

std::vector<StoredRow> rowsOf(const PositionTemplate& positions) {
    std::vector<StoredRow> rows = {HeaderCells};
    for (const TemplateRow& row : positions) {
        rows.push_back({row.position, number(row.count), number(row.perLane),
                        std::u16string(qualificationName(row.qualification)), row.lenexRole});
    }
    return rows;
}

} // namespace

std::optional<PositionTemplate> readTemplate(TextFiles& files, const std::string& path) {
    const std::optional<std::string> bytes = readIfExists(files, path, PlanFileLimit);
    if (!bytes) {
        return std::nullopt;
    }
    if (bytes->size() > PlanFileLimit) {
        throw DutyPlanRefused(
            toUtf8(std::u16string(FileStart) + shownNameOf(path) + std::u16string(TooLarge)));
    }
    return parseTemplate(*bytes, shownNameOf(path));
}

void writeTemplate(TextFiles& files, const std::string& path, const PositionTemplate& positions) {
    writeStoredRows(files, path, rowsOf(positions));
}

} // namespace jurix
