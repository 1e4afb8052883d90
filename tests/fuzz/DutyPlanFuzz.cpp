// Feeds arbitrary bytes to the duty plan as the plan kept beside a list, edited by hand or cut
// short by a crash: parsed, laid onto the usual template and a small list as the plan window
// opens it, then written and read again. A file may be refused with DutyPlanRefused, never with
// anything else. Each line read keeps the file's rules; the plans laid hold every position of
// the template for the lanes the file names, a judge exactly where the position is not open.
// The plans written are read back line for line as dutyPlanTable has them, on as many lanes, and
// laid again they are the same plans: a window opened twice shows the same plan.
#include "FuzzCheck.h"
#include "FuzzMemoryFiles.h"

#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanRefused.h"
#include "report/ReportTable.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jurix;

const std::string PlanPath = dutyPlanPathFor("liste.csv");
constexpr std::u16string_view ShownName = u"liste.csv.einsatzplan.csv";

// Cells: Familienname, Vorname, Verein, Lizenz-Nr, Vereins-ID, Qualifikationen, MWD.
const std::vector<JudgeFields> List = {
    {u"Adam", u"Ida", u"SV Blautal", u"KR-1", u"4711", u"WKR ST", u"W"},
    {u"Berg", u"Tom", u"SV Blautal", u"", u"4711", u"WKR", u"M"},
    {u"Çelik", u"Mia", u"TSV Nord", u"", u"", u"SCH", u"W"},
};

bool isTrimmed(std::u16string_view text) {
    return trim(text) == text;
}

void checkLine(const KeptLine& line) {
    JURIX_FUZZ_CHECK(line.line >= 2);
    JURIX_FUZZ_CHECK(line.session >= 1 && line.session <= 9999);
    JURIX_FUZZ_CHECK(line.number >= 1 && line.number <= 99);
    JURIX_FUZZ_CHECK(!line.position.empty() && isTrimmed(line.position));
    if (line.kind == AssignmentKind::Open) {
        JURIX_FUZZ_CHECK(line.judge == JudgeFields{});
    } else {
        JURIX_FUZZ_CHECK(!line.judge.familienname.empty() || !line.judge.vorname.empty());
    }
}

void checkPlans(const std::vector<SessionPlan>& plans, const std::vector<PlanPosition>& positions) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const SessionPlan& plan = plans[i];
        JURIX_FUZZ_CHECK(i == 0 || plans[i - 1].session < plan.session);
        JURIX_FUZZ_CHECK(plan.assignments.size() == positions.size());
        for (std::size_t p = 0; p < positions.size(); ++p) {
            const Assignment& assignment = plan.assignments[p];
            JURIX_FUZZ_CHECK(assignment.position == positions[p]);
            JURIX_FUZZ_CHECK(assignment.judge.has_value() ==
                             (assignment.kind != AssignmentKind::Open));
        }
    }
}

// The cells a kept line reads from the file, as the table wrote them.
void checkReadBack(const std::vector<KeptLine>& lines, const ReportTable& table) {
    JURIX_FUZZ_CHECK(lines.size() == table.rows.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const KeptLine& line = lines[i];
        const std::vector<std::u16string>& row = table.rows[i];
        JURIX_FUZZ_CHECK(row.size() == 9);
        JURIX_FUZZ_CHECK(numberText(line.session) == row[0] && line.position == row[1] &&
                         numberText(line.number) == row[2]);
        JURIX_FUZZ_CHECK(line.judge.familienname == row[3] && line.judge.vorname == row[4] &&
                         line.judge.verein == row[5] && line.judge.vereinsId == row[6] &&
                         line.judge.lizenzNr == row[7]);
        JURIX_FUZZ_CHECK(kindName(line.kind) == row[8]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<KeptLine> lines;
    try {
        lines =
            parseDutyPlan(std::string_view(reinterpret_cast<const char*>(data), size), ShownName);
    } catch (const DutyPlanRefused& refused) {
        JURIX_FUZZ_CHECK(refused.what()[0] != '\0');
        return 0;
    }
    for (const KeptLine& line : lines) {
        checkLine(line);
    }
    const PositionTemplate positions = defaultTemplate();
    const int lanes = keptLanes(lines, positions).value_or(DefaultLanes);
    JURIX_FUZZ_CHECK(lanes >= MinLanes && lanes <= MaxLanes);
    const KeptSessions kept = keptSessions(lines, positions, lanes, List, ShownName);
    checkPlans(kept.plans, sessionPositions(positions, lanes));

    fuzz::MemoryFiles files;
    writeDutyPlan(files, PlanPath, kept.plans);
    std::vector<KeptLine> again;
    try {
        again = readDutyPlan(files, PlanPath);
    } catch (const DutyPlanRefused&) {
        JURIX_FUZZ_CHECK(false);
    }
    checkReadBack(again, dutyPlanTable(kept.plans));
    JURIX_FUZZ_CHECK(keptLanes(again, positions).value_or(DefaultLanes) == lanes);
    const KeptSessions keptAgain = keptSessions(again, positions, lanes, List, ShownName);
    JURIX_FUZZ_CHECK(keptAgain.plans == kept.plans);
    return 0;
}
