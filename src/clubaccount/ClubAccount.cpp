/*
 * Works out, for each club and session, how many judges the club owed, promised and brought, and
 * turns that into report tables. clubAccount matches present judges to the meet's clubs through
 * ClubFinder, counts them per club and session, and builds one line per club and session with
 * starts, taking the owed number from the OwedRule; lines come back sorted by session, then club.
 * accountReport needs that grouping: it cuts the lines into one table per session, each ending in
 * a sum row, adds the meet's total, and appends notes describing the rule, the foreign clubs and
 * the fine. The step helpers check, describe, sort, propose and pick rows of the rule; the fine
 * helpers convert euros and cents and write amounts the German way.
 */
#include "ClubAccount.h"

#include "checkin/SessionTitle.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "table/JudgeIdentity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <unordered_map>

namespace jurix {

namespace {

constexpr std::u16string_view Title = u"Kampfrichtergestellung";
constexpr std::u16string_view TitleMeet = u" – ";
constexpr std::u16string_view TitleSession = u", ";

// The CSV is one flat table, so it carries the session as a column; the printed report names the
// session in each table's title instead.
const std::vector<std::u16string> CsvColumns = {u"Abschnitt", u"Verein", u"Vereins-ID",
                                                u"Starts",    u"Soll",   u"Zugesagt",
                                                u"Anwesend",  u"Fehlend"};
const std::vector<std::u16string> ReportColumns = {u"Verein",   u"Vereins-ID", u"Starts", u"Soll",
                                                   u"Zugesagt", u"Anwesend",   u"Fehlend"};
constexpr std::u16string_view FineColumn = u"Strafe";
constexpr std::u16string_view TotalCaption = u"Summe";
constexpr std::u16string_view MeetTotalCaption = u"Summe aller Abschnitte";

constexpr std::u16string_view RuleNote =
    u"Kampfrichter je Verein und Abschnitt (Soll) nach der Zahl der Starts: %1.";
constexpr std::u16string_view ForeignOweNone =
    u"Gastvereine aus dem Ausland stellen keine Kampfrichter.";
constexpr std::u16string_view ForeignOweAlike =
    u"Gastvereine aus dem Ausland stellen Kampfrichter wie die anderen Vereine.";
constexpr std::u16string_view FineNote = u"Strafe je fehlendem Kampfrichter: %1.";

// "bis 15 Starts: 0, 16–60 Starts: 2, 61 Starts: 3, ab 62 Starts: 4 Kampfrichter"
constexpr std::u16string_view RuleEmpty = u"keine Kampfrichter";
constexpr std::u16string_view RuleSteps = u"%1 Kampfrichter";
constexpr std::u16string_view RuleStepUpTo = u"bis %1 Starts: %2";
constexpr std::u16string_view RuleStepOne = u"%1 Starts: %2";
constexpr std::u16string_view RuleStepRange = u"%1–%2 Starts: %3";
constexpr std::u16string_view RuleStepFrom = u"ab %1 Starts: %2";
constexpr std::u16string_view RuleSeparator = u", ";

constexpr std::u16string_view ProblemNoSteps = u"Die Tabelle der Kampfrichter nennt keine Zeile.";
constexpr std::u16string_view ProblemStarts =
    u"Die Zahl der Starts muss in jeder Zeile zwischen 1 und 100000 liegen und von Zeile zu "
    u"Zeile steigen.";
constexpr std::u16string_view ProblemJudges =
    u"Die Zahl der Kampfrichter muss in jeder Zeile zwischen 0 und 99 liegen.";
constexpr std::u16string_view ProblemFalling =
    u"Mit mehr Starts darf ein Verein nicht weniger Kampfrichter stellen müssen: %1 verlangt "
    u"weniger als %2.";
// A row as the window shows it, counted from 1.
constexpr std::u16string_view ProblemStep = u"Zeile %1 (ab %2 Starts %3 Kampfrichter)";

constexpr std::u16string_view EuroSign = u" €";
constexpr int CentsPerEuro = 100;

// Indexes are counted from 0, the window's rows from 1: index 2 is shown as "Zeile 3".
std::u16string stepText(std::size_t index, const OwedStep& step) {
    return filledIn(ProblemStep, {numberText(static_cast<long long>(index + 1)),
                                  numberText(step.fromStarts), numberText(step.judges)});
}

// Finds a judge's club among the meet's clubs.
class ClubFinder {
public:
    // Keeps a reference to `clubs`, which must outlive the finder. Keys are normalised by nameKey
    // and blank ones are skipped; for a repeated code the first club keeps it, while every club of
    // a name is listed.
    explicit ClubFinder(const std::vector<MeetClub>& clubs) : m_clubs(clubs) {
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            if (const std::u16string code = nameKey(clubs[i].code); !code.empty()) {
                m_byCode.try_emplace(code, i);
            }
            if (const std::u16string name = nameKey(clubs[i].name); !name.empty()) {
                m_byName[name].push_back(i);
            }
        }
    }

