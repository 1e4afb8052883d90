/*
 * Reads each named entry file whole and turns its DSV, Lenex or zipped Lenex bytes into an
 * EntryFile, then joins all files in the given order into one MeetEntries. EntriesJoin first
 * collects the event sessions and sessions of every Wettkampfdefinitionsliste, then walks the
 * files. Meet data comes from the first file that has it, clubs are merged by code or name, and
 * starts and promised judges add up under (club index, session number). Each oddity along the way
 * becomes a German warning naming the file, and finishSessions closes the join by giving every
 * counted session number its line.
 */
#include "judgefiles/MeetEntries.h"

#include "FileBytes.h"
#include "LxfArchive.h"
#include "MeetEntryReaders.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "shared/FilePath.h"
#include "shared/LetterCase.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"
#include "table/JudgeIdentity.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <set>
#include <unordered_map>

namespace jurix {
namespace {

constexpr char NoEntriesFile[] =
    "Die Datei ist weder eine DSV- noch eine Lenex-Datei und nennt daher keine Meldungen.";
// The file's name before the reader's sentence, so that the user knows which of the files.
constexpr char RefusedFile[] = "Datei \"%1\": %2";

// DSV files carry no nation of their own, so each one reports this; a Lenex file gives its MEET
// nation.
constexpr std::u16string_view DsvMeetNation = u"GER";

constexpr std::u16string_view UnknownEvents =
    u"Die Datei \"%1\" enthält Meldungen zu Wettkämpfen ohne bekannten Abschnitt; nicht "
    u"gezählt: %2.";
constexpr std::u16string_view WithoutSessions =
    u"Die Datei \"%1\" nennt keine Abschnitte (keine ABSCHNITT-Zeile), und es ist keine "
    u"Wettkampfdefinitionsliste geladen, die sie nennt.";
constexpr std::u16string_view WithoutClub =
    u"Die Datei \"%1\" nennt keinen Verein (keine VEREIN-Zeile); ihre Meldungen werden nicht "
    u"gezählt.";
constexpr std::u16string_view WithoutEntries =
    u"Die Datei \"%1\" ist eine Lenex-Datei ohne Meldungen und ohne Ergebnisse (keine ENTRY- "
    u"oder RESULT-Einträge); sie zählt keine Starts.";
constexpr std::u16string_view ResultList =
    u"Die Datei \"%1\" ist eine %2 und enthält keine Meldungen; sie wird übergangen.";
constexpr std::u16string_view TwoFiles =
    u"Der Verein \"%1\" hat Meldungen in zwei Dateien, \"%2\" und \"%3\"; beide werden gezählt.";
constexpr std::u16string_view TwoNames =
    u"Der Verein mit der Kennzahl %1 heißt in \"%2\" \"%3\" und in \"%4\" \"%5\"; er wird als ein "
    u"Verein gezählt.";

// shownName is kept beside the entries because every warning and refusal names the file by it.
struct ReadFile {
    std::u16string shownName;
    EntryFile entries;
};

EntryFile entriesOfBytes(const std::string& path, std::string_view bytes) {
    // A CSV file is refused with the same sentence as a file of unknown kind.
    switch (judgeFileKindOf(path, bytes)) {
    case JudgeFileKind::Csv:
        throw JudgeFileRefused(NoEntriesFile);
    case JudgeFileKind::Dsv:
        return readDsvEntries(bytes);
    case JudgeFileKind::Lenex:
        return readLenexEntries(bytes);
    case JudgeFileKind::LenexArchive:
        // The zipped Lenex file is unpacked first, and its .lef text is read like a plain Lenex
        // file.
        return readLenexEntries(unpackLenexArchive(bytes));
    }
    // Reached only for a kind value outside the enumerators; it throws rather than falling off the
    // end.
    throw JudgeFileRefused(NoEntriesFile);
}

// One file, whole: entries from a part of it would owe too few judges.
ReadFile readEntryFile(TextFiles& files, const std::string& path) {
    ReadFile file{shownNameOf(path), {}};
    try {
        InputBytes input = readInput(files, path);
        if (input.failure) {
            // The stored failure is rethrown here so that a JudgeFileRefused among them also gets
            // the file's name; other exceptions pass through unchanged.
            std::rethrow_exception(input.failure);
        }
        file.entries = entriesOfBytes(path, input.bytes);
    } catch (const JudgeFileRefused& refused) {
        // For example, a broken "a.dsv" yields "Datei \"a.dsv\": " followed by the reader's own
        // sentence.
        throw JudgeFileRefused(filledIn(RefusedFile, {toUtf8(file.shownName), refused.what()}));
    }
    return file;
}

// Joins the files one after the other into one meet.
class EntriesJoin {
public:
    explicit EntriesJoin(const std::vector<ReadFile>& files) : m_files(files) {
        for (const ReadFile& file : m_files) {
            if (file.entries.kind != EntryFileKind::DsvDefinitions) {
                continue;
            }
            m_definitionsLoaded = true;
            for (const auto& [event, session] : file.entries.eventSessions) {
                // try_emplace keeps the first definition list's session when two lists place the
                // same event.
                m_definedEvents.try_emplace(event, session);
            }
        }
    }

