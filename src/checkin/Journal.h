#pragma once

#include "JudgeFields.h"
#include "judgefiles/MeetSession.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// How a check-in came about, or that it was taken back.
enum class CheckInWay { Scan, Hand, Admitted, TakenBack };

// The way as the journal writes it: "Scan", "Hand", "Aufgenommen", "Zurückgenommen".
std::u16string_view wayName(CheckInWay way);

// One line of a journal: a check-in or its taking back.
struct JournalEntry {
    // ISO 8601 with the offset from UTC: "2026-12-17T09:15:02+01:00".
    std::string time;
    MeetSession session;
    JudgeFields judge;
    CheckInWay way = CheckInWay::Scan;
    // What arrived from the scanner (empty for a check-in by hand).
    std::u16string arrived;

    bool operator==(const JournalEntry&) const = default;
};

// A session that was given another date or name after its first check-ins. The check-ins before
// the change keep the session as it was then; the journal says when it changed and from what.
struct SessionChange {
    std::string time;
    // Number, date and name from this line on (the journal keeps no start time).
    MeetSession session;
    // The session as it was, in words: "vorher: 17.12.2026 – Vormittag".
    std::u16string before;

    bool operator==(const SessionChange&) const = default;
};

// The journal beside a judge list: "liste.csv" keeps its check-ins in
// "liste.csv.anwesenheit.csv".
std::string journalPathFor(const std::string& listPath);

// What a journal file held. A line that could not be read is left out and named; so is a line
// that was not written whole (its check-in was answered "nicht gespeichert", or the program was
// ended while writing it), which never counts, whatever follows it.
struct JournalContents {
    std::vector<JournalEntry> entries;
    std::vector<SessionChange> sessionChanges;
    // 1-based line numbers of the file, the lines not written whole among them.
    std::vector<int> unreadableLines;
    // The lines a failed write left, marked as such by the writes after it.
    std::vector<int> tornLines;
    // The last line has no line end: cut off by a crash, or the file was saved without one.
    bool lastLineTorn = false;
};

// A journal the station must neither count from nor write to: not a regular file (a FIFO would
// hold the station up), columns other than the station's (a spreadsheet saved it), or lines
// mostly unreadable. Carries the German sentence the user reads (UTF-8), naming the file.
class JournalRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refuses, with JournalRefused, a journal that exists but is no regular file, before anything
// opens it. A folder is left to the opening, whose FileError says so.
void refuseUnlessRegularFile(const std::string& path);

// Reads a journal; a file that does not exist holds nothing. Raises FileError when the file
// exists but cannot be read, and JournalRefused when it is not a journal of this program.
JournalContents readJournal(const std::string& path);

// German words for the lines readJournal left out; empty when none.
std::u16string journalWarning(const JournalContents& contents, const std::string& path);

// Appends to a journal, never rewriting it: each entry is one line, on the disk (flushed and
// synced) when append returns. A new or empty file gets the header line first. A line that a
// failed append left behind, whole or cut off, is marked by the next append so that no reader
// ever counts it.
class JournalWriter {
public:
    // Appends the bytes and syncs them; FileError when they are not all on the disk.
    using Append = std::function<void(const std::string& path, std::string_view bytes)>;

    explicit JournalWriter(std::string path);
    JournalWriter(std::string path, Append append);
    // Raises FileError when the line is not on the disk (read-only, disk full): the check-in
    // then does not count.
    void append(const JournalEntry& entry);
    void append(const SessionChange& change);
    const std::string& path() const { return m_path; }

private:
    void appendLine(const std::string& line);

    std::string m_path;
    Append m_append;
    // The file has its header line; it never loses it.
    bool m_hasHeader = false;
    // The last append failed after its whole line had reached the file: the next append voids
    // that line.
    bool m_voidLastLine = false;
};

// The current local time in the journal's form, and its clock time "HH:MM:SS" and "HH:MM".
std::string journalTimeNow();
std::u16string clockTime(const std::string& journalTime);
std::u16string clockMinutes(const std::string& journalTime);

} // namespace jurix