    // A judge's club ID wins over the name. Without an ID match, a club of the judge's name is
    // taken only if the judge gives no ID or the club has none: a judge with ID "X" from a club
    // named like one with code "Y" stays unmatched.
    std::optional<std::size_t> find(const JudgeFields& judge) const {
        const std::u16string id = nameKey(judge.vereinsId);
        if (!id.empty()) {
            if (const auto byCode = m_byCode.find(id); byCode != m_byCode.end()) {
                return byCode->second;
            }
        }
        const auto byName = m_byName.find(nameKey(judge.verein));
        if (byName == m_byName.end()) {
            return std::nullopt;
        }
        // Two IDs that differ are two clubs, whatever their names: clubs of one name in two
        // towns stay apart.
        for (const std::size_t index : byName->second) {
            if (id.empty() || trim(m_clubs[index].code).empty()) {
                return index;
            }
        }
        return std::nullopt;
    }

private:
    const std::vector<MeetClub>& m_clubs;
    std::unordered_map<std::u16string, std::size_t> m_byCode;
    std::unordered_map<std::u16string, std::vector<std::size_t>> m_byName;
};

// Returns a pointer into `entries.sessions`, valid while it is unchanged; callers build a session
// holding just the number when it is unknown.
const MeetSession* findSession(const MeetEntries& entries, int number) {
    const auto found =
        std::find_if(entries.sessions.begin(), entries.sessions.end(),
                     [number](const MeetSession& session) { return session.number == number; });
    return found == entries.sessions.end() ? nullptr : &*found;
}

// The meet's name is left out when empty; with a session the title ends in that session's title.
std::u16string reportTitle(const MeetEntries& entries, std::optional<int> session) {
    std::u16string title(Title);
    if (!entries.meetName.empty()) {
        title += TitleMeet;
        title += entries.meetName;
    }
    if (!session) {
        return title;
    }
    const MeetSession* known = findSession(entries, *session);
    return title + std::u16string(TitleSession) +
           sessionTitle(known != nullptr ? *known : MeetSession{*session, {}, {}, {}});
}

// Builds the printed report's tables: the columns after the club's name and ID are the same in
// a club's row and in a row of totals.
class ReportRows {
public:
    explicit ReportRows(const AccountSettings& settings) : m_settings(settings) {}

    // Example: the seven report columns give number columns 2 to 6, and with a fine set the extra
    // column makes it 2 to 7.
    ReportTable table(std::u16string title) const {
        ReportTable table;
        table.title = std::move(title);
        table.columns = ReportColumns;
        if (m_settings.fineCentsPerMissing) {
            table.columns.emplace_back(FineColumn);
        }
        // Everything after the club's name and ID is a count or an amount.
        for (std::size_t column = 2; column < table.columns.size(); ++column) {
            table.numberColumns.push_back(column);
        }
        return table;
    }

    // A club's row goes through one-line totals so that club rows and sum rows share row() and
    // stay alike.
    void addClub(const ClubAccountLine& line, ReportTable& table) const {
        AccountTotals counts;
        counts.add(line);
        table.rows.push_back(row(clubCaption(line, m_settings), line.clubId, counts));
    }

