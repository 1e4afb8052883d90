/*
 * Describes each button kind with a table indexed by the kind's byte value: caption, glyph, result
 * code and whether Enter or Esc may choose the button. Row 0 stands for Custom. Every lookup is
 * checked through isCustomKind, so a byte with no row of its own also falls back to row 0.
 */
#include "messages/SchalterKind.h"

#include <array>
#include <cstddef>

namespace jurix {

namespace {

// Indexed by the kind's value. A Close button leaves the dialog the way closing the window
// does, which answers Cancel.
constexpr std::array<SchalterKindInfo, 11> kKinds = {{
    {"???", SchalterGlyph::Tick, ergebnis::Keins, false, false},
    {"OK", SchalterGlyph::Tick, ergebnis::OK, true, false},
    {"Abbruch", SchalterGlyph::Cancel, ergebnis::Cancel, false, true},
    {"Hilfe", SchalterGlyph::QuestionMark, ergebnis::Keins, false, false},
    {"Ja", SchalterGlyph::Tick, ergebnis::Yes, true, false},
    {"Nein", SchalterGlyph::NoEntry, ergebnis::No, false, true},
    {"Ende", SchalterGlyph::Close, ergebnis::Cancel, false, false},
    {"Abbruch", SchalterGlyph::Abort, ergebnis::Abort, false, false},
    {"Nochmal", SchalterGlyph::Retry, ergebnis::Retry, false, false},
    {"Ignorieren", SchalterGlyph::Ignore, ergebnis::Ignore, false, false},
    {"Alle", SchalterGlyph::All, ergebnis::All, false, false},
}};

} // namespace

// Index 0 is Custom itself. A byte of 11 or more, such as 200, has no table row and also counts as
// Custom.
bool isCustomKind(TSchalterKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index == 0 || index >= kKinds.size();
}

// Returning row 0 for those values keeps the table index within the 11 entries.
const SchalterKindInfo& schalterKindInfo(TSchalterKind kind) {
    return isCustomKind(kind) ? kKinds[0] : kKinds[static_cast<std::size_t>(kind)];
}

} // namespace jurix
