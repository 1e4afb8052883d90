/*
 * Builds exponent and logarithm tables for a Galois field and does polynomial arithmetic over it.
 * Field multiplication and inversion go through the tables. Polynomial addition is a
 * coefficient-wise XOR aligned at the lowest degree, multiplication is the schoolbook product, and
 * division cancels the remainder's leading term again and again. Each polynomial keeps a pointer
 * to its field and is normalised on construction. The field holds its own zero and one
 * polynomials, built last because they need the finished tables.
 */
#include "GenericGF.h"

#include <algorithm>

namespace jurix {

TGenericGF::TGenericGF(int primitive, int size, int generatorBase)
    : m_expTable(static_cast<std::size_t>(size), 0), m_logTable(static_cast<std::size_t>(size), 0),
      m_size(size), m_primitive(primitive), m_generatorBase(generatorBase) {
    // x runs through the powers of 2; when it reaches size, the primitive polynomial is XORed in.
    // For 0x011D and 256: 128 * 2 = 256, 256 ^ 285 = 29, so Exp(8) is 29.
    int x = 1;
    for (int i = 0; i < m_size; ++i) {
        m_expTable[static_cast<std::size_t>(i)] = x;
        x *= 2;
        if (x >= m_size) {
            x = (x ^ m_primitive) & (m_size - 1);
        }
    }
    // Only size - 1 powers are distinct, so stopping here keeps Log(1) at 0; Log(0) stays 0 with
    // no meaning, and callers test for 0 first.
    for (int i = 0; i < m_size - 1; ++i) {
        m_logTable[static_cast<std::size_t>(m_expTable[static_cast<std::size_t>(i)])] = i;
    }
    // Emplaced only after the tables are filled; these polynomials point at this field, so a copy
    // of the field would still point at the original.
    m_zero.emplace(*this, TIntegerArray{0});
    m_one.emplace(*this, TIntegerArray{1});
}

// An owned instance of the same field; polynomials made from it must not outlive the returned
// pointer.
std::unique_ptr<TGenericGF> TGenericGF::CreateQRCodeField256() {
    return std::make_unique<TGenericGF>(0x011D, 256, 0);
}

// A function-local static, built once on first use; the language makes its initialisation
// thread-safe.
const TGenericGF& TGenericGF::QRCodeField256() {
    static const TGenericGF field(0x011D, 256, 0);
    return field;
}

int TGenericGF::Inverse(int a) const {
    if (a == 0) {
        return 0;
    }
    // a^-1 = a^(size - 1 - log a), because a^(size - 1) is 1; e.g. Inverse(2) = Exp(254).
    return Exp(m_size - Log(a) - 1);
}

int TGenericGF::Multiply(int a, int b) const {
    // Zero has no logarithm, so it is handled before the tables are used.
    if (a == 0 || b == 0) {
        return 0;
    }
    // Logs run 0..size - 2, so their sum is at most 2 * size - 4 and is reduced modulo size - 1.
    return Exp((Log(a) + Log(b)) % (m_size - 1));
}

std::optional<TGenericGFPoly> TGenericGF::BuildMonomial(int degree, int coefficient) const {
    if (degree < 0) {
        return std::nullopt;
    }
    if (coefficient == 0) {
        return GetZero();
    }
    // Highest degree first: the coefficient followed by degree zeros, e.g. degree 2 with
    // coefficient 5 gives {5, 0, 0}.
    TIntegerArray coefficients(static_cast<std::size_t>(degree) + 1, 0);
    coefficients[0] = coefficient;
    return TGenericGFPoly(*this, std::move(coefficients));
}

TGenericGFPoly::TGenericGFPoly(const TGenericGF& field, TIntegerArray coefficients)
    : m_field(&field), m_coefficients(std::move(coefficients)) {
    // Strips leading zeros; an all-zero array becomes {0}, the single form of zero that IsZero
    // tests.
    if (m_coefficients.size() >= 2 && m_coefficients[0] == 0) {
        const auto firstNonZero = std::find_if(m_coefficients.begin(), m_coefficients.end(),
                                               [](int c) { return c != 0; });
        if (firstNonZero == m_coefficients.end()) {
            m_coefficients = {0};
        } else {
            m_coefficients.erase(m_coefficients.begin(), firstNonZero);
        }
    }
}

std::optional<TGenericGFPoly> TGenericGFPoly::AddOrSubtract(const TGenericGFPoly& other) const {
    if (m_field != other.m_field) {
        return std::nullopt;
    }
    if (IsZero()) {
        return other;
    }
    if (other.IsZero()) {
        return *this;
    }
    // Coefficients are stored highest first, so the shorter array is aligned to the end of the
    // longer one; the leading lengthDiff coefficients are copied unchanged.
    const TIntegerArray& smaller = m_coefficients.size() <= other.m_coefficients.size()
                                       ? m_coefficients
                                       : other.m_coefficients;
    const TIntegerArray& larger = m_coefficients.size() <= other.m_coefficients.size()
                                      ? other.m_coefficients
                                      : m_coefficients;
    TIntegerArray sum(larger);
    const std::size_t lengthDiff = larger.size() - smaller.size();
    for (std::size_t i = lengthDiff; i < larger.size(); ++i) {
        sum[i] = TGenericGF::AddOrSubtract(smaller[i - lengthDiff], larger[i]);
    }
    // The constructor drops leading terms that cancelled; e.g. x^2 + x added to x^2 gives x.
    return TGenericGFPoly(*m_field, std::move(sum));
}

std::optional<TGenericGFPoly> TGenericGFPoly::Multiply(const TGenericGFPoly& other) const {
    if (m_field != other.m_field) {
        return std::nullopt;
    }
    if (IsZero() || other.IsZero()) {
        return m_field->GetZero();
    }
    const TIntegerArray& a = m_coefficients;
    const TIntegerArray& b = other.m_coefficients;
    TIntegerArray product(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // In characteristic 2 addition is XOR, so the products of each degree are summed with
            // ^=.
            product[i + j] ^= m_field->Multiply(a[i], b[j]);
        }
    }
    return TGenericGFPoly(*m_field, std::move(product));
}

