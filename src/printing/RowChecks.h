#pragma once

#include "table/JudgeTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The print run's checks of the trimmed table, row by row from row 1: the first fault's
// message (UTF-8), the row's number for its %1, or none.
inline constexpr std::string_view MessageIncomplete = "Unvollständige Daten\n\nin Zeile %1";
inline constexpr std::string_view MessageNoQualification =
    "In Zeile %1\n\nmuss mind. 1. Qualifikation\nmit \"ja\" angegeben werden.";
inline constexpr std::string_view MessageTooLong =
    "Die Daten in Zeile %1 sind zu lang für einen QR-Code.\n\nBitte kürzen Sie die Einträge "
    "dieser Zeile.";

std::optional<std::string> checkRows(const JudgeTable& table);
// The same checks for some rows only, in the given order; messages name the table rows.
std::optional<std::string> checkRows(const JudgeTable& table, const std::vector<int>& rows);

} // namespace jurix