    MeetEntries join() {
        // The meet's own description of its sessions goes before the clubs' copies of it.
        for (const ReadFile& file : m_files) {
            if (file.entries.kind == EntryFileKind::DsvDefinitions) {
                // Definition sessions go in before any club file's, so finishSessions keeps their
                // names for a number.
                addSessions(file.entries.sessions);
            }
        }
        for (std::size_t i = 0; i < m_files.size(); ++i) {
            joinFile(i);
        }
        finishSessions();
        // The meet is moved out, so join may be called only once.
        return std::move(m_meet);
    }

private:
    void joinFile(std::size_t fileIndex) {
        const ReadFile& file = m_files[fileIndex];
        const EntryFile& entries = file.entries;
        if (entries.kind == EntryFileKind::DsvResults) {
            // A results list is only reported; none of its clubs, starts or sessions count.
            warn(ResultList, {file.shownName, decodeUtf8(entries.listName)});
            return;
        }
        if (m_meet.meetName.empty()) {
            m_meet.meetName = entries.meetName;
        }
        if (m_meet.meetNation.empty()) {
            m_meet.meetNation =
                entries.kind == EntryFileKind::Lenex ? entries.meetNation : DsvMeetNation;
        }
        if (m_meet.meetCity.empty()) {
            m_meet.meetCity = entries.meetCity;
        }
        if (entries.kind != EntryFileKind::DsvDefinitions) {
            // A definition list's sessions were already added at the start of join.
            addSessions(entries.sessions);
        }
        // Only a club's list without ABSCHNITT lines and without a loaded definition list is
        // warned about, since then no session can be found for its events beyond its own WETTKAMPF
        // lines.
        if (entries.kind == EntryFileKind::DsvEntries && entries.sessions.empty() &&
            !m_definitionsLoaded) {
            warn(WithoutSessions, {file.shownName});
        }
        if (entries.withoutClub) {
            warn(WithoutClub, {file.shownName});
        }
        if (entries.withoutEntries) {
            warn(WithoutEntries, {file.shownName});
        }
        std::size_t unknown = 0;
        for (const ClubInFile& club : entries.clubs) {
            const std::size_t index = joinClub(club.club, fileIndex);
            for (const auto& [event, starts] : club.startsByEvent) {
                if (const std::optional<int> session = sessionOfEvent(entries, event)) {
                    // For example, 5 starts of club index 0 in an event of session 2 raise
                    // starts[{0, 2}] by 5; the same club in another file adds to that sum.
                    m_meet.starts[{index, *session}] += starts;
                } else {
                    // Starts whose event has no session are summed per file for the single
                    // UnknownEvents warning.
                    unknown += static_cast<std::size_t>(starts);
                }
            }
            for (const auto& [session, judges] : club.judgesBySession) {
                // The size of each session's set of judge numbers is added, so counts from two
                // files of one club add up.
                m_meet.promisedJudges[{index, session}] += static_cast<int>(judges.size());
            }
            joinSwimmers(club, index, file);
        }
        if (unknown > 0) {
            warn(UnknownEvents, {file.shownName, numberText(static_cast<long long>(unknown))});
        }
    }

    void joinSwimmers(const ClubInFile& club, std::size_t index, const ReadFile& file) {
        for (const SwimmerInFile& swimmer : club.swimmers) {
            // A std::set gives the sorted, duplicate-free sessions that MeetSwimmer asks for.
            std::set<int> sessions;
            for (const std::u16string& event : swimmer.events) {
                if (const std::optional<int> session = sessionOfEvent(file.entries, event)) {
                    sessions.insert(*session);
                }
            }
            // A swimmer none of whose events has a known session is left out.
            if (!sessions.empty()) {
                m_meet.swimmers.push_back({swimmer.familyName,
                                           swimmer.givenName,
                                           index,
                                           {sessions.begin(), sessions.end()},
                                           file.shownName});
            }
        }
    }

    // The file's own event map is looked up first; only a DsvEntries file falls back to the
    // definition lists.
    std::optional<int> sessionOfEvent(const EntryFile& file, const std::u16string& event) const {
        const auto own = file.eventSessions.find(event);
        if (own != file.eventSessions.end()) {
            return own->second;
        }
        // Only a club's DSV list may leave its events to the meet's definitions.
        if (file.kind == EntryFileKind::DsvEntries) {
            const auto defined = m_definedEvents.find(event);
            if (defined != m_definedEvents.end()) {
                return defined->second;
            }
        }
        return std::nullopt;
    }

