/*
 * Appends single bits, multi-bit values and whole arrays to a word-packed bit sequence, and reads
 * it back as bytes with the first bit as each byte's most significant. Each append first calls
 * EnsureCapacity, then shifts the incoming bits to the current size and lets them spill into the
 * next word when needed. A byte-reversal table converts between the most-significant-first order
 * of values and bytes and the storage's least-significant-first order.
 */
#include "BitArray.h"

#include <array>

namespace jurix {
namespace {

// Built at compile time: entry i is i with its 8 bits in reverse order, e.g. 0x01 becomes 0x80 and
// 0x06 (00000110) becomes 0x60 (01100000).
constexpr std::array<std::uint8_t, 256> MakeReversedBytes() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit) {
            reversed |= ((i >> bit) & 1) << (7 - bit);
        }
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(reversed);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> ReversedBytes = MakeReversedBytes();

// Reverses all 32 bits by reversing each byte and swapping the byte order, so the lowest byte,
// reversed, becomes the highest.
std::uint32_t Reversed(std::uint32_t value) {
    return (std::uint32_t{ReversedBytes[value & 0xFF]} << 24) |
           (std::uint32_t{ReversedBytes[(value >> 8) & 0xFF]} << 16) |
           (std::uint32_t{ReversedBytes[(value >> 16) & 0xFF]} << 8) |
           std::uint32_t{ReversedBytes[value >> 24]};
}

} // namespace

void TBitArray::Grow(int numBits) {
    // Rounds up to whole words, so 33 bits need 2; the new words are zero, which the appends rely
    // on because they only OR bits in.
    m_bits.resize(static_cast<std::size_t>(numBits + 31) / 32, 0);
}

void TBitArray::AppendBit(bool bit) {
    EnsureCapacity(m_size + 1);
    if (bit) {
        m_bits[static_cast<std::size_t>(m_size) / 32] |= 1U << (m_size % 32);
    }
    ++m_size;
}

// The storage keeps the first bit in the least significant position, so the value's bits
// go in reversed: its most significant bit lands at position Size.
void TBitArray::AppendBits(std::int32_t value, int numBits) {
    if (numBits <= 0) {
        return;
    }
    EnsureCapacity(m_size + numBits);
    // Example: value 0b101 with numBits 3; reversal puts its bits in the top three positions, and
    // the shift by 29 brings them to bits 0..2 with the value's top bit in bit 0.
    const std::uint32_t bits = Reversed(static_cast<std::uint32_t>(value)) >> (32 - numBits);
    const auto word = static_cast<std::size_t>(m_size) / 32;
    const int shift = m_size % 32;
    m_bits[word] |= bits << shift;
    // Bits that pass bit 31 continue in the next word; for shift 30 and 5 bits, 2 land in word and
    // 3 in word + 1.
    if (shift + numBits > 32) {
        m_bits[word + 1] |= bits >> (32 - shift);
    }
    m_size += numBits;
}

void TBitArray::AppendBitArray(const TBitArray& other) {
    const int count = other.m_size;
    EnsureCapacity(m_size + count);
    // Copies 32 bits at a time; the last chunk is masked so that bits of other beyond its size are
    // not ORed in.
    for (int done = 0; done < count; done += 32) {
        const int chunk = count - done < 32 ? count - done : 32;
        std::uint32_t bits = other.m_bits[static_cast<std::size_t>(done) / 32];
        if (chunk < 32) {
            bits &= (1U << chunk) - 1;
        }
        const auto word = static_cast<std::size_t>(m_size) / 32;
        const int shift = m_size % 32;
        m_bits[word] |= bits << shift;
        if (shift > 0 && shift + chunk > 32) {
            m_bits[word + 1] |= bits >> (32 - shift);
        }
        m_size += chunk;
    }
}

void TBitArray::ToBytes(int bitOffset, TByteArray& source, int offset, int numBytes) const {
    for (int i = 0; i < numBytes; ++i) {
        const int first = bitOffset + 8 * i;
        const auto word = static_cast<std::size_t>(first) / 32;
        const int shift = first % 32;
        std::uint32_t bits = m_bits[word] >> shift;
        // A byte that starts at bit 25..31 of a word continues in the next one; at the last word
        // the missing high bits read as zero.
        if (shift > 24 && word + 1 < m_bits.size()) {
            bits |= m_bits[word + 1] << (32 - shift);
        }
        // The low byte holds the first bit in bit 0; reversing it moves that bit to bit 7.
        source[static_cast<std::size_t>(offset + i)] = ReversedBytes[bits & 0xFF];
    }
}

void TBitArray::XorOperation(const TBitArray& other) {
    // Arrays with different word counts are left unchanged, and nothing reports it.
    if (m_bits.size() != other.m_bits.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_bits.size(); ++i) {
        m_bits[i] ^= other.m_bits[i];
    }
}

} // namespace jurix
