#pragma once

#include "dutyplan/PositionTemplate.h"

#include "checkin/Attendance.h"
#include "table/JudgeTable.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace jurix {

// A judge who may be given a position in a session.
struct Candidate {
    JudgeFields judge;
    // His row in the list; 0 for a judge checked in who is not in it.
    int listRow = 0;
    bool checkedIn = false;

    bool operator==(const Candidate&) const = default;
};

// The list's judges by row: element i is row i + 1; a row without a name is an empty entry.
std::vector<JudgeFields> listJudges(const JudgeTable& table);

// Finds a judge in the list: by licence number and club ID, else by names and club, as the
// check-in's reports tell judges apart. Keeps a view of `list`, which must outlive it.
class JudgeLookup {
public:
    explicit JudgeLookup(std::span<const JudgeFields> list);

    // The judge's row, or 0 when the list lacks him.
    int rowOf(const JudgeFields& judge) const;

private:
    std::unordered_map<std::u16string, int> m_byKey;
    std::unordered_map<std::u16string, int> m_byName;
};

// The judges of a session: those checked in for it (takings back applied), in the list's order,
// those not in the list after them by the time they came, each with the list's fields where the
// list has him. Before anybody is checked in for the session, every judge of the list.
std::vector<Candidate> sessionCandidates(std::span<const JudgeFields> list,
                                         std::span<const Presence> present, int session);

// Whether the judge's qualifications ("WKR ST") hold what the position needs.
bool holdsQualification(const JudgeFields& judge, Qualification needed);

} // namespace jurix
