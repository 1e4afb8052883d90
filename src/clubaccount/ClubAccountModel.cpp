/*
 * Keeps the judges-owed account for a window: it reads the settings and counted entries stored
 * beside the judge list, takes the check-in window's session and journal, and builds account lines
 * and reports from them through clubAccount and accountReport. Every settings edit builds a
 * changed copy and passes it to change, which checks the rule, takes it, notifies and then writes
 * the file. Exceptions from reading and writing are caught and handed back as user messages in
 * Problems instead of being thrown on. Listeners are told after each operation, refused ones
 * included, so a window always redraws from the model.
 */
#include "clubaccount/ClubAccountModel.h"

#include "clubaccount/AccountSettingsFile.h"

#include "shared/FileError.h"
#include "shared/Utf8.h"

#include <algorithm>

namespace jurix {

namespace {

// Any exception becomes the user's text by way of messageForUser, decoded from UTF-8 into the
// model's UTF-16 strings.
std::u16string problemOf(const std::exception& error) {
    return decodeUtf8(messageForUser(error));
}

} // namespace

ClubAccountModel::ClubAccountModel(TextFiles& files, std::string listPath)
    : m_files(files), m_listPath(std::move(listPath)) {}

// Both files are read even when one fails, each failure adding one problem; a failed read leaves
// the settings or entries held before. Old warnings are cleared first so that a reload does not
// repeat them.
ClubAccountModel::Problems ClubAccountModel::load() {
    Problems problems;
    m_loadWarnings.clear();
    try {
        const LoadedAccountSettings read =
            readAccountSettings(m_files, accountSettingsPathFor(m_listPath));
        m_settings = read.settings;
        if (!read.warning.empty()) {
            m_loadWarnings.push_back(read.warning);
        }
    } catch (const std::exception& error) {
        problems.push_back(problemOf(error));
    }
    try {
        LoadedMeetEntries read = loadMeetEntries(m_files, meetEntriesPathFor(m_listPath));
        m_entries = std::move(read.entries);
        if (!read.warning.empty()) {
            m_loadWarnings.push_back(read.warning);
        }
    } catch (const std::exception& error) {
        problems.push_back(problemOf(error));
    }
    // Sent even when both reads failed, so a window shows what is left.
    notify();
    return problems;
}

void ClubAccountModel::setCheckIns(std::optional<MeetSession> session,
                                   std::span<const JournalEntry> entries) {
    m_session = std::move(session);
    // The presences are rebuilt whole from the journal on each call, not added to those held
    // before.
    m_present = presentJudges(entries);
    notify();
}

ClubAccountModel::Problems ClubAccountModel::openEntries(const std::vector<std::string>& paths) {
    try {
        // The entries counted before stay until the new files are read whole.
        m_entries = readMeetEntries(m_files, paths);
    } catch (const std::exception& error) {
        // Leaving here keeps the entries and warnings held before and sends no notice.
        return {problemOf(error)};
    }
    // The new entries replace what the kept file could not give.
    m_loadWarnings.clear();
    // Listeners see the new entries before the save, so the account is shown even when writing
    // then fails; that failure is the only problem returned.
    notify();
    try {
        saveMeetEntries(m_files, meetEntriesPathFor(m_listPath), *m_entries);
    } catch (const std::exception& error) {
        return {problemOf(error)};
    }
    return {};
}

// Sorted before the check, so a step typed out of order takes its place instead of being refused.
ClubAccountModel::Problems ClubAccountModel::setSteps(std::vector<OwedStep> steps) {
    AccountSettings changed = m_settings;
    changed.rule.steps = sortedSteps(std::move(steps));
    return change(changed);
}

// The new step follows the current last one: after {91, 4} it is {92, 5}.
ClubAccountModel::Problems ClubAccountModel::addStep() {
    AccountSettings changed = m_settings;
    changed.rule.steps.push_back(nextStep(m_settings.rule));
    return change(changed);
}

ClubAccountModel::Problems ClubAccountModel::removeStep(std::optional<std::size_t> selected) {
    const std::optional<std::size_t> removed = stepToRemove(m_settings.rule, selected);
    // With no step there is nothing to take away, and no notice is sent.
    if (!removed) {
        return {};
    }
    AccountSettings changed = m_settings;
    changed.rule.steps.erase(changed.rule.steps.begin() + static_cast<std::ptrdiff_t>(*removed));
    return change(changed);
}

// The box reads as an exemption while the settings keep whether foreign clubs owe, hence the
// negation.
ClubAccountModel::Problems ClubAccountModel::setForeignClubsExempt(bool exempt) {
    AccountSettings changed = m_settings;
    changed.foreignClubsOwe = !exempt;
    return change(changed);
}

// 12.5 euros become 1250 cents; no amount gives no fine.
ClubAccountModel::Problems ClubAccountModel::setFine(double euros) {
    AccountSettings changed = m_settings;
    changed.fineCentsPerMissing = fineCentsOf(euros);
    return change(changed);
}

// The common end of every edit. A rule ruleProblem refuses leaves the settings alone, and an
// unchanged copy skips the write; both still notify, so a window that shows the user's edit draws
// the settings in force again.
ClubAccountModel::Problems ClubAccountModel::change(const AccountSettings& changed) {
    if (std::optional<std::u16string> problem = ruleProblem(changed.rule)) {
        notify();
        return {std::move(*problem)};
    }
    if (changed == m_settings) {
        notify();
        return {};
    }
    // Taken also when the file cannot be written: the account shows what the user set, and he
    // is told that it is not kept.
    m_settings = changed;
    notify();
    try {
        writeAccountSettings(m_files, accountSettingsPathFor(m_listPath), m_settings);
    } catch (const std::exception& error) {
        return {problemOf(error)};
    }
    return {};
}

// Load warnings first, then those of the counted entries.
std::vector<std::u16string> ClubAccountModel::warnings() const {
    std::vector<std::u16string> warnings = m_loadWarnings;
    if (m_entries) {
        warnings.insert(warnings.end(), m_entries->warnings.begin(), m_entries->warnings.end());
    }
    return warnings;
}

std::optional<MeetSession> ClubAccountModel::session() const {
    if (!m_session) {
        return std::nullopt;
    }
    // The check-in window may know only the session's number; the entries name its date,
    // time and name.
    if (m_entries) {
        const auto known = std::find_if(
            m_entries->sessions.begin(), m_entries->sessions.end(),
            [&](const MeetSession& session) { return session.number == m_session->number; });
        if (known != m_entries->sessions.end()) {
            return *known;
        }
    }
    return m_session;
}

std::vector<ClubAccountLine> ClubAccountModel::lines() const {
    // Without a session no lines are shown rather than every session's; only report falls back to
    // the whole meet.
    if (!m_entries || !m_session) {
        return {};
    }
    return clubAccount(*m_entries, m_present, m_settings, m_session->number);
}

std::optional<int> ClubAccountModel::reportedSession(bool allSessions) const {
    // Asked for all sessions, or with none chosen, the report covers the whole meet.
    if (allSessions || !m_session) {
        return std::nullopt;
    }
    return m_session->number;
}

std::optional<Report> ClubAccountModel::report(bool allSessions) const {
    // A report needs only entries; the session may be missing.
    if (!m_entries) {
        return std::nullopt;
    }
    const std::optional<int> session = reportedSession(allSessions);
    const std::vector<ClubAccountLine> lines =
        clubAccount(*m_entries, m_present, m_settings, session);
    return accountReport(*m_entries, lines, m_settings, session);
}

// The returned id is what unsubscribe takes.
int ClubAccountModel::subscribe(Listener listener) {
    return m_notice.subscribe(std::move(listener));
}

void ClubAccountModel::unsubscribe(int id) {
    m_notice.unsubscribe(id);
}

void ClubAccountModel::notify() {
    m_notice.notify();
}

} // namespace jurix
