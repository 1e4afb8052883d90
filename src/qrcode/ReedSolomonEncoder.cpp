#include "ReedSolomonEncoder.h"

#include <algorithm>

namespace jurix {

TReedSolomonEncoder::TReedSolomonEncoder(const TGenericGF& field) : m_field(&field) {
    m_cachedGenerators.emplace_back(field, TIntegerArray{1});
    m_generatorLogs.emplace_back();
    // Exponents of a sum of two logarithms, without the modulo in the inner loop.
    const int order = field.GetSize() - 1;
    // Logs of zero coefficients point past the doubled table into a tail of zeros.
    m_zeroLog = 2 * order;
    m_doubledExp.assign(static_cast<std::size_t>(3 * order), 0);
    for (int i = 0; i < 2 * order; ++i) {
        m_doubledExp[static_cast<std::size_t>(i)] = field.Exp(i % order);
    }
}

const TGenericGFPoly& TReedSolomonEncoder::BuildGenerator(int degree) {
    for (int d = static_cast<int>(m_cachedGenerators.size()); d <= degree; ++d) {
        const TGenericGFPoly factor(
            *m_field, TIntegerArray{1, m_field->Exp(d - 1 + m_field->GetGeneratorBase())});
        m_cachedGenerators.push_back(*m_cachedGenerators.back().Multiply(factor));
        std::vector<int> logs;
        for (const int c : m_cachedGenerators.back().Coefficients()) {
            logs.push_back(c == 0 ? m_zeroLog : m_field->Log(c));
        }
        m_generatorLogs.push_back(std::move(logs));
    }
    return m_cachedGenerators[static_cast<std::size_t>(degree)];
}

// The remainder of (data * x^ecBytes) divided by the monic generator, computed in place with a
// shift register over the last ecBytes entries. This is the same remainder that a polynomial
// division gives: leading zero data contribute nothing, and a zero remainder leaves zeros.
void TReedSolomonEncoder::Encode(std::span<int> toEncode, int ecBytes) {
    const int dataBytes = static_cast<int>(toEncode.size()) - ecBytes;
    if (ecBytes <= 0 || dataBytes <= 0) {
        return;
    }
    BuildGenerator(ecBytes);
    const int* generator = m_generatorLogs[static_cast<std::size_t>(ecBytes)].data() + 1;
    const int* exp = m_doubledExp.data();
    int* remainder = toEncode.data() + dataBytes;
    std::fill(remainder, remainder + ecBytes, 0);
    const int last = ecBytes - 1;
    for (int i = 0; i < dataBytes; ++i) {
        const int feedback = toEncode[static_cast<std::size_t>(i)] ^ remainder[0];
        if (feedback == 0) {
            std::copy(remainder + 1, remainder + ecBytes, remainder);
            remainder[last] = 0;
            continue;
        }
        const int feedbackLog = m_field->Log(feedback);
        for (int j = 0; j < last; ++j) {
            remainder[j] = remainder[j + 1] ^ exp[feedbackLog + generator[j]];
        }
        remainder[last] = exp[feedbackLog + generator[last]];
    }
}

} // namespace jurix
