#pragma once

#include "checkin/Attendance.h"
#include "judgefiles/MeetEntries.h"
#include "report/ReportTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace jurix {

// One step of the table of judges owed: from this many starts on, a club owes this many.
struct OwedStep {
    int fromStarts = 1;
    int judges = 0;

    bool operator==(const OwedStep&) const = default;
};

// The judges a club owes in a session for its starts there, as a meet's invitation sets them.
// The default is the one most German meets print: 1–15 starts 1 judge, 16–60 2, 61–90 3, from
// 91 on 4.
struct OwedRule {
    std::vector<OwedStep> steps = {{1, 1}, {16, 2}, {61, 3}, {91, 4}};

    // The judges of the step with the most starts not above `starts`, in whatever order the
    // steps are; none without starts or below the first step.
    int owedFor(int starts) const;

    bool operator==(const OwedRule&) const = default;
};

// The highest start count and judge count a step may name.
inline constexpr int MaxStepStarts = 100000;
inline constexpr int MaxStepJudges = 99;

// What is wrong with the rule as a German sentence, or nothing: the steps must begin at 1 start
// or more, rise in their starts, name 0 to 99 judges, and never fewer than the step before.
std::optional<std::u16string> ruleProblem(const OwedRule& rule);

// The rule in German words, as the report prints it: "1–15 Starts: 1, 16–60 Starts: 2, …, ab 91
// Starts: 4 Kampfrichter".
std::u16string ruleText(const OwedRule& rule);

// How the judges a club owes are counted, kept beside the journal.
struct AccountSettings {
    OwedRule rule;
    // "Gastvereine aus dem Ausland stellen keine Kampfrichter" unticked.
    bool foreignClubsOwe = false;
    // The fine per missing judge, in cents; none when the meet charges none.
    std::optional<int> fineCentsPerMissing;

    bool operator==(const AccountSettings&) const = default;
};

// The highest fine per missing judge the settings take: 100,000.00 euros.
inline constexpr int MaxFineCents = 10000000;

// One club in one session: what it entered, owes, promised and brought.
struct ClubAccountLine {
    int session = 0;
    std::u16string clubName;
    std::u16string clubId;
    std::u16string nation;
    int starts = 0;
    int owed = 0;
    int promised = 0;
    int present = 0;
    // Owed less present, never below 0.
    int missing = 0;
    // Its nation differs from the meet's.
    bool foreign = false;

    bool operator==(const ClubAccountLine&) const = default;
};

// A club is foreign when it and the meet both name a nation and the two differ.
bool isForeignClub(const MeetClub& club, std::u16string_view meetNation);

// The account of every club with starts in the session (all sessions without one), ordered by
// session, then by club name. A judge present counts for the club whose ID his Vereins-ID is
// when both are given, else for the club of his Verein's name (trimmed, without letter case).
std::vector<ClubAccountLine> clubAccount(const MeetEntries& entries,
                                         std::span<const Presence> present,
                                         const AccountSettings& settings,
                                         std::optional<int> session);

// The account as the CSV file gives it: the header
// "Abschnitt;Verein;Vereins-ID;Starts;Soll;Zugesagt;Anwesend;Fehlend" and one row per line.
ReportTable accountCsvTable(std::span<const ClubAccountLine> lines);

// The account as the printed report shows it: titled "Kampfrichtergestellung – <meet>,
// Abschnitt N (date, name)" for one session, the totals in a last row (and one per session for
// the whole meet), foreign clubs named with their nation, the fine per club where the settings
// set one, and below the table the rule used. Its CSV file is accountCsvTable's.
Report accountReport(const MeetEntries& entries, std::span<const ClubAccountLine> lines,
                     const AccountSettings& settings, std::optional<int> session);

// An amount of cents as German text: "1250,00 €".
std::u16string euroText(long long cents);

} // namespace jurix
