/*
 * Stores and restores two small row files kept beside a judge list: the account's settings (the
 * judge steps, whether foreign guest clubs owe judges, the fine per missing judge) and the entries
 * counted from the meet's files. A file is read only when its first row equals the expected header
 * exactly. Settings rows go through settingsOf, which accepts only the known keys and then checks
 * the rule with ruleProblem; entries rows go through EntriesRows, which checks each row's cells
 * and keeps running totals. On any failure the settings fall back to the defaults and the entries
 * to nothing, each with a German warning naming the file. The writers emit rows in the order the
 * readers need: clubs before the counts that refer to them by position.
 */
#include "AccountSettingsFile.h"

#include "report/StoredRows.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <climits>
#include <map>

namespace jurix {

namespace {

constexpr std::string_view SettingsSuffix = ".gestellung.csv";
constexpr std::string_view EntriesSuffix = ".meldungen.csv";

// The first line names what the file holds, so that no other file is taken for it.
const StoredRow SettingsHeader = {u"Gestellung", u"Wert", u"Wert"};
constexpr std::u16string_view StepKey = u"Kampfrichter ab Starts";
constexpr std::u16string_view ForeignKey = u"Gastvereine aus dem Ausland stellen Kampfrichter";
constexpr std::u16string_view FineKey = u"Strafe je fehlendem Kampfrichter in Cent";
constexpr std::u16string_view Yes = u"ja";
constexpr std::u16string_view No = u"nein";

const StoredRow EntriesHeader = {u"Meldungen", u"Wert", u"Wert", u"Wert", u"Wert"};
constexpr std::u16string_view MeetKey = u"Veranstaltung";
constexpr std::u16string_view SessionKey = u"Abschnitt";
constexpr std::u16string_view ClubKey = u"Verein";
constexpr std::u16string_view StartsKey = u"Starts";
constexpr std::u16string_view PromisedKey = u"Zugesagt";
constexpr std::u16string_view WarningKey = u"Warnung";

// Numbers of up to nine digits, as the meet's files may write them.
constexpr int MaxStored = INT_MAX;

constexpr std::u16string_view SettingsWarning =
    u"Die Einstellungen der Kampfrichtergestellung in \"%1\" konnten nicht gelesen werden; es "
    u"gelten die Vorgaben.";
constexpr std::u16string_view EntriesWarning =
    u"Die gezählten Meldungen in \"%1\" konnten nicht gelesen werden; bitte die Meldedateien "
    u"neu öffnen.";

// The path is decoded from UTF-8 and filled in for "%1" of the sentence.
std::u16string fileWarning(std::u16string_view sentence, const std::string& path) {
    return filledIn(sentence, {decodeUtf8(path)});
}

// A broken or empty file fails here just as a file with another header does, so callers treat all
// three as unreadable.
bool hasHeader(const StoredRows& stored, const StoredRow& header) {
    return !stored.broken && !stored.rows.empty() && stored.rows.front() == header;
}

// The settings a file's rows name; nothing when a row is not one of them or the rule is wrong,
// and then what is wrong with the rule in `ruleFault`.
std::optional<AccountSettings> settingsOf(const std::vector<StoredRow>& rows,
                                          std::u16string& ruleFault) {
    // Clears whatever steps the default settings carry, so the file's step rows form the whole
    // rule; a file without any step row then fails ruleProblem with the "no row" sentence.
    AccountSettings settings;
    settings.rule.steps.clear();
    bool foreignRead = false;
    bool fineRead = false;
    // Starts at 1 to skip the header, which hasHeader has already checked.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const StoredRow& row = rows[i];
        // Step rows may repeat, each adding one step in file order; whether they rise is checked
        // only afterwards by ruleProblem.
        if (row.size() == 3 && row[0] == StepKey) {
            const std::optional<int> from = storedNumber(row[1], MaxStepStarts);
            const std::optional<int> judges = storedNumber(row[2], MaxStepJudges);
            if (!from || !judges) {
                return std::nullopt;
            }
            settings.rule.steps.push_back({*from, *judges});
        } else if (row.size() == 2 && row[0] == ForeignKey && !foreignRead &&
                   (row[1] == Yes || row[1] == No)) {
            // Reached only for the first foreign row holding "ja" or "nein"; a repeated row or any
            // other value falls through to the last branch and rejects the whole file.
            settings.foreignClubsOwe = row[1] == Yes;
            foreignRead = true;
        } else if (row.size() == 2 && row[0] == FineKey && !fineRead) {
            // An empty cell leaves the fine as the default settings have it, matching
            // writeAccountSettings, which writes an empty cell when no fine is set.
            if (!row[1].empty()) {
                settings.fineCentsPerMissing = storedNumber(row[1], MaxFineCents);
                if (!settings.fineCentsPerMissing) {
                    return std::nullopt;
                }
            }
            fineRead = true;
        } else {
            return std::nullopt;
        }
    }
    // Each of the two single rows must appear once, so a file cut short before them is rejected.
    if (!foreignRead || !fineRead) {
        return std::nullopt;
    }
    // Only a rule fault fills `ruleFault`; the caller appends that sentence to its warning, while
    // other failures leave it empty.
    if (std::optional<std::u16string> problem = ruleProblem(settings.rule)) {
        ruleFault = std::move(*problem);
        return std::nullopt;
    }
    return settings;
}

// Reads the entries file's rows into a meet, checking each row's cells as it goes.
class EntriesRows {
public:
    // Row 0 is the header; the first rejected row rejects the file. The meet is moved out, so each
    // instance reads one file.
    std::optional<MeetEntries> read(const std::vector<StoredRow>& rows) {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (!readRow(rows[i])) {
                return std::nullopt;
            }
        }
        return std::move(m_meet);
    }

private:
    bool readRow(const StoredRow& row) {
        // An empty row gives an empty key, which matches no key and so rejects the file.
        const std::u16string_view key = row.empty() ? std::u16string_view() : row[0];
        // A second meet row overwrites the first.
        if (key == MeetKey && row.size() == 3) {
            m_meet.meetName = row[1];
            m_meet.meetNation = row[2];
            return true;
        }
        if (key == SessionKey && row.size() == 5) {
            const std::optional<int> number = storedNumber(row[1], MaxStored);
            if (number) {
                m_meet.sessions.push_back(MeetSession{*number, row[2], row[3], row[4]});
            }
            return number.has_value();
        }
        if (key == ClubKey && row.size() == 4) {
            m_meet.clubs.push_back(MeetClub{row[1], row[2], row[3]});
            return true;
        }
        if ((key == StartsKey || key == PromisedKey) && row.size() == 4) {
            const std::optional<int> club = storedNumber(row[1], MaxStored);
            const std::optional<int> session = storedNumber(row[2], MaxStored);
            const std::optional<int> count = storedNumber(row[3], MaxStored);
            // Clubs are numbered from 1 and named before their counts.
            if (!club || !session || !count || *club < 1 ||
                static_cast<std::size_t>(*club) > m_meet.clubs.size()) {
                return false;
            }
            // The account adds the counts of all clubs and sessions up: counts beyond what that
            // sum holds come from no meet's files, and would turn the totals negative.
            long long& total = key == StartsKey ? m_startsTotal : m_promisedTotal;
            total += *count;
            // Each count is at most INT_MAX and the totals are long long, so the addition cannot
            // overflow before this check.
            if (total > MaxStored) {
                return false;
            }
            auto& counts = key == StartsKey ? m_meet.starts : m_meet.promisedJudges;
            // A second row for the same club and session is rejected: try_emplace leaves the first
            // count and reports false.
            return counts.try_emplace({static_cast<std::size_t>(*club - 1), *session}, *count)
                .second;
        }
        if (key == WarningKey && row.size() == 2) {
            m_meet.warnings.push_back(row[1]);
            return true;
        }
        return false;
    }

