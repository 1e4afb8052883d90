/*
 * Reads the attendance journal kept beside a judge list, a CSV file to which each check-in and
 * session change is appended, and builds the German texts about lines it skipped or files it
 * refused. readJournal() first refuses special files, then JournalReader walks the bytes line by
 * line. The first line must be exactly the station's header, a line starting with the torn mark
 * takes back the record just before it, an unfinished last line is skipped, and every other line
 * becomes an entry, a session change or an unreadable line. After the last line the reader refuses
 * the whole file when more than half of its records are unreadable; otherwise journalWarning()
 * turns the collected line numbers into one message.
 */
#include "Journal.h"

#include "JournalFormat.h"
#include "JournalTime.h"

#include "platform/LocalTextFiles.h"
#include "report/CsvCell.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace jurix {

namespace {

using journal::Columns;

// Appended to the whole list path, extension included: "liste.csv" gives
// "liste.csv.anwesenheit.csv".
constexpr std::string_view JournalSuffix = ".anwesenheit.csv";

// The ways a check-in line may name; a session change is recognised by its own way text in
// readLine() and not through this list.
constexpr std::array<CheckInWay, 4> Ways = {CheckInWay::Scan, CheckInWay::Hand,
                                            CheckInWay::Admitted, CheckInWay::TakenBack};

// %1, %2 and so on are filled in by filledIn(); journalWarning() puts the skipped lines first,
// then the marked ones, then the torn last line, each later part on a new line.
constexpr std::u16string_view WarningSkipped =
    u"Im Anwesenheitsjournal %1 wurden Zeilen übergangen, die nicht gelesen werden konnten: "
    u"Zeile %2.";
constexpr std::u16string_view WarningTorn =
    u"\nDie letzte Zeile ist unvollständig, wohl weil das Programm beim Schreiben beendet "
    u"wurde. Diese Anmeldung zählt nicht.";
constexpr std::u16string_view WarningMarkedOne =
    u"\nZeile %1 wurde nicht vollständig gespeichert, weil das Schreiben scheiterte oder das "
    u"Programm dabei beendet wurde. Diese Anmeldung zählt nicht.";
constexpr std::u16string_view WarningMarkedMany =
    u"\nZeilen %1 wurden nicht vollständig gespeichert, weil das Schreiben scheiterte oder das "
    u"Programm dabei beendet wurde. Diese Anmeldungen zählen nicht.";

// %2 is one of the four kind texts below, picked in refuseUnlessRegularFile().
constexpr std::u16string_view RefusedNotAFile =
    u"Das Anwesenheitsjournal %1 ist keine gewöhnliche Datei, sondern %2. Es wird nicht "
    u"geöffnet: Ein Journal ist eine Datei, an die jede Anmeldung angehängt wird.";
constexpr std::u16string_view KindFifo = u"eine benannte Pipe (FIFO)";
constexpr std::u16string_view KindDevice = u"ein Gerät";
constexpr std::u16string_view KindSocket = u"ein Socket";
constexpr std::u16string_view KindOther = u"eine besondere Datei";
constexpr std::u16string_view RefusedColumns =
    u"Das Anwesenheitsjournal %1 hat andere Spalten als die der Anmeldestation: %2.";
// Filled with the path, the count of unreadable lines, the count of records, the list of lines,
// and the first unreadable line with its problem.
constexpr std::u16string_view RefusedMostly =
    u"Im Anwesenheitsjournal %1 können %2 von %3 Zeilen nicht gelesen werden (%4), wohl weil "
    u"ein anderes Programm die Datei umgeschrieben hat. Zeile %5: %6.";
// Closes both kinds of refusal, the one for columns and the one for unreadable lines.
constexpr std::u16string_view RefusedEnd =
    u" Das Journal wird weder gezählt noch fortgeschrieben, damit keine Anmeldung verloren geht "
    u"oder doppelt zählt.";
constexpr std::u16string_view RefusedHeaderIs = u"\nSeine erste Zeile muss lauten:\n";
constexpr std::u16string_view OneLine = u"Zeile %1";
constexpr std::u16string_view ManyLines = u"Zeilen %1";

constexpr std::u16string_view ColumnMissing = u"es fehlt die Spalte %1";
constexpr std::u16string_view ColumnsMissing = u"es fehlen die Spalten %1";
constexpr std::u16string_view ColumnExtra = u"die Spalte %1 ist zu viel";
constexpr std::u16string_view ColumnsExtra = u"die Spalten %1 sind zu viel";
constexpr std::u16string_view ColumnsOrder = u"die Spalten stehen in anderer Reihenfolge";
constexpr std::u16string_view NoHeader = u"die erste Zeile nennt keine Spalten, sondern lautet %1";
constexpr std::u16string_view NoCells = u"die Spalten lassen sich nicht trennen";
constexpr std::u16string_view WrongCount = u"%1 statt 13 Spalten";
constexpr std::u16string_view WrongTime =
    u"die Zeit %1 hat nicht die Form 2026-12-17T09:15:02+01:00";
constexpr std::u16string_view WrongSession = u"der Abschnitt %1 ist keine Zahl";
constexpr std::u16string_view WrongWay = u"die Art %1 kennt das Programm nicht";

// Refusals name at most this many lines and show at most this much of a line.
constexpr std::size_t MostLinesNamed = 10;
constexpr std::size_t MostCharactersShown = 80;

// Any character above 0x7F makes the whole result empty, so a time or session cell holding one
// cannot be parsed.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c > 0x7F) {
            return {};
        }
        out += static_cast<char>(c);
    }
    return out;
}

