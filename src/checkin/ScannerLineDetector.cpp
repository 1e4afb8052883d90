#include "ScannerLineDetector.h"

#include "ScannedCode.h"

#include <utility>

namespace jurix {

ScannerLineDetector::Decision ScannerLineDetector::character(std::u16string_view text,
                                                             std::uint64_t time) {
    const std::uint64_t gap = time >= m_last ? time - m_last : 0;
    switch (m_state) {
    case State::Idle:
        return startHolding(text, time);
    case State::Holding: {
        if (gap > LongestScannerGap) {
            // A person's pace: what was held was typed by hand, and this may begin a line.
            Decision decision = startHolding(text, time);
            decision.giveBack = true;
            return decision;
        }
        m_typed += text;
        m_last = time;
        switch (lineStartOf(m_typed)) {
        case LineStart::Marker:
            m_state = State::Reading;
            return {false, Fate::Take, std::nullopt};
        case LineStart::Possible:
            return {false, Fate::Hold, std::nullopt};
        case LineStart::Impossible:
            break;
        }
        m_state = State::Idle;
        m_typed.clear();
        return {true, Fate::Pass, std::nullopt};
    }
    case State::Reading:
        if (gap > LineEndTime) {
            // The line ended without its Enter; this key begins something new.
            Decision decision = ended(Fate::Take);
            const Decision next = startHolding(text, time);
            decision.fate = next.fate;
            return decision;
        }
        // What a broken scanner sends beyond the longest code is no code anyway.
        if (m_typed.size() <= LongestCode) {
            m_typed += text;
        }
        m_last = time;
        return {false, Fate::Take, std::nullopt};
    }
    return {};
}

ScannerLineDetector::Decision ScannerLineDetector::lineEnd(std::uint64_t time) {
    if (m_state == State::Reading) {
        m_last = time;
        return ended(Fate::Take);
    }
    return otherKey(time);
}

ScannerLineDetector::Decision ScannerLineDetector::otherKey(std::uint64_t time) {
    m_last = time;
    // A key no code holds ends the wait as the time running out does: what was held back goes to
    // the control, a line read so far ends here, and the key is the control's.
    return timeUp();
}

ScannerLineDetector::Decision ScannerLineDetector::timeUp() {
    switch (m_state) {
    case State::Idle:
        return {};
    case State::Holding:
        m_state = State::Idle;
        m_typed.clear();
        return {true, Fate::Pass, std::nullopt};
    case State::Reading:
        return ended(Fate::Pass);
    }
    return {};
}

std::optional<std::uint64_t> ScannerLineDetector::waitTime() const {
    switch (m_state) {
    case State::Idle:
        break;
    case State::Holding:
        return HoldTime;
    case State::Reading:
        return LineEndTime;
    }
    return std::nullopt;
}

ScannerLineDetector::Decision ScannerLineDetector::startHolding(std::u16string_view text,
                                                                std::uint64_t time) {
    m_typed = text;
    m_last = time;
    // Every character can begin a line: up to three of any kind may stand before the marker.
    m_state = lineStartOf(m_typed) == LineStart::Impossible ? State::Idle : State::Holding;
    if (m_state == State::Idle) {
        m_typed.clear();
        return {false, Fate::Pass, std::nullopt};
    }
    return {false, Fate::Hold, std::nullopt};
}

ScannerLineDetector::Decision ScannerLineDetector::ended(Fate fate) {
    m_state = State::Idle;
    return {false, fate, std::exchange(m_typed, {})};
}

} // namespace jurix
