#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jurix {

using TByteArray = std::vector<std::uint8_t>;

// A growable sequence of bits. Bit i lives in word i / 32 at bit position i % 32 (bit 0 being
// the least significant). The word count is always the smallest that holds Size bits (at least
// one), so two arrays of equal size can always be combined with XorOperation.
class TBitArray {
public:
    TBitArray() : m_bits(1, 0) {}

    int GetSize() const { return m_size; }
    int GetSizeInBytes() const { return (m_size + 7) / 8; }
    int GetWordCount() const { return static_cast<int>(m_bits.size()); }
    // The storage words: bit i is bit i % 32 of word i / 32.
    std::span<const std::uint32_t> GetBits() const { return m_bits; }

    bool Get(int i) const { return (m_bits[static_cast<std::size_t>(i) / 32] >> (i % 32)) & 1U; }

    void AppendBit(bool bit);
    // Appends the lowest numBits bits of value, most significant first.
    void AppendBits(std::int32_t value, int numBits);
    void AppendBitArray(const TBitArray& other);
    // Packs 8 bits per byte, the first bit as the most significant one.
    void ToBytes(int bitOffset, TByteArray& source, int offset, int numBytes) const;
    void XorOperation(const TBitArray& other);

    // Makes room for the given number of bits without changing the content; keeps later appends
    // free of reallocation.
    void Reserve(int numBits) { m_bits.reserve(static_cast<std::size_t>(numBits + 31) / 32); }

private:
    void EnsureCapacity(int numBits) {
        if (static_cast<std::size_t>(numBits + 31) / 32 > m_bits.size()) {
            Grow(numBits);
        }
    }
    void Grow(int numBits);

    std::vector<std::uint32_t> m_bits;
    int m_size = 0;
};

} // namespace jurix
