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

// The steps by their starts, steps of equal starts in the order they had: a step edited or
// added at the end takes its place among the others.
std::vector<OwedStep> sortedSteps(std::vector<OwedStep> steps);

// The step a new row of the table starts as, for the user to change: one start and one judge
// above the last step (99 judges at most), or 1 start 1 judge when there is none.
OwedStep nextStep(const OwedRule& rule);

// The step a removal takes away: the selected one where a step is selected, else the last;
// none when the rule has no step.
std::optional<std::size_t> stepToRemove(const OwedRule& rule, std::optional<std::size_t> selected);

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
inline constexpr double MaxFineEuros = MaxFineCents / 100.0;

// The fine an amount in euros sets, in whole cents: none for no amount, which the meet then
// charges none.
std::optional<int> fineCentsOf(double euros);

// The fine as an amount in euros; 0 for none.
double fineEurosOf(const AccountSettings& settings);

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

// The club as the account names it: a foreign club that owes no judges followed by its nation,
// "Zwemclub De Dolfijn (NED)", which is why its Soll is 0.
std::u16string clubCaption(const ClubAccountLine& line, const AccountSettings& settings);

// What clubs' lines add up to.
struct AccountTotals {
    int starts = 0;
    int owed = 0;
    int promised = 0;
    int present = 0;
    int missing = 0;

    void add(const ClubAccountLine& line);
    bool operator==(const AccountTotals&) const = default;
};

AccountTotals totalsOf(std::span<const ClubAccountLine> lines);

// The fine for that many missing judges, in cents; none when the settings set no fine.
std::optional<long long> fineFor(int missing, const AccountSettings& settings);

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
// Abschnitt N (date, name)" for one session, the totals in a last row; for the whole meet a
// table per session under its title with its totals, and the meet's totals in a table of their
// own. Foreign clubs are named with their nation, the fine per club shown where the settings
// set one, and below the tables the rule used. Its CSV file is accountCsvTable's.
Report accountReport(const MeetEntries& entries, std::span<const ClubAccountLine> lines,
                     const AccountSettings& settings, std::optional<int> session);

// An amount of cents as German text, thousands set apart: "1.250,00 €".
std::u16string euroText(long long cents);

} // namespace jurix