// A cell of 100 characters shows its first 80 followed by an ellipsis, inside German quotation
// marks.
std::u16string inQuotes(std::u16string_view text) {
    std::u16string shown(text.substr(0, MostCharactersShown));
    if (text.size() > MostCharactersShown) {
        shown += u'…';
    }
    return u"„" + shown + u"“";
}

std::u16string inQuotesList(const std::vector<std::u16string>& names) {
    std::u16string text;
    for (const std::u16string& name : names) {
        text += text.empty() ? u"" : u", ";
        text += inQuotes(name);
    }
    return text;
}

// "3, 7, 9", cut after `most` with "…".
std::u16string numberList(std::span<const int> numbers,
                          std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::u16string text;
    for (std::size_t i = 0; i < numbers.size() && i < most; ++i) {
        text += i == 0 ? u"" : u", ";
        text += numberText(numbers[i]);
    }
    if (numbers.size() > most) {
        text += u" …";
    }
    return text;
}

// The required first line, shown at the end of a column refusal so that the user can compare.
std::u16string headerText() {
    std::u16string text;
    for (const std::u16string_view column : Columns) {
        text += text.empty() ? u"" : u";";
        text += column;
    }
    return text;
}

std::optional<CheckInWay> wayOf(std::u16string_view name) {
    for (const CheckInWay way : Ways) {
        if (wayName(way) == name) {
            return way;
        }
    }
    return std::nullopt;
}

// Only a cell made wholly of decimal digits passes: "12" gives 12, while "", "12a", "+3", "-1" and
// a value too large for int give none.
std::optional<int> sessionNumberOf(std::u16string_view text) {
    const std::string digits = narrow(text);
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [next, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || error != std::errc() || next != end || number < 0) {
        return std::nullopt;
    }
    return number;
}

// Same count and same order of cells; a line with one column more or one column moved is not the
// header.
bool isHeader(const std::vector<std::u16string>& cells) {
    return std::equal(cells.begin(), cells.end(), Columns.begin(), Columns.end());
}

// "die Art „Handy“ kennt das Programm nicht": a cell's text in a sentence.
std::u16string problem(std::u16string_view sentence, std::u16string_view cell) {
    return filledIn(sentence, {inQuotes(cell)});
}

