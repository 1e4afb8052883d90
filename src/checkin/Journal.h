#pragma once

#include "JudgeFields.h"
#include "judgefiles/MeetSession.h"

#include <string>
#include <vector>

namespace jurix {

// How a check-in came about, or that it was taken back.
enum class CheckInWay { Scan, Hand, Aufgenommen, Zurueckgenommen };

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

// The journal beside a judge list: "liste.csv" keeps its check-ins in
// "liste.csv.anwesenheit.csv".
std::string journalPathFor(const std::string& listPath);

// What a journal file held. A line that could not be read (the last one torn by a crash)
// is left out and named.
struct JournalContents {
    std::vector<JournalEntry> entries;
    // 1-based line numbers of the file.
    std::vector<int> unreadableLines;
    bool lastLineTorn = false;
};

// Reads a journal; a file that does not exist holds nothing. Raises FileError when the file
// exists but cannot be read.
JournalContents readJournal(const std::string& path);

// German words for the lines readJournal left out; empty when none.
std::u16string journalWarning(const JournalContents& contents, const std::string& path);

// Appends to a journal, never rewriting it: each entry is one line, on the disk (flushed and
// synced) when append returns. A new or empty file gets the header line first.
class JournalWriter {
public:
    explicit JournalWriter(std::string path);
    // Raises FileError when the line is not on the disk (read-only, disk full): the check-in
    // then does not count.
    void append(const JournalEntry& entry);
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The current local time in the journal's form, and its clock time "HH:MM:SS" and "HH:MM".
std::string journalTimeNow();
std::u16string clockTime(const std::string& journalTime);
std::u16string clockMinutes(const std::string& journalTime);

} // namespace jurix
