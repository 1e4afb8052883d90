#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace jurix {

using TIntegerArray = std::vector<int>;

class TGenericGF;

// A polynomial over a Galois field, coefficients highest degree first. Only the zero polynomial
// has a leading coefficient of 0. Polynomials are values; each refers to its field, which must
// outlive it.
class TGenericGFPoly {
public:
    TGenericGFPoly(const TGenericGF& field, TIntegerArray coefficients);

    const TIntegerArray& Coefficients() const { return m_coefficients; }
    const TIntegerArray& GetCoefficients() const { return m_coefficients; }
    int GetDegree() const { return static_cast<int>(m_coefficients.size()) - 1; }
    bool IsZero() const { return m_coefficients[0] == 0; }
    int GetCoefficient(int degree) const {
        return m_coefficients[m_coefficients.size() - 1 - static_cast<std::size_t>(degree)];
    }
    const TGenericGF& Field() const { return *m_field; }

    // No result when the operands belong to different fields (or the degree is negative).
    std::optional<TGenericGFPoly> AddOrSubtract(const TGenericGFPoly& other) const;
    std::optional<TGenericGFPoly> Multiply(const TGenericGFPoly& other) const;
    std::optional<TGenericGFPoly> MultiplyByMonomial(int degree, int coefficient) const;
    // Quotient first, remainder second; empty when the fields differ or other is zero.
    std::vector<TGenericGFPoly> Divide(const TGenericGFPoly& other) const;

private:
    const TGenericGF* m_field;
    TIntegerArray m_coefficients;
};

// GF(size) with exponent and logarithm tables over the given primitive polynomial.
class TGenericGF {
public:
    TGenericGF(int primitive, int size, int generatorBase);
    TGenericGF(const TGenericGF&) = delete;
    TGenericGF& operator=(const TGenericGF&) = delete;

    // GF(256) with x^8 + x^4 + x^3 + x^2 + 1, as QR codes use it; the caller owns the result.
    static std::unique_ptr<TGenericGF> CreateQRCodeField256();
    // One shared instance of the same field for the encoder's hot path.
    static const TGenericGF& QRCodeField256();

    static int AddOrSubtract(int a, int b) { return a ^ b; }
    int Exp(int a) const { return m_expTable[static_cast<std::size_t>(a)]; }
    int Log(int a) const { return m_logTable[static_cast<std::size_t>(a)]; }
    int Inverse(int a) const;
    int Multiply(int a, int b) const;
    const TGenericGFPoly& GetZero() const { return *m_zero; }
    const TGenericGFPoly& GetOne() const { return *m_one; }
    int GetGeneratorBase() const { return m_generatorBase; }
    int GetSize() const { return m_size; }
    std::optional<TGenericGFPoly> BuildMonomial(int degree, int coefficient) const;

private:
    TIntegerArray m_expTable;
    TIntegerArray m_logTable;
    std::optional<TGenericGFPoly> m_zero;
    std::optional<TGenericGFPoly> m_one;
    int m_size;
    int m_primitive;
    int m_generatorBase;
};

} // namespace jurix
