#pragma once

#include "Journal.h"

#include <array>
#include <string>
#include <string_view>

// The journal's lines as the reader and the writer share them.
namespace jurix::journal {

// The journal's columns, in their order. The header line names them so that a spreadsheet shows
// what each column holds.
inline constexpr std::array<std::u16string_view, 13> Columns = {
    u"Zeit",    u"Abschnitt", u"Datum",     u"Abschnittsname", u"Familienname",
    u"Vorname", u"Verein",    u"Lizenz-Nr", u"Vereins-ID",     u"Qualifikationen",
    u"MWD",     u"Art",       u"Gescannt"};

// The column "Art" of a line that records a session's new date or name.
inline constexpr std::u16string_view SessionChangeWay = u"Abschnitt geändert";

// CAN, which no cell ever holds raw (the cell rules escape every control character). A line that
// ends in it was cut off by a failed write and marked by the next one; a line that begins with it
// takes back the whole line before it, whose write failed only after it had reached the file.
inline constexpr char TornMark = '\x18';

// The header line with its line end.
std::string headerLine();

// An entry's line with its line end.
std::string entryLine(const JournalEntry& entry);

// What a journal's bytes hold, as readJournal reads the file `path`, which its refusals name.
JournalContents readBytes(std::string_view bytes, const std::string& path);

} // namespace jurix::journal