    void addTotals(std::u16string_view caption, const AccountTotals& totals,
                   ReportTable& table) const {
        // The index is taken before the push, so it is the index of the sum row being added.
        table.sumRows.push_back(table.rows.size());
        table.rows.push_back(row(std::u16string(caption), {}, totals));
    }

private:
    // Cells follow ReportColumns; the fine cell is added under the same condition as the fine
    // column, so rows match the column count.
    std::vector<std::u16string> row(std::u16string name, std::u16string id,
                                    const AccountTotals& counts) const {
        std::vector<std::u16string> cells{std::move(name),
                                          std::move(id),
                                          numberText(counts.starts),
                                          numberText(counts.owed),
                                          numberText(counts.promised),
                                          numberText(counts.present),
                                          numberText(counts.missing)};
        if (const std::optional<long long> fine = fineFor(counts.missing, m_settings)) {
            cells.push_back(euroText(*fine));
        }
        return cells;
    }

    const AccountSettings& m_settings;
};

} // namespace

// Takes the step with the largest start count not above `starts`, whatever the steps' order. With
// steps from 16 (2 judges) and from 61 (3), 40 starts owe 2, 10 starts owe 0 as no step applies,
// and 0 or fewer starts always owe 0.
int OwedRule::owedFor(int starts) const {
    int judges = 0;
    int reached = 0;
    for (const OwedStep& step : steps) {
        if (step.fromStarts <= starts && step.fromStarts > reached) {
            reached = step.fromStarts;
            judges = step.judges;
        }
    }
    return starts > 0 ? judges : 0;
}

// Start counts must rise strictly within 1 to MaxStepStarts, judges lie within 0 to MaxStepJudges;
// only a rule passing both is then checked for falling judge counts, whose message names both
// rows.
std::optional<std::u16string> ruleProblem(const OwedRule& rule) {
    if (rule.steps.empty()) {
        return std::u16string(ProblemNoSteps);
    }
    int previous = 0;
    for (const OwedStep& step : rule.steps) {
        if (step.fromStarts <= previous || step.fromStarts > MaxStepStarts) {
            return std::u16string(ProblemStarts);
        }
        if (step.judges < 0 || step.judges > MaxStepJudges) {
            return std::u16string(ProblemJudges);
        }
        previous = step.fromStarts;
    }
    // A club that enters more would owe fewer judges: a mistyped row, which would fine the
    // wrong clubs.
    for (std::size_t i = 1; i < rule.steps.size(); ++i) {
        if (rule.steps[i].judges < rule.steps[i - 1].judges) {
            return filledIn(ProblemFalling,
                            {stepText(i, rule.steps[i]), stepText(i - 1, rule.steps[i - 1])});
        }
    }
    return std::nullopt;
}

// Works on a sorted copy. A rule whose first step starts above 1 gets a leading "bis" part with 0
// judges; each step then runs to one below the next step's start, shown as one number when that
// range has a single value, and the last step is open ended.
std::u16string ruleText(const OwedRule& rule) {
    const std::vector<OwedStep> steps = sortedSteps(rule.steps);
    if (steps.empty()) {
        return std::u16string(RuleEmpty);
    }
    std::u16string text;
    const auto add = [&text](std::u16string_view sentence,
                             std::initializer_list<std::u16string_view> values) {
        if (!text.empty()) {
            text += RuleSeparator;
        }
        text += filledIn(sentence, values);
    };
    if (steps.front().fromStarts > 1) {
        add(RuleStepUpTo, {numberText(steps.front().fromStarts - 1), numberText(0)});
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::u16string from = numberText(steps[i].fromStarts);
        const std::u16string judges = numberText(steps[i].judges);
        if (i + 1 == steps.size()) {
            add(RuleStepFrom, {from, judges});
            continue;
        }
        const int to = steps[i + 1].fromStarts - 1;
        if (to == steps[i].fromStarts) {
            add(RuleStepOne, {from, judges});
        } else {
            add(RuleStepRange, {from, numberText(to), judges});
        }
    }
    return filledIn(RuleSteps, {text});
}

// Stable, so steps with the same start count keep their order.
std::vector<OwedStep> sortedSteps(std::vector<OwedStep> steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const OwedStep& a, const OwedStep& b) {
        return a.fromStarts < b.fromStarts;
    });
    return steps;
}

