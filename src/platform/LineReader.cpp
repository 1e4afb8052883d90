/*
 * Splits buffered text into lines, one per call.
 */
#include "platform/TextFile.h"

namespace jurix {

bool LineReader::readLine(std::string& line, std::size_t maxBytes) {
    line.clear();
    const std::size_t feed = m_rest.find('\n');
    const std::string_view text = m_rest.substr(0, feed);
    m_rest.remove_prefix(feed == std::string_view::npos ? m_rest.size() : feed + 1);
    bool whole = true;
    for (const char c : text) {
        // Every carriage return is dropped, not only one before the feed; bytes past maxBytes are
        // skipped and make the result false.
        if (c == '\r') {
            continue;
        }
        if (line.size() < maxBytes) {
            line += c;
        } else {
            whole = false;
        }
    }
    return whole;
}

} // namespace jurix