// What differs between a first line and the header, in words.
std::u16string headerDifference(const std::optional<std::vector<std::u16string>>& cells,
                                std::string_view line) {
    // A line that cannot be split into cells, or that names none of the columns, is quoted as it
    // stands, so the refusal does not list every column as missing.
    if (!cells) {
        return problem(NoHeader, decodeUtf8(line));
    }
    std::vector<std::u16string> missing;
    for (const std::u16string_view column : Columns) {
        if (std::find(cells->begin(), cells->end(), column) == cells->end()) {
            missing.emplace_back(column);
        }
    }
    std::vector<std::u16string> extra;
    for (const std::u16string& cell : *cells) {
        if (std::find(Columns.begin(), Columns.end(), cell) == Columns.end()) {
            extra.push_back(cell);
        }
    }
    if (missing.size() == Columns.size()) {
        return problem(NoHeader, decodeUtf8(line));
    }
    std::u16string text;
    if (!missing.empty()) {
        text =
            filledIn(missing.size() == 1 ? ColumnMissing : ColumnsMissing, {inQuotesList(missing)});
    }
    if (!extra.empty()) {
        text += text.empty() ? u"" : u"; ";
        text += filledIn(extra.size() == 1 ? ColumnExtra : ColumnsExtra, {inQuotesList(extra)});
    }
    // With no column missing and none extra, the difference is reported as the order.
    return text.empty() ? std::u16string(ColumnsOrder) : text;
}

[[noreturn]] void refuseColumns(const std::string& path,
                                const std::optional<std::vector<std::u16string>>& cells,
                                std::string_view line) {
    std::u16string text =
        filledIn(RefusedColumns, {decodeUtf8(path), headerDifference(cells, line)});
    text += RefusedEnd;
    text += RefusedHeaderIs;
    text += headerText();
    throw JournalRefused(toUtf8(text));
}

// A line meant as a record: a check-in, a session's change, or why it is neither.
struct LineReading {
    std::optional<JournalEntry> entry;
    std::optional<SessionChange> change;
    std::u16string problem;
};

// Checks run in the order time, session number, way, and the first failure becomes the line's
// problem. Cell 0 holds the time, 1 the session number, 2 and 3 the session's texts, 4 to 10 the
// judge's fields, 11 the way and 12 the last text.
LineReading readLine(std::optional<std::vector<std::u16string>> cells) {
    LineReading reading;
    if (!cells) {
        reading.problem = NoCells;
        return reading;
    }
    if (cells->size() != Columns.size()) {
        reading.problem = filledIn(WrongCount, {numberText(static_cast<long long>(cells->size()))});
        return reading;
    }
    std::vector<std::u16string>& c = *cells;
    const std::string time = narrow(c[0]);
    const std::optional<int> session = sessionNumberOf(c[1]);
    const std::optional<CheckInWay> way = wayOf(c[11]);
    // A way cell that names a session change finds no CheckInWay, so the way check lets it pass
    // only through isChange.
    const bool isChange = c[11] == journal::SessionChangeWay;
    if (!utcSecondsOf(time)) {
        reading.problem = problem(WrongTime, c[0]);
    } else if (!session) {
        reading.problem = problem(WrongSession, c[1]);
    } else if (!way && !isChange) {
        reading.problem = problem(WrongWay, c[11]);
    } else if (isChange) {
        reading.change = SessionChange{
            time, MeetSession{*session, std::move(c[2]), {}, std::move(c[3])}, std::move(c[12])};
    } else {
        // The cells are the line's own: their texts move into the entry.
        reading.entry = JournalEntry{
            time, MeetSession{*session, std::move(c[2]), {}, std::move(c[3])},
            JudgeFields{std::move(c[4]), std::move(c[5]), std::move(c[6]), std::move(c[7]),
                        std::move(c[8]), std::move(c[9]), std::move(c[10])},
            *way, std::move(c[12])};
    }
    return reading;
}

// Reads a journal's lines in order. Lines a failed write left are taken out as the marks after
// them say, and the first line must name the station's columns.
class JournalReader {
public:
    explicit JournalReader(std::string path) : m_path(std::move(path)) {}

