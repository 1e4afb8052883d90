#pragma once

#include "MaskPenalty.h"

#include <cstdint>
#include <vector>

namespace jurix {

// What every symbol of one version shares: its function patterns and the order in which the
// data bits fill the remaining cells. Built once per version with the matrix builder.
struct TSymbolTemplate {
    explicit TSymbolTemplate(int size) : functionModules(size), dataCells(size) {}

    TModulePlanes functionModules;    // dark cells of the function patterns, format cells light
    TModulePlanes dataCells;          // the cells the data bits fill
    std::vector<std::uint32_t> order; // data cells in filling order, as y * size + x
};

// Versions 1 ... 40; safe to call from several threads.
const TSymbolTemplate& SymbolTemplate(int version);

} // namespace jurix
