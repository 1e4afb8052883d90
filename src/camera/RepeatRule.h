#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace jurix {

// A label held in front of the camera is in every frame for as long as it is held there. It is
// one scan: a code is new only when it was not seen in the quiet period before, and every
// sighting starts that period again, so a label taken away and shown again after the period
// counts as a new scan.
class RepeatRule {
public:
    using Time = std::chrono::milliseconds;
    static constexpr Time QuietPeriod{3000};

    explicit RepeatRule(Time quietPeriod = QuietPeriod) : m_quietPeriod(quietPeriod) {}

    // Whether the code seen at `time` is a new scan. The times come from one clock (the
    // camera's, or a video's own time); one earlier than the last sighting means the clock
    // started again, and the code is new.
    bool admit(const std::u16string& code, Time time);

private:
    void forgetOld(Time now);

    Time m_quietPeriod;
    std::unordered_map<std::u16string, Time> m_lastSeen;
};

} // namespace jurix
