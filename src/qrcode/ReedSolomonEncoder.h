#pragma once

#include "GenericGF.h"

#include <span>
#include <vector>

namespace jurix {

// Computes the Reed-Solomon error-correction codewords of one block.
class TReedSolomonEncoder {
public:
    explicit TReedSolomonEncoder(const TGenericGF& field);

    // (x + a^b)(x + a^(b+1)) ... for the given degree, from the cache.
    const TGenericGFPoly& BuildGenerator(int degree);
    // Writes the error-correction codewords into the last ecBytes entries of toEncode.
    void Encode(std::span<int> toEncode, int ecBytes);

private:
    const TGenericGF* m_field;
    std::vector<TGenericGFPoly> m_cachedGenerators;
    // The generators' coefficients as logarithms, so that encoding is one table look-up per term.
    std::vector<std::vector<int>> m_generatorLogs;
    std::vector<int> m_doubledExp;
    int m_zeroLog = 0;
};

} // namespace jurix