// Proposes a row after the last row in the list, not the largest: after a last row from 62 starts
// with 4 judges comes 63 with 5, the judges capped at MaxStepJudges. An empty rule starts at 1
// start, 1 judge.
OwedStep nextStep(const OwedRule& rule) {
    if (rule.steps.empty()) {
        return {1, 1};
    }
    const OwedStep& last = rule.steps.back();
    return {last.fromStarts + 1, std::min(last.judges + 1, MaxStepJudges)};
}

// The selected row when it exists, otherwise the last row; nothing only when the rule has no rows.
std::optional<std::size_t> stepToRemove(const OwedRule& rule, std::optional<std::size_t> selected) {
    if (rule.steps.empty()) {
        return std::nullopt;
    }
    return selected && *selected < rule.steps.size() ? *selected : rule.steps.size() - 1;
}

std::optional<int> fineCentsOf(double euros) {
    // Rounded and capped as a double: a whole number of cents in a long overflows on Windows,
    // where a long has 32 bits, long before an amount typed by mistake is absurd.
    const double cents = std::round(euros * CentsPerEuro);
    // Zero, negative amounts and NaN all fail this test and mean no fine.
    if (!(cents > 0)) {
        return std::nullopt;
    }
    return cents >= MaxFineCents ? MaxFineCents : static_cast<int>(cents);
}

// No fine reads as 0 euros.
double fineEurosOf(const AccountSettings& settings) {
    return static_cast<double>(settings.fineCentsPerMissing.value_or(0)) / CentsPerEuro;
}

// A club is foreign only when both nations are known and differ after nameKey; a blank nation on
// either side counts as domestic.
bool isForeignClub(const MeetClub& club, std::u16string_view meetNation) {
    const std::u16string nation = nameKey(club.nation);
    const std::u16string meet = nameKey(meetNation);
    return !nation.empty() && !meet.empty() && nation != meet;
}

// Present judges who match no club are not counted. Lines come only from the starts counts: a club
// without starts in a session gets no line, even if its judges came.
std::vector<ClubAccountLine> clubAccount(const MeetEntries& entries,
                                         std::span<const Presence> present,
                                         const AccountSettings& settings,
                                         std::optional<int> session) {
    const ClubFinder finder(entries.clubs);
    std::map<std::pair<std::size_t, int>, int> presentCounts;
    for (const Presence& presence : present) {
        if (session && presence.session.number != *session) {
            continue;
        }
        if (const std::optional<std::size_t> club = finder.find(presence.judge)) {
            ++presentCounts[{*club, presence.session.number}];
        }
    }
    std::vector<ClubAccountLine> lines;
    for (const auto& [key, starts] : entries.starts) {
        const auto& [clubIndex, sessionNumber] = key;
        if (starts <= 0 || (session && sessionNumber != *session) ||
            clubIndex >= entries.clubs.size()) {
            continue;
        }
        const MeetClub& club = entries.clubs[clubIndex];
        ClubAccountLine line;
        line.session = sessionNumber;
        line.clubName = club.name;
        line.clubId = club.code;
        line.nation = club.nation;
        line.starts = starts;
        line.foreign = isForeignClub(club, entries.meetNation);
        // Foreign clubs owe nothing unless the settings say they owe like the others.
        line.owed = line.foreign && !settings.foreignClubsOwe ? 0 : settings.rule.owedFor(starts);
        if (const auto promised = entries.promisedJudges.find(key);
            promised != entries.promisedJudges.end()) {
            line.promised = promised->second;
        }
        if (const auto counted = presentCounts.find(key); counted != presentCounts.end()) {
            line.present = counted->second;
        }
        // Judges beyond what is owed do not offset other lines, and promised judges do not lower
        // the missing count.
        line.missing = std::max(0, line.owed - line.present);
        lines.push_back(std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        if (a.session != b.session) {
            return a.session < b.session;
        }
        return clubLess(a.clubName, a.clubId, b.clubName, b.clubId);
    });
    return lines;
}

// The nation is shown in brackets only for clubs the foreign rule exempts, so the reader sees why
// their owed count is 0.
std::u16string clubCaption(const ClubAccountLine& line, const AccountSettings& settings) {
    if (line.foreign && !settings.foreignClubsOwe) {
        return line.clubName + u" (" + line.nation + u")";
    }
    return line.clubName;
}