    JournalContents read(std::string_view content) {
        // Lines are cut at LF after the byte order mark is dropped; the reserve allows one entry
        // per line end, which is an upper bound.
        content = withoutByteOrderMark(content);
        m_contents.entries.reserve(
            static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')));
        int lineNumber = 0;
        while (!content.empty()) {
            ++lineNumber;
            const std::size_t end = content.find('\n');
            std::string_view line = content.substr(0, end);
            // A last piece without LF is taken whole and handed on as incomplete.
            content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
            // Line ends CR LF after a spreadsheet saved the file; a carriage return in a cell is
            // always escaped.
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            takeLine(lineNumber, line, end != std::string_view::npos);
        }
        refuseIfMostlyUnreadable();
        return std::move(m_contents);
    }

private:
    enum class Kind { None, Entry, Change, Unreadable };

    void takeLine(int lineNumber, std::string_view line, bool complete) {
        // m_last is cleared for every line, so a mark takes back only a record on the line right
        // before it; after an empty line, a header or another mark it takes back nothing.
        const Kind before = std::exchange(m_last, Kind::None);
        if (line.starts_with(journal::TornMark)) {
            // The station's own mark: the line before it reached the file whole, but its write
            // failed, and the check-in was answered "nicht gespeichert".
            takeBack(before, lineNumber - 1);
            return;
        }
        // Tested after the mark, so an unfinished last line that starts with the mark is still
        // read as a mark.
        if (!complete) {
            // A crash while writing, or a file saved without its last line end: the record may
            // be cut anywhere, and a record the station confirmed always has its line end.
            m_contents.unreadableLines.push_back(lineNumber);
            m_contents.lastLineTorn = true;
            return;
        }
        // A record that ends in the mark is not read at all and is not counted among the records.
        if (line.ends_with(journal::TornMark)) {
            m_contents.unreadableLines.push_back(lineNumber);
            m_contents.tornLines.push_back(lineNumber);
            return;
        }
        if (line.empty()) {
            return;
        }
        std::optional<std::vector<std::u16string>> cells = decodeCsvLine(line);
        // The first complete, non-empty line that is not a mark decides whether the file is read
        // at all.
        if (!m_headerSeen) {
            // Other columns make another program's file, whose lines this one would skip one by
            // one while it wrote its own beside them.
            if (!cells || !isHeader(*cells)) {
                refuseColumns(m_path, cells, line);
            }
            m_headerSeen = true;
            return;
        }
        if (cells && isHeader(*cells)) {
            return;
        }
        // Counts every line read as a record, readable or not; this is the base of the half rule
        // in refuseIfMostlyUnreadable().
        ++m_records;
        LineReading reading = readLine(std::move(cells));
        if (reading.entry) {
            m_contents.entries.push_back(std::move(*reading.entry));
            m_last = Kind::Entry;
        } else if (reading.change) {
            m_contents.sessionChanges.push_back(std::move(*reading.change));
            m_last = Kind::Change;
        } else {
            m_contents.unreadableLines.push_back(lineNumber);
            m_problems.emplace_back(lineNumber, std::move(reading.problem));
            m_last = Kind::Unreadable;
        }
    }

    // The marked line was already counted as a record, so it leaves the count. A readable one
    // leaves its list and joins the unreadable lines; an unreadable one is listed there already,
    // so only its problem is dropped, which keeps it out of the half rule.
    void takeBack(Kind kind, int lineNumber) {
        if (kind == Kind::None) {
            return;
        }
        --m_records;
        switch (kind) {
        case Kind::Entry:
            m_contents.entries.pop_back();
            m_contents.unreadableLines.push_back(lineNumber);
            break;
        case Kind::Change:
            m_contents.sessionChanges.pop_back();
            m_contents.unreadableLines.push_back(lineNumber);
            break;
        case Kind::Unreadable:
            m_problems.pop_back();
            break;
        case Kind::None:
            break;
        }
        m_contents.tornLines.push_back(lineNumber);
    }

    // Lines that were written whole and still cannot be read are not a crash's trace: most of
    // them unreadable means the file is no longer the station's.
    void refuseIfMostlyUnreadable() const {
        // Refuses only when more than half the records are unreadable: 3 of 5 refuses (6 > 5),
        // while 2 of 4 is read with a warning (4 <= 4). Marked lines and an unfinished last line
        // do not count here.
        if (m_problems.empty() || 2 * m_problems.size() <= m_records) {
            return;
        }
        std::vector<int> lines;
        for (const auto& [line, problem] : m_problems) {
            lines.push_back(line);
        }
        // Only the first unreadable line's problem is quoted; the list names at most
        // MostLinesNamed lines.
        const auto& [firstLine, firstProblem] = m_problems.front();
        std::u16string text = filledIn(
            RefusedMostly,
            {decodeUtf8(m_path), numberText(static_cast<long long>(m_problems.size())),
             numberText(static_cast<long long>(m_records)),
             filledIn(lines.size() == 1 ? OneLine : ManyLines, {numberList(lines, MostLinesNamed)}),
             numberText(firstLine), firstProblem});
        text += RefusedEnd;
        throw JournalRefused(toUtf8(text));
    }

    std::string m_path;
    JournalContents m_contents;
    bool m_headerSeen = false;
    Kind m_last = Kind::None;
    // Lines meant as records, and why each unreadable one could not be read.
    std::size_t m_records = 0;
    std::vector<std::pair<int, std::u16string>> m_problems;
};

} // namespace

