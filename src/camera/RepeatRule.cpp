#include "RepeatRule.h"

namespace jurix {
namespace {

// A station sees a few hundred labels a session; past this many remembered codes those whose
// quiet period is over are let go, so that the memory does not grow with the day.
constexpr std::size_t RememberedCodes = 256;

} // namespace

bool RepeatRule::admit(const std::u16string& code, Time time) {
    const auto [at, inserted] = m_lastSeen.try_emplace(code, time);
    if (inserted) {
        if (m_lastSeen.size() > RememberedCodes) {
            forgetOld(time);
        }
        return true;
    }
    const Time last = at->second;
    at->second = time;
    return time < last || time - last >= m_quietPeriod;
}

void RepeatRule::forgetOld(Time now) {
    std::erase_if(m_lastSeen,
                  [&](const auto& entry) { return now - entry.second >= m_quietPeriod; });
}

} // namespace jurix