    // The club's index among the meet's clubs, added when it is new. Two IDs decide when both
    // are given, so that two clubs of one name in different towns stay apart; else the names.
    std::size_t joinClub(const MeetClub& club, std::size_t fileIndex) {
        const std::u16string code = nameKey(club.code);
        const std::u16string name = nameKey(club.name);
        std::optional<std::size_t> found;
        // With a code, the club is found by code, or by name among clubs that came without one.
        // Clubs that bear another code are never matched by name, so same-named clubs of different
        // codes stay apart.
        if (!code.empty()) {
            if (const auto byCode = m_byCode.find(code); byCode != m_byCode.end()) {
                found = byCode->second;
            } else if (const auto byName = m_byNameWithoutCode.find(name);
                       byName != m_byNameWithoutCode.end()) {
                found = byName->second;
            }
        } else if (const auto byName = m_byName.find(name); byName != m_byName.end()) {
            found = byName->second;
        }
        if (!found) {
            return addClub(club, code, name, fileIndex);
        }
        JoinedClub& joined = m_joined[*found];
        MeetClub& known = m_meet.clubs[*found];
        // The same code under another name joins the clubs but is reported.
        if (!code.empty() && nameKey(known.code) == code && nameKey(known.name) != name) {
            warnTwoNames(known, joined.firstFile, club, fileIndex);
        }
        // Files are joined in order, so this fires once for each later file the club appears in,
        // naming the first file it was seen in.
        if (joined.lastFile != fileIndex) {
            warn(TwoFiles,
                 {known.name, m_files[joined.firstFile].shownName, m_files[fileIndex].shownName});
            joined.lastFile = fileIndex;
        }
        // What the first file left out, a later one may give.
        if (known.code.empty() && !code.empty()) {
            known.code = club.code;
            m_byCode.try_emplace(code, *found);
            // Once coded, the club leaves the codeless name map, so a same-named club with a
            // different code no longer joins it.
            m_byNameWithoutCode.erase(name);
        }
        if (known.nation.empty()) {
            known.nation = club.nation;
        }
        return *found;
    }

    std::size_t addClub(const MeetClub& club, const std::u16string& code,
                        const std::u16string& name, std::size_t fileIndex) {
        // The new club's index is its position in m_meet.clubs, matched by m_joined.
        const std::size_t index = m_meet.clubs.size();
        m_meet.clubs.push_back(club);
        m_joined.push_back({fileIndex, fileIndex});
        if (!code.empty()) {
            m_byCode.try_emplace(code, index);
        } else {
            m_byNameWithoutCode.try_emplace(name, index);
        }
        // Every club is findable by name; try_emplace keeps the first club for a name.
        m_byName.try_emplace(name, index);
        return index;
    }

    void warnTwoNames(const MeetClub& known, std::size_t knownFile, const MeetClub& other,
                      std::size_t otherFile) {
        warn(TwoNames, {known.code, m_files[knownFile].shownName, known.name,
                        m_files[otherFile].shownName, other.name});
    }

    void addSessions(const std::vector<MeetSession>& sessions) {
        // Duplicate numbers are kept here and left for finishSessions.
        m_meet.sessions.insert(m_meet.sessions.end(), sessions.begin(), sessions.end());
    }

    // Each number once, the first named kept, sorted; a number that starts or judges name
    // without any file describing it still gets its line.
    void finishSessions() {
        std::vector<MeetSession>& sessions = m_meet.sessions;
        for (const auto* counts : {&m_meet.starts, &m_meet.promisedJudges}) {
            for (const auto& [key, count] : *counts) {
                // A number seen only in starts or promised judges gets a session with just that
                // number.
                sessions.push_back(MeetSession{key.second, {}, {}, {}});
            }
        }
        sortSessions(sessions);
    }

    void warn(std::u16string_view sentence, std::initializer_list<std::u16string_view> values) {
        m_meet.warnings.push_back(filledIn(sentence, values));
    }

    // Parallel to m_meet.clubs by index: firstFile names the file in messages, lastFile stops a
    // repeated TwoFiles warning within one file.
    struct JoinedClub {
        std::size_t firstFile;
        std::size_t lastFile;
    };

    // A reference: the files must outlive the join, as readMeetEntries ensures by keeping them in
    // scope.
    const std::vector<ReadFile>& m_files;
    bool m_definitionsLoaded = false;
    // Event number to session, from definition lists only, used for DsvEntries files whose own map
    // lacks the event.
    std::map<std::u16string, int> m_definedEvents;
    MeetEntries m_meet;
    std::vector<JoinedClub> m_joined;
    std::unordered_map<std::u16string, std::size_t> m_byCode;
    std::unordered_map<std::u16string, std::size_t> m_byName;
    std::unordered_map<std::u16string, std::size_t> m_byNameWithoutCode;
};

} // namespace

MeetEntries readMeetEntries(TextFiles& files, const std::vector<std::string>& paths) {
    std::vector<ReadFile> read;
    read.reserve(paths.size());
    // Every file is read before any is joined, so one refused or unreadable file stops the whole
    // read with no partial result.
    for (const std::string& path : paths) {
        read.push_back(readEntryFile(files, path));
    }
    return EntriesJoin(read).join();
}

} // namespace jurix
