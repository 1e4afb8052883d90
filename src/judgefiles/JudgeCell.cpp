#include "JudgeCell.h"

#include "shared/Characters.h"
#include "shared/Trim.h"

namespace jurix {

JudgeCell judgeCell(std::u16string_view raw) {
    const std::u16string_view trimmed = trim(raw);
    const std::u16string_view kept = firstCharacters(trimmed, CellCharacters);
    JudgeCell cell;
    // The cut may leave a blank at the new end.
    cell.text = std::u16string(trim(kept));
    cell.cut = kept.size() < trimmed.size();
    return cell;
}

} // namespace jurix
