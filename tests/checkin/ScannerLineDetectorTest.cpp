/*
 * Drives a ScannerLineDetector with timed key presses and replays each decision the way a window
 * would, so the tests can check what reaches the focused control and which scanner lines come out.
 * feed() keeps a queue of held keys: a decision may give them back to the control, drop them
 * because they became part of a line, hold the current key, or pass it on. A timeout is fired
 * whenever the gap before the next key exceeds the wait the detector asks for, and once more after
 * the last key. The second test steps the detector key by key to check the wait it asks for in
 * each state.
 */
#include "checkin/ScannerLineDetector.h"

#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace jurix {
namespace {

// One simulated key press: a character with its text, Enter, or any other key such as an arrow,
// stamped with its time in milliseconds.
struct Key {
    enum Kind { Character, End, Other } kind = Character;
    std::u16string text;
    std::uint64_t time = 0;
};

// Each character of `text` as a key, the first at `start`, one every `step` milliseconds.
std::vector<Key> typed(std::u16string_view text, std::uint64_t start, std::uint64_t step) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i-th character comes at start + i * step; with start 1000 and step 4 the third
        // character (i = 2) arrives at 1008.
        keys.push_back({Key::Character, std::u16string(1, text[i]), start + i * step});
    }
    return keys;
}

// Joins key sequences so a case can chain typed runs, Enter and arrow keys; the left side is taken
// by value and returned extended.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Key enter(std::uint64_t time) {
    return {Key::End, {}, time};
}

Key arrow(std::uint64_t time) {
    return {Key::Other, {}, time};
}

// What the focused control receives, Enter as "\n" and other keys as "#", and the scanner's
// lines. The clock is the keys' own: the wait runs out whenever the next key comes later than
// the detector waits, and once more after the last.
struct Outcome {
    std::u16string control;
    std::vector<std::u16string> lines;
};

Outcome feed(const std::vector<Key>& keys) {
    ScannerLineDetector detector;
    Outcome outcome;
    std::deque<Key> held;
    // The previous key's time; it starts at 0, so the first key's gap is measured from time zero.
    std::uint64_t last = 0;
    const auto deliver = [&outcome](const Key& key) {
        outcome.control += key.kind == Key::Character ? key.text
                           : key.kind == Key::End     ? u"\n"
                                                      : u"#";
    };
    // The order matters: held keys are given back before the current key is delivered, so the
    // control sees them in typing order, and a completed line is recorded last; with a null key,
    // as after a timeout, only the held keys and the line are handled.
    const auto apply = [&](const ScannerLineDetector::Decision& decision, const Key* key) {
        if (decision.giveBack) {
            for (const Key& back : held) {
                deliver(back);
            }
            held.clear();
        }
        // A taken key ends the hold, since the held keys now belong to the line; if they stayed
        // queued, a later give-back would deliver them twice and the final check would fail.
        if (decision.fate == ScannerLineDetector::Fate::Take) {
            held.clear();
        }
        if (key != nullptr) {
            switch (decision.fate) {
            case ScannerLineDetector::Fate::Pass:
                deliver(*key);
                break;
            case ScannerLineDetector::Fate::Hold:
                held.push_back(*key);
                break;
            case ScannerLineDetector::Fate::Take:
                break;
            }
        }
        if (decision.line) {
            outcome.lines.push_back(*decision.line);
        }
    };
    for (const Key& key : keys) {
        // The timeout is applied before the key itself, as a timer would fire in the gap; the
        // comparison is strict, so a gap exactly as long as the wait does not time out.
        if (const auto wait = detector.waitTime(); wait && key.time - last > *wait) {
            apply(detector.timeUp(), nullptr);
        }
        last = key.time;
        switch (key.kind) {
        case Key::Character:
            apply(detector.character(key.text, key.time), &key);
            break;
        case Key::End:
            apply(detector.lineEnd(key.time), &key);
            break;
        case Key::Other:
            apply(detector.otherKey(key.time), &key);
            break;
        }
    }
    // Settles what is still pending after the last key, such as a line that never got an Enter or
    // a lone held key.
    if (detector.waitTime()) {
        apply(detector.timeUp(), nullptr);
    }
    // Every held key must have been either delivered or taken by the end.
    EXPECT_TRUE(held.empty());
    return outcome;
}

const std::u16string Code = u"KAMPFRICHTER;3;Hoffmann;Greta;SV Blautal;KR-33;4711;WKR ST;W;#;";

