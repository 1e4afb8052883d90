#pragma once

#include "printing/DruckerEintrag.h"

#include <optional>
#include <string>
#include <string_view>

// The offset file: per printer a horizontal and a vertical print offset in whole millimetres,
// kept as 57-byte records without header (see DruckerEintrag.h). Every operation opens the
// file, does its work and closes it again, so nothing stays open between two user actions and
// the file may be copied or replaced in between. Every file operation is checked; a failure
// raises FileError with the user's text.
namespace jurix {

// Resolved against the current working directory each time it is opened.
inline constexpr std::string_view OffsetFileName = "Klebra.ini";

// A printer's record as the search found it, and where.
struct FoundPrinter {
    TDruckerEintrag record; // with its name stripped of blanks
    int position = 0;
};

// The key a printer is stored under: the name without leading and trailing blanks and control
// characters, converted to the single-byte code page, cut to 50 characters. Blanks the cut
// leaves at the end go as well, because stored names are compared without them; otherwise the
// record written for such a printer would never be found again.
std::string offsetKey(std::u16string_view printerName);

// Creates the file with only the placeholder record when no file of that name exists. An
// existing file is not touched, even when it is empty or damaged.
void ensureOffsetFile(const std::string& path = std::string(OffsetFileName));

// Searches the records in file order; the first whose name, stripped of leading and trailing
// blanks, equals the printer's key wins.
std::optional<FoundPrinter> findPrinter(std::u16string_view printerName,
                                        const std::string& path = std::string(OffsetFileName));

// Appends a record for the printer at the position of the record count (over a trailing
// fragment, if there is one).
void appendPrinter(std::u16string_view printerName, std::int16_t horizontal, std::int16_t vertical,
                   const std::string& path = std::string(OffsetFileName));

// The setup dialog's widest range of an offset, in millimetres either way.
inline constexpr std::int16_t OffsetLimit = 30;

// Brings a record's offsets into the setup dialog's widest range, where they are used: a
// damaged record (32767 mm, say) would otherwise move every label off the paper. Returns the
// warning for the user (UTF-8), empty when the offsets were in range. It gives the values as
// the setup dialog shows them, the vertical one counted upwards.
std::string clampOffsets(TDruckerEintrag& record);

// Rewrites a record that findPrinter() found, with new offsets. It goes back to the position
// where it was found, whatever its number says: a damaged number must not send it somewhere
// else in the file, or far past its end. Its number is set to that position.
void rewritePrinter(const FoundPrinter& found, std::int16_t horizontal, std::int16_t vertical,
                    const std::string& path = std::string(OffsetFileName));

} // namespace jurix
