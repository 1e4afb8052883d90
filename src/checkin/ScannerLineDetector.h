#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jurix {

// A scanner is a keyboard that types into whatever has the focus. This tells its line from a
// person's typing wherever it arrives: a judge code begins with the marker (after the
// byte-order mark and a few characters in the forms readScannedLine knows), and a scanner types
// it faster than any person. The keys that could begin such a line are held back until that is
// clear, and given back to the focused control when they were not one.
//
// Times are the keys' own, in milliseconds, as the system stamped them when they were pressed:
// a busy program that handles them late does not make a person a scanner or a scanner a person.
class ScannerLineDetector {
public:
    // Two keys of a scanner's line follow each other within this; a person takes longer for
    // each of the twelve or more keys up to the marker's end.
    static constexpr std::uint64_t LongestScannerGap = 40;
    // How long held keys wait for the next one before they go back to the focused control.
    static constexpr std::uint64_t HoldTime = 60;
    // How long a line whose marker was read waits for its next key; a scanner that sends no
    // Enter has ended its line then.
    static constexpr std::uint64_t LineEndTime = 500;

    // What becomes of a key.
    enum class Fate {
        // Goes on to the focused control now.
        Pass,
        // Waits: it may begin a scanner's line.
        Hold,
        // Belongs to a scanner's line: the focused control never sees it, nor the keys held
        // before it.
        Take,
    };

    struct Decision {
        // The keys held so far go back to the focused control, in the order they came, before
        // this one.
        bool giveBack = false;
        Fate fate = Fate::Pass;
        // The scanner's whole line, without its Enter, once it has ended.
        std::optional<std::u16string> line;

        bool operator==(const Decision&) const = default;
    };

    // A key that types `text` (one character as a rule).
    Decision character(std::u16string_view text, std::uint64_t time);
    // Enter or Tab, which end a scanner's line.
    Decision lineEnd(std::uint64_t time);
    // Any other key: a function key, an arrow, a key with Ctrl or Alt.
    Decision otherKey(std::uint64_t time);
    // No key came within waitTime() since the last one.
    Decision timeUp();

    // Whether keys are held or a line is being read, and so how long to wait for the next key
    // before timeUp(); nothing while idle.
    std::optional<std::uint64_t> waitTime() const;

private:
    enum class State { Idle, Holding, Reading };

    Decision startHolding(std::u16string_view text, std::uint64_t time);
    Decision ended(Fate fate);

    State m_state = State::Idle;
    std::u16string m_typed;
    std::uint64_t m_last = 0;
};

} // namespace jurix