    MeetEntries m_meet;
    // Starts and promised judges are summed apart, each against its own bound.
    long long m_startsTotal = 0;
    long long m_promisedTotal = 0;
};

// Club indexes are written back counted from 1, the form readRow expects; the map's order puts the
// rows by club, then by session.
void appendCounts(std::u16string_view key, const std::map<std::pair<std::size_t, int>, int>& counts,
                  std::vector<StoredRow>& rows) {
    for (const auto& [clubAndSession, count] : counts) {
        rows.push_back({std::u16string(key), numberText(static_cast<int>(clubAndSession.first + 1)),
                        numberText(clubAndSession.second), numberText(count)});
    }
}

} // namespace

std::string accountSettingsPathFor(const std::string& listPath) {
    return listPath + std::string(SettingsSuffix);
}

// A missing file gives the default-constructed result: default settings and no warning.
LoadedAccountSettings readAccountSettings(TextFiles& files, const std::string& path) {
    const StoredRows stored = readStoredRows(files, path);
    if (!stored.exists) {
        return {};
    }
    std::optional<AccountSettings> settings;
    std::u16string ruleFault;
    // With a wrong header settingsOf is never called, so `ruleFault` stays empty and the warning
    // has no rule sentence.
    if (hasHeader(stored, SettingsHeader)) {
        settings = settingsOf(stored.rows, ruleFault);
    }
    if (!settings) {
        std::u16string warning = fileWarning(SettingsWarning, path);
        // The rule's own sentence names the rows, so that the user knows what to set again.
        if (!ruleFault.empty()) {
            warning += u' ';
            warning += ruleFault;
        }
        // Defaults replace everything the file held, including the rows that could be read.
        return {AccountSettings{}, std::move(warning)};
    }
    return {std::move(*settings), {}};
}

