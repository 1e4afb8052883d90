/*
 * Orders and looks up the installed printer names. The list is sorted with `germanLess`, and the
 * sort is stable, so names it ranks equal keep their incoming order. Lookups compare lowercased
 * names and return positions in the list they are given.
 */
#include "printing/PrinterList.h"

#include "shared/LetterCase.h"
#include "shared/TextFolding.h"

#include <algorithm>

namespace jurix {

std::vector<std::u16string> printerListOrder(std::vector<std::u16string> names) {
    std::stable_sort(
        names.begin(), names.end(),
        [](const std::u16string& a, const std::u16string& b) { return germanLess(a, b); });
    return names;
}

int printerPosition(const std::vector<std::u16string>& installed, std::u16string_view name) {
    const std::u16string wanted = lowerCase(name);
    for (std::size_t i = 0; i < installed.size(); ++i) {
        // When two names differ only in letter case, the first one in the list wins.
        if (lowerCase(installed[i]) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::u16string printerNameAt(const std::vector<std::u16string>& installed, int position) {
    // Any position out of range, including -1 for no printer, gives an empty name instead of
    // reading past the vector.
    if (position < 0 || position >= static_cast<int>(installed.size())) {
        return {};
    }
    return installed[static_cast<std::size_t>(position)];
}

} // namespace jurix
