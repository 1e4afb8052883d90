/*
 * Keeps the state behind the duty-plan window: template, lane count, judge list, check-ins, meet
 * entries, the chosen session, every kept plan, and the current session's plan and candidates
 * derived from them. Every change to the plans goes through keep, which writes the whole file
 * before replacing m_plans, so a failed write leaves the model's plans as they were. open reads
 * the kept files; when that fails, m_unreadable blocks every later write until a successful open.
 * Each setter recomputes the derived m_current, m_candidates and m_presentKeys it affects, then
 * notifies listeners.
 */
#include "dutyplan/DutyPlanModel.h"

#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanRefused.h"
#include "dutyplan/KnownSessions.h"
#include "dutyplan/Proposal.h"
#include "dutyplan/SessionPositions.h"

#include "checkin/Attendance.h"
#include "checkin/JudgeMatching.h"
#include "report/StoredRows.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"
#include "table/JudgeIdentity.h"

#include <algorithm>

namespace jurix {
namespace {

constexpr std::u16string_view Lacks =
    u"%1 hat die Qualifikation %2 nicht, die die Position %3 braucht.";
constexpr std::u16string_view Gone =
    u"Abschnitt %1: Die Position \"%2\" entfällt; %3 ist dort nicht mehr eingeteilt.";
constexpr std::u16string_view NotOverwritten =
    u"Der Einsatzplan oder seine Vorlage neben der Liste ließ sich nicht lesen und wird darum "
    u"nicht überschrieben. Bitte die Datei richten und den Einsatzplan neu öffnen.";

// As the check-in's name search: at least two characters, and not so long that it is no name.
constexpr std::size_t ShortestSearch = 2;
// candidatesFor ignores a search outside these lengths and lists every qualified candidate
// instead.
constexpr std::size_t LongestSearch = 60;

void sortBySession(std::vector<SessionPlan>& plans) {
    std::sort(plans.begin(), plans.end(),
              [](const SessionPlan& a, const SessionPlan& b) { return a.session < b.session; });
}

// Both name orders in one key, as people say names.
std::u16string searchKey(const JudgeFields& judge) {
    // With both name orders in one key, a search typed as "family first" or as "first family"
    // finds the same judge.
    return nameKey(judge.familienname + u' ' + judge.vorname + u'|' + judge.vorname + u' ' +
                   judge.familienname);
}

} // namespace

DutyPlanModel::DutyPlanModel(TextFiles& files, std::string listPath)
    : m_files(files), m_listPath(std::move(listPath)), m_template(defaultTemplate()) {
    // Starts with all positions open for the default template and the initial session, before any
    // file is read.
    m_current = openPlan(m_session.number, positions());
}

void DutyPlanModel::open(const JudgeTable& list) {
    std::optional<PositionTemplate> kept;
    std::vector<KeptLine> lines;
    const std::string planPath = dutyPlanPathFor(m_listPath);
    // Both reads happen before anything is assigned, so a failure leaves the template, plans and
    // list untouched.
    try {
        kept = readTemplate(m_files, templatePathFor(m_listPath));
        lines = readDutyPlan(m_files, planPath);
    } catch (...) {
        // What could not be read must not be overwritten by what the model holds.
        m_unreadable = true;
        throw;
    }
    // A successful open clears the flag, so fixing the file and opening again lifts the block on
    // writing.
    m_unreadable = false;
    PositionTemplate positions = kept ? std::move(*kept) : defaultTemplate();
    const int lanes = keptLanes(lines, positions).value_or(DefaultLanes);
    std::vector<JudgeFields> judges = listJudges(list);
    KeptSessions sessions = keptSessions(lines, positions, lanes, judges, shownNameOf(planPath));
    // State is replaced only after every step above has succeeded.
    m_template = std::move(positions);
    m_lanes = lanes;
    m_list = std::move(judges);
    m_plans = std::move(sessions.plans);
    m_warnings = std::move(sessions.warnings);
    refreshCurrent();
    refreshCandidates();
    notify();
}

void DutyPlanModel::setList(const JudgeTable& list) {
    // Only the candidates follow the new list; judges already in plans keep the fields they had.
    m_list = listJudges(list);
    refreshCandidates();
    notify();
}

void DutyPlanModel::setCheckIns(std::span<const JournalEntry> entries) {
    m_present = presentJudges(entries);
    // Reset first, so an empty journal leaves no last check-in session behind.
    m_lastCheckInSession.reset();
    if (!entries.empty()) {
        m_lastCheckInSession = entries.back().session.number;
    }
    refreshCandidates();
    notify();
}

void DutyPlanModel::readJournalBesideList() {
    const std::string path = journalPathFor(m_listPath);
    const JournalContents journal = readJournal(path);
    // Earlier warnings are dropped; only the journal's own warning, if any, is shown.
    m_warnings.clear();
    if (std::u16string warning = journalWarning(journal, path); !warning.empty()) {
        m_warnings.push_back(std::move(warning));
    }
    setCheckIns(journal.entries);
}

void DutyPlanModel::setMeetEntries(std::optional<MeetEntries> entries) {
    // Reset first, so passing no entries also clears the swimmers.
    m_swimmers = SessionSwimmers();
    m_entries = std::move(entries);
    if (m_entries) {
        m_swimmers = SessionSwimmers(*m_entries, m_session.number);
    }
    notify();
}

void DutyPlanModel::setSession(const MeetSession& session) {
    m_session = session;
    if (m_entries) {
        m_swimmers = SessionSwimmers(*m_entries, m_session.number);
    }
    refreshCurrent();
    refreshCandidates();
    notify();
}

void DutyPlanModel::setLanes(int lanes) {
    // An out-of-range request is clamped. When it equals the current count, nothing is written and
    // no listener is notified.
    lanes = std::clamp(lanes, MinLanes, MaxLanes);
    if (lanes == m_lanes) {
        return;
    }
    std::vector<std::u16string> warnings;
    std::vector<SessionPlan> plans = relaid(sessionPositions(m_template, lanes), warnings);
    // m_lanes changes only after keep succeeds; if the write throws, the old count stays with the
    // old plans.
    keep(std::move(plans));
    m_lanes = lanes;
    refreshCurrent();
    m_warnings = std::move(warnings);
    notify();
}

void DutyPlanModel::setTemplate(PositionTemplate positions) {
    // Checked before writeTemplate, so an unreadable plan also stops the template file from being
    // replaced.
    refuseWhenUnreadable();
    std::vector<std::u16string> warnings;
    std::vector<SessionPlan> plans = relaid(sessionPositions(positions, m_lanes), warnings);
    writeTemplate(m_files, templatePathFor(m_listPath), positions);
    keep(std::move(plans));
    m_template = std::move(positions);
    refreshCurrent();
    m_warnings = std::move(warnings);
    notify();
}

std::u16string DutyPlanModel::assign(std::size_t position, const JudgeFields& judge) {
    // at() throws for a bad index before any check or change, and a missing qualification refuses
    // before the plan is touched.
    const PlanPosition& place = m_current.assignments.at(position).position;
    if (!holdsQualification(judge, place.qualification)) {
        throw DutyPlanRefused(toUtf8(filledIn(
            Lacks, {judgeText(judge), qualificationName(place.qualification), place.label})));
    }
    std::u16string warning;
    if (const MeetSwimmer* swimmer = m_swimmers.find(judge)) {
        warning = swimmerPlacedByHand(judge, *swimmer, m_session.number, place.label);
    }
    changeCurrent([&](SessionPlan& plan) {
        // A judge may sit only once per session: any position he already holds is opened. This
        // includes the target itself, which is then filled again just below.
        for (Assignment& other : plan.assignments) {
            if (other.judge && sameJudge(*other.judge, judge)) {
                other.judge.reset();
                other.kind = AssignmentKind::Open;
            }
        }
        Assignment& assignment = plan.assignments[position];
        assignment.judge = judge;
        assignment.kind = AssignmentKind::ByHand;
    });
    // Replaces the warnings with only the swimmer warning, if any, so stale warnings vanish.
    m_warnings.clear();
    if (!warning.empty()) {
        m_warnings.push_back(warning);
    }
    notify();
    return warning;
}

void DutyPlanModel::clear(std::size_t position) {
    // The at() call only checks the index; the change itself works on a copy through
    // changeCurrent.
    static_cast<void>(m_current.assignments.at(position));
    changeCurrent([&](SessionPlan& plan) {
        plan.assignments[position].judge.reset();
        plan.assignments[position].kind = AssignmentKind::Open;
    });
    m_warnings.clear();
    notify();
}

void DutyPlanModel::setFixed(std::size_t position, bool fixed) {
    // An open position has nothing to fix, so it is left alone and no listener is notified.
    if (!m_current.assignments.at(position).judge) {
        return;
    }
    changeCurrent([&](SessionPlan& plan) {
        plan.assignments[position].kind = fixed ? AssignmentKind::ByHand : AssignmentKind::Proposed;
    });
    m_warnings.clear();
    notify();
}

void DutyPlanModel::propose() {
    std::vector<std::u16string> warnings;
    // The proposal fills the current session's plan using the candidates, the other plans and the
    // swimmers; its warnings replace the old ones.
    changeCurrent([&](SessionPlan& plan) {
        warnings = jurix::propose(plan, m_candidates, m_plans, m_swimmers);
    });
    m_warnings = std::move(warnings);
    notify();
}

std::vector<MeetSession> DutyPlanModel::knownSessions() const {
    // The current session is passed as a span of one, so it is known even before anything is
    // planned for it.
    return jurix::knownSessions(std::span(&m_session, 1), m_present,
                                m_entries ? &*m_entries : nullptr, m_plans);
}

MeetSession DutyPlanModel::knownSession(int number) const {
    for (const MeetSession& session : knownSessions()) {
        if (session.number == number) {
            return session;
        }
    }
    // An unknown number yields a session carrying only that number, with the other fields empty.
    return {number, {}, {}, {}};
}

bool DutyPlanModel::isCheckedIn(const JudgeFields& judge) const {
    return m_presentKeys.contains(judgeKey(judge));
}

bool DutyPlanModel::swims(const JudgeFields& judge) const {
    return m_swimmers.find(judge) != nullptr;
}

std::vector<Candidate> DutyPlanModel::candidatesFor(std::size_t position,
                                                    std::u16string_view search) const {
    const Qualification needed = m_current.assignments.at(position).position.qualification;
    const std::u16string_view wanted = trim(search);
    // With a trimmed search of one character, or more than 60, `searching` is false and only the
    // qualification filters.
    const bool searching = wanted.size() >= ShortestSearch && wanted.size() <= LongestSearch;
    const std::u16string key = searching ? nameKey(wanted) : std::u16string();
    std::vector<Candidate> found;
    for (const Candidate& candidate : m_candidates) {
        if (holdsQualification(candidate.judge, needed) &&
            (!searching || searchKey(candidate.judge).find(key) != std::u16string::npos)) {
            found.push_back(candidate);
        }
    }
    return found;
}

std::u16string DutyPlanModel::openPositionsText(int session) const {
    // planFor gives an all-open plan for an unplanned session, so its positions all count as open.
    return jurix::openPositionsText(planFor(session));
}

std::optional<std::u16string> DutyPlanModel::positionOf(const JudgeFields& judge,
                                                        int session) const {
    return jurix::positionOf(planFor(session), judge);
}

int DutyPlanModel::subscribe(Listener listener) {
    return m_notice.subscribe(std::move(listener));
}

void DutyPlanModel::unsubscribe(int id) {
    m_notice.unsubscribe(id);
}

// Const: it returns the plans as they would be and leaves m_plans for keep to replace. Each judge
// whose position disappears becomes a "Gone" warning.
std::vector<SessionPlan> DutyPlanModel::relaid(const std::vector<PlanPosition>& positions,
                                               std::vector<std::u16string>& warnings) const {
    std::vector<SessionPlan> plans;
    for (const SessionPlan& plan : m_plans) {
        std::vector<Assignment> lost;
        plans.push_back(relaidPlan(plan, positions, lost));
        for (const Assignment& gone : lost) {
            warnings.push_back(filledIn(
                Gone, {numberText(plan.session), gone.position.label, judgeText(*gone.judge)}));
        }
    }
    return plans;
}

std::vector<PlanPosition> DutyPlanModel::positions() const {
    return sessionPositions(m_template, m_lanes);
}

SessionPlan DutyPlanModel::planFor(int session) const {
    const auto kept = std::find_if(m_plans.begin(), m_plans.end(), [&](const SessionPlan& plan) {
        return plan.session == session;
    });
    // Returns a copy; an unplanned session gets every position open for the current template and
    // lanes.
    return kept != m_plans.end() ? *kept : openPlan(session, positions());
}

void DutyPlanModel::refuseWhenUnreadable() const {
    if (m_unreadable) {
        throw DutyPlanRefused(toUtf8(NotOverwritten));
    }
}

// Plans are sorted before writing, so the file lists sessions in ascending order. m_plans changes
// only after the write succeeds.
void DutyPlanModel::keep(std::vector<SessionPlan> plans) {
    refuseWhenUnreadable();
    sortBySession(plans);
    writeDutyPlan(m_files, dutyPlanPathFor(m_listPath), plans);
    m_plans = std::move(plans);
    refreshCurrent();
}

template <typename Change> void DutyPlanModel::changeCurrent(Change change) {
    // Changes a copy of the current plan, then replaces or appends that session in a copy of all
    // plans. A write that throws in keep leaves both m_current and m_plans unchanged.
    SessionPlan plan = m_current;
    change(plan);
    std::vector<SessionPlan> plans = m_plans;
    const auto kept = std::find_if(plans.begin(), plans.end(),
                                   [&](const SessionPlan& p) { return p.session == plan.session; });
    if (kept != plans.end()) {
        *kept = std::move(plan);
    } else {
        plans.push_back(std::move(plan));
    }
    keep(std::move(plans));
}

void DutyPlanModel::refreshCurrent() {
    m_current = planFor(m_session.number);
}

void DutyPlanModel::refreshCandidates() {
    // Candidates and present keys both depend on m_session.number, so every session change must
    // call this.
    m_candidates = sessionCandidates(m_list, m_present, m_session.number);
    // Both the list's and the label's form of a judge count, should they differ.
    m_presentKeys.clear();
    // Keys of the check-ins' own form of each judge for the chosen session.
    for (const Presence& presence : m_present) {
        if (presence.session.number == m_session.number) {
            m_presentKeys.insert(judgeKey(presence.judge));
        }
    }
    for (const Candidate& candidate : m_candidates) {
        if (candidate.checkedIn) {
            m_presentKeys.insert(judgeKey(candidate.judge));
        }
    }
}

void DutyPlanModel::notify() {
    m_notice.notify();
}

} // namespace jurix