std::u16string_view wayName(CheckInWay way) {
    switch (way) {
    case CheckInWay::Scan:
        return u"Scan";
    case CheckInWay::Hand:
        return u"Hand";
    case CheckInWay::Admitted:
        return u"Aufgenommen";
    case CheckInWay::TakenBack:
        return u"Zurückgenommen";
    }
    // Reached only for a value outside the four named ways.
    return u"";
}

std::string journalPathFor(const std::string& listPath) {
    return listPath + std::string(JournalSuffix);
}

void refuseUnlessRegularFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The status alone, which opens nothing: opening a FIFO waits for its other end.
    const fs::file_status status = fs::status(pathFromUtf8(path), error);
    // A missing path, a failed status call, a regular file or a directory all return here; only
    // other existing kinds of file are refused.
    if (error || !fs::exists(status) || fs::is_regular_file(status) || fs::is_directory(status)) {
        return;
    }
    std::u16string_view kind = KindOther;
    if (fs::is_fifo(status)) {
        kind = KindFifo;
    } else if (fs::is_character_file(status) || fs::is_block_file(status)) {
        kind = KindDevice;
    } else if (fs::is_socket(status)) {
        kind = KindSocket;
    }
    throw JournalRefused(toUtf8(filledIn(RefusedNotAFile, {decodeUtf8(path), kind})));
}

JournalContents journal::readBytes(std::string_view bytes, const std::string& path) {
    // A fresh reader for each read, since it gathers its results in its own members and moves them
    // out at the end.
    return JournalReader(path).read(bytes);
}

JournalContents readJournal(const std::string& path) {
    refuseUnlessRegularFile(path);
    LocalTextFiles files;
    // A missing file reads as empty content and gives empty contents: with no line the header
    // check never runs, so nothing is refused.
    const std::string bytes = readIfExists(files, path).value_or(std::string());
    return journal::readBytes(bytes, path);
}

std::u16string journalWarning(const JournalContents& contents, const std::string& path) {
    // Marked lines and an unfinished last line are always also listed in unreadableLines, so an
    // empty list means there is nothing to warn about.
    if (contents.unreadableLines.empty()) {
        return {};
    }
    std::u16string text =
        filledIn(WarningSkipped, {decodeUtf8(path), numberList(contents.unreadableLines)});
    if (!contents.tornLines.empty()) {
        // One marked line or several picks the singular or the plural wording; the note on an
        // unfinished last line comes after it.
        text += filledIn(contents.tornLines.size() == 1 ? WarningMarkedOne : WarningMarkedMany,
                         {numberList(contents.tornLines)});
    }
    if (contents.lastLineTorn) {
        text += WarningTorn;
    }
    return text;
}

} // namespace jurix