void AccountTotals::add(const ClubAccountLine& line) {
    starts += line.starts;
    owed += line.owed;
    promised += line.promised;
    present += line.present;
    missing += line.missing;
}

AccountTotals totalsOf(std::span<const ClubAccountLine> lines) {
    AccountTotals totals;
    for (const ClubAccountLine& line : lines) {
        totals.add(line);
    }
    return totals;
}

// Multiplies in long long so that many missing judges times a large fine cannot overflow an int.
std::optional<long long> fineFor(int missing, const AccountSettings& settings) {
    if (!settings.fineCentsPerMissing) {
        return std::nullopt;
    }
    return static_cast<long long>(missing) * *settings.fineCentsPerMissing;
}

// One row per line with no sum rows and no fine column.
ReportTable accountCsvTable(std::span<const ClubAccountLine> lines) {
    ReportTable table;
    table.title = std::u16string(Title);
    table.columns = CsvColumns;
    for (const ClubAccountLine& line : lines) {
        table.rows.push_back({numberText(line.session), line.clubName, line.clubId,
                              numberText(line.starts), numberText(line.owed),
                              numberText(line.promised), numberText(line.present),
                              numberText(line.missing)});
    }
    return table;
}

Report accountReport(const MeetEntries& entries, std::span<const ClubAccountLine> lines,
                     const AccountSettings& settings, std::optional<int> session) {
    Report report;
    report.title = reportTitle(entries, session);
    report.csv = accountCsvTable(lines);
    const ReportRows rows(settings);
    AccountTotals meetTotals;
    // The whole meet: each session under its own heading with its sum, then the sum of all.
    for (std::size_t start = 0; start < lines.size();) {
        const int sessionNumber = lines[start].session;
        const MeetSession* known = findSession(entries, sessionNumber);
        // With one session chosen the table has no title, as the report's title already names that
        // session.
        ReportTable& table = report.tables.emplace_back(rows.table(
            session ? std::u16string()
                    : sessionTitle(known != nullptr ? *known
                                                    : MeetSession{sessionNumber, {}, {}, {}})));
        AccountTotals sessionTotals;
        for (; start < lines.size() && lines[start].session == sessionNumber; ++start) {
            rows.addClub(lines[start], table);
            sessionTotals.add(lines[start]);
            meetTotals.add(lines[start]);
        }
        rows.addTotals(TotalCaption, sessionTotals, table);
    }
    // The whole meet ends in a table holding only the total; a single session with no lines still
    // gets one table with a zero sum row.
    if (!session) {
        rows.addTotals(MeetTotalCaption, meetTotals,
                       report.tables.emplace_back(rows.table(std::u16string())));
    } else if (report.tables.empty()) {
        rows.addTotals(TotalCaption, meetTotals, report.tables.emplace_back(rows.table({})));
    }

    report.notes.push_back(filledIn(RuleNote, {ruleText(settings.rule)}));
    report.notes.emplace_back(settings.foreignClubsOwe ? ForeignOweAlike : ForeignOweNone);
    if (settings.fineCentsPerMissing) {
        report.notes.push_back(filledIn(FineNote, {euroText(*settings.fineCentsPerMissing)}));
    }
    return report;
}

// Example: 237500 cents gives 2375 euros and 0 cents; a point goes before each digit with a
// multiple of three digits after it, giving "2.375", then ",00 €". Cents below 10 get a leading
// zero: 5 cents are "0,05 €".
std::u16string euroText(long long cents) {
    if (cents < 0) {
        return u"-" + euroText(-cents);
    }
    const long long rest = cents % 100;
    // Thousands set apart by points, as German amounts are written: "2.375,00 €".
    const std::u16string euros = numberText(cents / 100);
    std::u16string text;
    for (std::size_t i = 0; i < euros.size(); ++i) {
        if (i > 0 && (euros.size() - i) % 3 == 0) {
            text += u'.';
        }
        text += euros[i];
    }
    text += u",";
    if (rest < 10) {
        text += u"0";
    }
    return text + numberText(rest) + std::u16string(EuroSign);
}

} // namespace jurix
