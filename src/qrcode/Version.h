#pragma once

#include <array>
#include <optional>
#include <span>

namespace jurix {

// The error-correction level. Symbols of this program always use level L: the format bits
// are 01 and every table look-up takes the L column.
class TErrorCorrectionLevel {
public:
    explicit TErrorCorrectionLevel(int bits = 1) : m_bits(bits) {}
    void Assign(const TErrorCorrectionLevel& source) { m_bits = source.m_bits; }
    int Bits() const { return m_bits; }
    int Ordinal() const { return 0; }

private:
    int m_bits;
};

// One run of equally sized blocks.
class TECB {
public:
    constexpr TECB(int count = 0, int dataCodewords = 0)
        : m_count(count), m_dataCodewords(dataCodewords) {}
    constexpr int GetCount() const { return m_count; }
    constexpr int GetDataCodewords() const { return m_dataCodewords; }

private:
    int m_count;
    int m_dataCodewords;
};

// The block structure of one version at one level: one or two runs, the smaller blocks first.
class TECBlocks {
public:
    constexpr TECBlocks(int ecCodewordsPerBlock = 0, TECB blocks1 = {}, TECB blocks2 = {})
        : m_ecCodewordsPerBlock(ecCodewordsPerBlock), m_blocks{blocks1, blocks2},
          m_runCount(blocks2.GetCount() > 0 ? 2 : 1) {}

    constexpr int GetECCodewordsPerBlock() const { return m_ecCodewordsPerBlock; }
    std::span<const TECB> GetECBlocks() const {
        return std::span<const TECB>(m_blocks.data(), static_cast<std::size_t>(m_runCount));
    }
    constexpr int GetNumBlocks() const { return m_blocks[0].GetCount() + m_blocks[1].GetCount(); }
    constexpr int GetTotalECCodewords() const { return GetNumBlocks() * m_ecCodewordsPerBlock; }

private:
    int m_ecCodewordsPerBlock;
    std::array<TECB, 2> m_blocks;
    int m_runCount;
};

// One of the 40 symbol sizes with its capacity and block structure. Versions are small values
// looked up from a built-in table.
class TVersion {
public:
    static constexpr int MinVersion = 1;
    static constexpr int MaxVersion = 40;

    // No version for numbers outside 1 ... 40.
    static std::optional<TVersion> GetVersionForNumber(int versionNumber);
    // The smallest version whose data capacity at the level holds numInputBits bits.
    static std::optional<TVersion> ChooseVersion(int numInputBits,
                                                 const TErrorCorrectionLevel& ecLevel);

    int VersionNumber() const { return m_versionNumber; }
    std::span<const int> AlignmentPatternCenters() const { return m_alignmentPatternCenters; }
    int GetTotalCodewords() const { return m_totalCodewords; }
    int ECCodewords() const { return m_ecCodewords; }
    const TECBlocks& GetECBlocksForLevel(const TErrorCorrectionLevel& ecLevel) const {
        return m_ecBlocks[static_cast<std::size_t>(ecLevel.Ordinal())];
    }
    // All four levels in the order L, M, Q, H.
    const std::array<TECBlocks, 4>& AllECBlocks() const { return m_ecBlocks; }
    int GetDimensionForVersion() const { return 17 + 4 * m_versionNumber; }

private:
    TVersion(int versionNumber, std::span<const int> alignmentPatternCenters,
             const std::array<TECBlocks, 4>& ecBlocks);

    int m_versionNumber;
    std::span<const int> m_alignmentPatternCenters;
    std::array<TECBlocks, 4> m_ecBlocks;
    int m_totalCodewords;
    int m_ecCodewords;
};

} // namespace jurix