void writeAccountSettings(TextFiles& files, const std::string& path,
                          const AccountSettings& settings) {
    std::vector<StoredRow> rows = {SettingsHeader};
    for (const OwedStep& step : settings.rule.steps) {
        rows.push_back(
            {std::u16string(StepKey), numberText(step.fromStarts), numberText(step.judges)});
    }
    rows.push_back(
        {std::u16string(ForeignKey), std::u16string(settings.foreignClubsOwe ? Yes : No)});
    // No fine is written as an empty cell, which settingsOf reads back as the default.
    rows.push_back({std::u16string(FineKey), settings.fineCentsPerMissing
                                                 ? numberText(*settings.fineCentsPerMissing)
                                                 : std::u16string()});
    writeStoredRows(files, path, rows);
}

std::string meetEntriesPathFor(const std::string& listPath) {
    return listPath + std::string(EntriesSuffix);
}

// Clubs are written before the counts because readRow accepts a count only for a club number
// already read.
void saveMeetEntries(TextFiles& files, const std::string& path, const MeetEntries& entries) {
    std::vector<StoredRow> rows = {EntriesHeader};
    rows.push_back({std::u16string(MeetKey), entries.meetName, entries.meetNation});
    for (const MeetSession& session : entries.sessions) {
        rows.push_back({std::u16string(SessionKey), numberText(session.number), session.date,
                        session.startTime, session.name});
    }
    for (const MeetClub& club : entries.clubs) {
        rows.push_back({std::u16string(ClubKey), club.name, club.code, club.nation});
    }
    appendCounts(StartsKey, entries.starts, rows);
    appendCounts(PromisedKey, entries.promisedJudges, rows);
    for (const std::u16string& warning : entries.warnings) {
        rows.push_back({std::u16string(WarningKey), warning});
    }
    writeStoredRows(files, path, rows);
}

// A file that exists but is broken or foreign gives no entries and a warning; a missing file gives
// neither.
LoadedMeetEntries loadMeetEntries(TextFiles& files, const std::string& path) {
    const StoredRows stored = readStoredRows(files, path);
    if (!stored.exists) {
        return {};
    }
    std::optional<MeetEntries> entries;
    if (hasHeader(stored, EntriesHeader)) {
        entries = EntriesRows().read(stored.rows);
    }
    if (!entries) {
        return {std::nullopt, fileWarning(EntriesWarning, path)};
    }
    return {std::move(entries), {}};
}

} // namespace jurix
