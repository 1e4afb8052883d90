#pragma once

#include "platform/TextFile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The positions a session needs, as the organiser lists them: the template of the duty plan.
namespace jurix {

// What a position asks of its judge: one of the list's qualifications, or nothing. The
// qualifications stand in the order of the list's columns.
enum class Qualification { None, WKR, ST, AW, SCH, FW };

// As the list's column and the template name it: "WKR"; empty for None.
std::u16string_view qualificationName(Qualification qualification);

// One line of a template: a kind of position, how many of it a session needs in all and how
// many per lane, the qualification it needs and its role in the meet software's Lenex files.
struct TemplateRow {
    std::u16string position;
    int count = 0;
    int perLane = 0;
    Qualification qualification = Qualification::None;
    std::u16string lenexRole;

    bool operator==(const TemplateRow&) const = default;
};

// The lines in priority order: a position earlier in it is filled before a later one.
using PositionTemplate = std::vector<TemplateRow>;

// The pools a meet may use; a meet without a setting of its own takes the usual 8 lanes.
inline constexpr int MinLanes = 4;
inline constexpr int MaxLanes = 10;
inline constexpr int DefaultLanes = 8;

// What most meets need, a starting point that the meet's announcement overrides.
PositionTemplate defaultTemplate();

// "liste.csv" keeps its template in "liste.csv.einsatzplan-vorlage.csv".
std::string templatePathFor(const std::string& listPath);

// The file's header line, exactly.
inline constexpr std::u16string_view TemplateHeader =
    u"Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle";

// The rows of cells a user edited (the window's table), as a template; the sentence names the
// first bad row by its number from 1. An empty template is refused too: it fills nothing.
struct TemplateReading {
    PositionTemplate rows;
    std::u16string problem;
};
TemplateReading templateOfCells(std::span<const std::vector<std::u16string>> cells);

// A template file's bytes: UTF-8, ";"-separated, the header line first. A bad file raises
// DutyPlanRefused naming `shownName` and the line.
PositionTemplate parseTemplate(std::string_view bytes, std::u16string_view shownName);

// Nothing when the file does not exist; raises DutyPlanRefused for a bad one, FileError when it
// cannot be read.
std::optional<PositionTemplate> readTemplate(TextFiles& files, const std::string& path);

// Replaces the file only once the new one is complete, header first, cells written by the
// journal's rules; raises FileError.
void writeTemplate(TextFiles& files, const std::string& path, const PositionTemplate& positions);

} // namespace jurix