std::optional<TGenericGFPoly> TGenericGFPoly::MultiplyByMonomial(int degree,
                                                                 int coefficient) const {
    if (degree < 0) {
        return std::nullopt;
    }
    if (coefficient == 0) {
        return m_field->GetZero();
    }
    // The degree trailing zeros multiply by x^degree.
    TIntegerArray product(m_coefficients.size() + static_cast<std::size_t>(degree), 0);
    for (std::size_t i = 0; i < m_coefficients.size(); ++i) {
        product[i] = m_field->Multiply(m_coefficients[i], coefficient);
    }
    return TGenericGFPoly(*m_field, std::move(product));
}

std::vector<TGenericGFPoly> TGenericGFPoly::Divide(const TGenericGFPoly& other) const {
    if (m_field != other.m_field || other.IsZero()) {
        return {};
    }
    TGenericGFPoly quotient = m_field->GetZero();
    TGenericGFPoly remainder = *this;
    const int denominatorLeadingTerm = other.GetCoefficient(other.GetDegree());
    const int inverseDenominatorLeadingTerm = m_field->Inverse(denominatorLeadingTerm);
    // Each step cancels the remainder's leading term, so its degree drops by at least one; the
    // loop ends when the degree is below the divisor's or the remainder is zero.
    while (remainder.GetDegree() >= other.GetDegree() && !remainder.IsZero()) {
        const int degreeDifference = remainder.GetDegree() - other.GetDegree();
        const int scale = m_field->Multiply(remainder.GetCoefficient(remainder.GetDegree()),
                                            inverseDenominatorLeadingTerm);
        // The dereferences hold because both operands share m_field and degreeDifference is never
        // negative.
        quotient = *quotient.AddOrSubtract(*m_field->BuildMonomial(degreeDifference, scale));
        remainder = *remainder.AddOrSubtract(*other.MultiplyByMonomial(degreeDifference, scale));
    }
    return {std::move(quotient), std::move(remainder)};
}

} // namespace jurix
