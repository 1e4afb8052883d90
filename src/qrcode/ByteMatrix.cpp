/*
 * Sets every cell to one value, e.g. Empty to mark all undecided.
 */
#include "ByteMatrix.h"

#include <algorithm>

namespace jurix {

void TByteMatrix::Clear(std::uint8_t value) {
    std::fill(m_bytes.begin(), m_bytes.end(), value);
}

} // namespace jurix
