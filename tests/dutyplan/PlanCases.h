#pragma once

#include "dutyplan/Candidates.h"
#include "dutyplan/SessionPlan.h"
#include "dutyplan/SessionPositions.h"

#include "checkin/Journal.h"
#include "shared/Utf8.h"

#include <string>
#include <vector>

// Judges, candidates and plans of the duty plan's tests, written as briefly as the cases need.
namespace jurix::test {

// A judge of club "SV Blautal" (ID 4711) unless said otherwise, with the qualifications as the
// label lists them.
inline JudgeFields judge(std::u16string family, std::u16string given, std::u16string qualifications,
                         std::u16string club = u"SV Blautal", std::u16string clubId = u"4711",
                         std::u16string licence = {}) {
    return {std::move(family),
            std::move(given),
            std::move(club),
            std::move(licence),
            std::move(clubId),
            std::move(qualifications),
            u"M"};
}

inline std::vector<Candidate> candidatesOf(const std::vector<JudgeFields>& judges) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < judges.size(); ++i) {
        candidates.push_back({judges[i], static_cast<int>(i) + 1, false});
    }
    return candidates;
}

// "Starter: Berg, Tom (Vorschlag)", "Zeitnehmer Bahn 1: offen", one per position.
inline std::vector<std::string> linesOf(const SessionPlan& plan) {
    std::vector<std::string> lines;
    for (const Assignment& assignment : plan.assignments) {
        std::string line = toUtf8(assignment.position.label) + ": ";
        if (assignment.judge) {
            line += toUtf8(judgeName(*assignment.judge)) + " (" +
                    toUtf8(kindName(assignment.kind)) + ")";
        } else {
            line += "offen";
        }
        lines.push_back(line);
    }
    return lines;
}

inline JournalEntry checkIn(const JudgeFields& who, int session, const char* time,
                            CheckInWay way = CheckInWay::Hand) {
    return {time, MeetSession{session, u"07.06.2025", u"09:00", u"Vormittag"}, who, way, {}};
}

} // namespace jurix::test
