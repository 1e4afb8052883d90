// Feeds arbitrary bytes to the duty plan as the template of positions kept beside a list,
// edited by hand or cut short by a crash. A file may be refused with DutyPlanRefused, never
// with anything else. A template read has a position at least, each named once, with counts in
// their bounds and a known role; the window's table of its cells gives it back unchanged, and
// written and read again it is the same template.
#include "FuzzCheck.h"
#include "FuzzMemoryFiles.h"

#include "dutyplan/DutyPlanRefused.h"
#include "dutyplan/PositionTemplate.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jurix;

const std::string TemplatePath = templatePathFor("liste.csv");

void checkTemplate(const PositionTemplate& positions) {
    JURIX_FUZZ_CHECK(!positions.empty());
    std::set<std::u16string> names;
    for (const TemplateRow& row : positions) {
        JURIX_FUZZ_CHECK(!row.position.empty() && trim(row.position) == row.position);
        JURIX_FUZZ_CHECK(names.insert(row.position).second);
        JURIX_FUZZ_CHECK(row.count >= 0 && row.count <= 99);
        JURIX_FUZZ_CHECK(row.perLane >= 0 && row.perLane <= 9);
        JURIX_FUZZ_CHECK(!row.lenexRole.empty());
    }
}

// The rows as the window's table shows them for editing.
std::vector<std::vector<std::u16string>> cellsOf(const PositionTemplate& positions) {
    std::vector<std::vector<std::u16string>> cells;
    for (const TemplateRow& row : positions) {
        cells.push_back({row.position, numberText(row.count), numberText(row.perLane),
                         std::u16string(qualificationName(row.qualification)), row.lenexRole});
    }
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PositionTemplate positions;
    try {
        positions = parseTemplate(std::string_view(reinterpret_cast<const char*>(data), size),
                                  u"liste.csv.einsatzplan-vorlage.csv");
    } catch (const DutyPlanRefused& refused) {
        JURIX_FUZZ_CHECK(refused.what()[0] != '\0');
        return 0;
    }
    checkTemplate(positions);
    const TemplateReading edited = templateOfCells(cellsOf(positions));
    JURIX_FUZZ_CHECK(edited.problem.empty() && edited.rows == positions);

    fuzz::MemoryFiles files;
    writeTemplate(files, TemplatePath, positions);
    std::optional<PositionTemplate> again;
    try {
        again = readTemplate(files, TemplatePath);
    } catch (const DutyPlanRefused&) {
        JURIX_FUZZ_CHECK(false);
    }
    JURIX_FUZZ_CHECK(again == positions);
    return 0;
}