TEST(ScannerLineDetector, TellsAScannersLineFromAPersonsTyping) {
    using Lines = std::vector<std::u16string>;
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::u16string control;
        Lines lines;
    };
    // The byte-order mark's UTF-8 bytes read as single characters, then a symbology identifier,
    // ahead of the code; the expected line keeps both, so the detector hands the prefixes on
    // rather than stripping them.
    const std::u16string withMarks = u"\u00EF\u00BB\u00BF]Q1" + Code;
    std::u16string usOnGerman = Code;
    // Each semicolon arrives as U+00F6, as the cases' name puts it, yet the line is still expected
    // to be taken.
    std::replace(usOnGerman.begin(), usOnGerman.end(), u';', u'\u00F6');
    const Case cases[] = {
        {"a scan", typed(Code, 1000, 4) + std::vector{enter(1300)}, u"", Lines{Code}},
        {"a scan at the slowest scanner's pace",
         typed(Code, 1000, ScannerLineDetector::LongestScannerGap) +
             std::vector{enter(1000 + Code.size() * ScannerLineDetector::LongestScannerGap)},
         u"", Lines{Code}},
        {"the byte-order mark", typed(u"\uFEFF" + Code, 0, 3) + std::vector{enter(300)}, u"",
         Lines{u"\uFEFF" + Code}},
        {"the mark as Windows-1252 and a symbology identifier",
         typed(withMarks, 0, 3) + std::vector{enter(300)}, u"", Lines{withMarks}},
        {"a US scanner on a German keyboard", typed(usOnGerman, 0, 3) + std::vector{enter(300)},
         u"", Lines{usOnGerman}},
        {"a scanner that sends no Enter", typed(Code, 0, 3), u"", Lines{Code}},
        {"a person", typed(u"Kampfrichter", 0, 150), u"Kampfrichter", Lines{}},
        {"a person who rolls two keys", typed(u"Ka", 0, 15) + typed(u"i\u00F6", 400, 180),
         u"Kai\u00F6", Lines{}},
        // Fast, but no judge code: all of it goes on, in order.
        {"a shop's bar code", typed(u"4006381333931", 0, 3) + std::vector{enter(100)},
         u"4006381333931\n", Lines{}},
        {"a pause inside the marker", typed(u"KAMP", 0, 3) + typed(u"FRICHTER;", 200, 3),
         u"KAMPFRICHTER;", Lines{}},
        {"an arrow key", typed(u"K", 0, 1) + std::vector{arrow(5)} + typed(u"x", 10, 1), u"K#x",
         Lines{}},
        // A half-typed name stays the control's; the scan in between is the check-in's.
        {"typing around a scan",
         typed(u"Ho", 0, 200) + typed(Code, 1000, 4) + std::vector{enter(1400)} +
             typed(u"ff", 3000, 200),
         u"Hoff", Lines{Code}},
        {"two scans",
         typed(Code, 0, 2) + std::vector{enter(200)} + typed(Code, 210, 2) +
             std::vector{enter(400)},
         u"", Lines{Code, Code}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = feed(c.keys);
        // Compared as UTF-8 so a failing case prints readable text instead of code units.
        EXPECT_EQ(toUtf8(outcome.control), toUtf8(c.control));
        EXPECT_EQ(outcome.lines, c.lines);
    }
}

// No key of a person waits longer than the hold time, and none of a scanner's line reaches the
// control before the marker is read.
TEST(ScannerLineDetector, HoldsKeysOnlyUntilTheMarkerOrTheHoldTime) {
    ScannerLineDetector detector;
    using Fate = ScannerLineDetector::Fate;
    // Every character of the marker except its last, one millisecond apart from 100 to 110: each
    // is held while the detector waits HoldTime for the next.
    for (std::size_t i = 0; i + 1 < std::u16string_view(u"KAMPFRICHTER").size(); ++i) {
        EXPECT_EQ(detector.character(Code.substr(i, 1), 100 + i).fate, Fate::Hold);
        EXPECT_EQ(detector.waitTime(), ScannerLineDetector::HoldTime);
    }
    // The twelfth character completes the marker, so it is taken and the detector now waits
    // LineEndTime for the Enter.
    EXPECT_EQ(detector.character(u"R", 111).fate, Fate::Take);
    EXPECT_EQ(detector.waitTime(), ScannerLineDetector::LineEndTime);
    const ScannerLineDetector::Decision end = detector.lineEnd(112);
    // Only the marker was typed, so the line is just the marker; after the line no wait remains.
    EXPECT_EQ(end.line, std::u16string(u"KAMPFRICHTER"));
    EXPECT_FALSE(detector.waitTime());

    EXPECT_EQ(detector.character(u"K", 5000).fate, Fate::Hold);
    // A lone K after the line is held; when time runs out it is given back and passed on, with no
    // line.
    EXPECT_EQ(detector.timeUp(), (ScannerLineDetector::Decision{true, Fate::Pass, std::nullopt}));
    EXPECT_FALSE(detector.waitTime());
}

} // namespace
} // namespace jurix
