/*
 * Builds, once per version, the layout that all symbols of that version share. BuildTemplate draws
 * the function patterns into a scratch matrix, clears the format cells, copies the dark cells into
 * functionModules, then records the data cells with their filling order. SymbolTemplate caches
 * each result behind its own once flag.
 */
#include "SymbolTemplate.h"

#include "MatrixUtil.h"

#include <array>
#include <memory>
#include <mutex>

namespace jurix {
namespace {

std::unique_ptr<TSymbolTemplate> BuildTemplate(int version) {
    const int n = 17 + 4 * version;
    TByteMatrix matrix(n, n);
    TMatrixUtil builder;
    builder.EmbedFunctionPatterns(TErrorCorrectionLevel(1), version, 0, matrix);

    auto symbol = std::make_unique<TSymbolTemplate>(n);
    // Format cells are written per mask; leave them light here.
    for (int bit = 0; bit < 15; ++bit) {
        for (const TCell& cell : TMatrixUtil::FormatInfoCells(bit, n)) {
            matrix.SetInteger(cell.x, cell.y, 0);
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (matrix.Get(x, y) == 1) {
                symbol->functionModules.SetDark(x, y);
            }
        }
    }
    TMatrixUtil::ForEachDataCell(matrix, [&](int x, int y) {
        symbol->dataCells.SetDark(x, y);
        symbol->order.push_back(static_cast<std::uint32_t>(y * n + x));
    });
    return symbol;
}

} // namespace

const TSymbolTemplate& SymbolTemplate(int version) {
    static std::array<std::once_flag, 40> built;
    static std::array<std::unique_ptr<TSymbolTemplate>, 40> templates;
    const auto index = static_cast<std::size_t>(version - 1);
    // Concurrent first callers build a version only once, and later callers wait for it; version 1
    // takes slot 0.
    std::call_once(built[index], [&] { templates[index] = BuildTemplate(version); });
    return *templates[index];
}

} // namespace jurix
