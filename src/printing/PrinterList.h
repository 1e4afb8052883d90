#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The installed printers as the printer list shows them: alphabetical as a German reader expects
// it, whatever the system's language ("Über" between "U" and "V", letter case not counting).
std::vector<std::u16string> printerListOrder(std::vector<std::u16string> names);

// The position of the printer `name` among the installed ones, letter case not counting; -1 when
// none has that name.
int printerPosition(const std::vector<std::u16string>& installed, std::u16string_view name);

// The name of the installed printer at `position`; empty when there is none there (no printer
// chosen is -1).
std::u16string printerNameAt(const std::vector<std::u16string>& installed, int position);

} // namespace jurix
