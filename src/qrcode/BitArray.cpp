#include "BitArray.h"

namespace jurix {

void TBitArray::EnsureCapacity(int numBits) {
    const auto words = static_cast<std::size_t>(numBits + 31) / 32;
    if (words > m_bits.size()) {
        m_bits.resize(words, 0);
    }
}

void TBitArray::AppendBit(bool bit) {
    EnsureCapacity(m_size + 1);
    if (bit) {
        m_bits[static_cast<std::size_t>(m_size) / 32] |= 1U << (m_size % 32);
    }
    ++m_size;
}

void TBitArray::AppendBits(std::int32_t value, int numBits) {
    if (numBits <= 0) {
        return;
    }
    EnsureCapacity(m_size + numBits);
    for (int bit = numBits - 1; bit >= 0; --bit) {
        if ((static_cast<std::uint32_t>(value) >> bit) & 1U) {
            m_bits[static_cast<std::size_t>(m_size) / 32] |= 1U << (m_size % 32);
        }
        ++m_size;
    }
}

void TBitArray::AppendBitArray(const TBitArray& other) {
    const int count = other.m_size;
    EnsureCapacity(m_size + count);
    for (int i = 0; i < count; ++i) {
        if (other.Get(i)) {
            m_bits[static_cast<std::size_t>(m_size) / 32] |= 1U << (m_size % 32);
        }
        ++m_size;
    }
}

void TBitArray::ToBytes(int bitOffset, TByteArray& source, int offset, int numBytes) const {
    for (int i = 0; i < numBytes; ++i) {
        int byte = 0;
        for (int j = 0; j < 8; ++j) {
            byte = (byte << 1) | (Get(bitOffset + 8 * i + j) ? 1 : 0);
        }
        source[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(byte);
    }
}

void TBitArray::XorOperation(const TBitArray& other) {
    if (m_bits.size() != other.m_bits.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_bits.size(); ++i) {
        m_bits[i] ^= other.m_bits[i];
    }
}

} // namespace jurix
