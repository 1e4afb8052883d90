#pragma once

#include "table/JudgeTable.h"

#include <string_view>

namespace jurix {

// Shown at a cell the user cannot leave, so that the refusal is not a riddle: what the column
// accepts. Empty for the columns that let everyone go.
inline std::u16string_view zellHinweis(int spalte) {
    switch (spalte) {
    case col::VereinsId:
        return u"Vereins-ID: nur Ziffern";
    case col::MWD:
        return u"MWD: M, W oder D";
    default:
        return {};
    }
}

} // namespace jurix
