#pragma once

#include "printing/PrintState.h"

#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The club of the label printed last when nothing has been printed yet in a run.
inline constexpr std::string_view NoClub = "#";

// Puts the label cursor just before start label n (counted from 1, row by row), so that the
// first cursor step lands on it.
void setStartLabel(PrintState& state, int startLabel);

// A row's club as the page breaks compare it: its first 255 characters, every letter kept (in
// UTF-8, which tells every two texts apart that differ).
std::string clubForPageBreak(std::u16string_view club);

// The cursor step before each label: a page break when the club changes (only with
// `breakOnClubChange`; `club` is the row's club as clubForPageBreak() gives it, `previousClub`
// the club of the label before, NoClub at first), then on to the next label, with a page break
// when the sheet is full. Returns whether this label begins a new page; there is never more
// than one break per label.
bool advanceLabel(PrintState& state, bool breakOnClubChange, const std::string& club,
                  std::string& previousClub);

// Where one label of a run lands.
struct LabelPlace {
    int page;   // page of the job, from 1
    int row;    // label row on the sheet, from 1
    int column; // label column on the sheet, from 1

    bool operator==(const LabelPlace&) const = default;
};

// The page plan of a whole run: one place per club (that is, per table row, in order), with
// the sheet geometry already in `state`.
std::vector<LabelPlace> planPages(PrintState state, int startLabel, bool breakOnClubChange,
                                  const std::vector<std::string>& clubs);

} // namespace jurix
