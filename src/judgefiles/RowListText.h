#pragma once

#include <string>
#include <vector>

namespace jurix {

// "Zeile 3, 7, 9" for a warning that names table rows; after ten rows the rest is counted
// ("… und 4 weitere"), so that a long list still fits a message.
std::u16string rowListText(const std::vector<int>& rows);

} // namespace jurix
