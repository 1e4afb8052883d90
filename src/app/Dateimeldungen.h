#pragma once

#include "app/Meldung.h"

#include "judgefiles/ImportReport.h"

#include <optional>
#include <string>
#include <vector>

// What the main window says after it read or wrote the judge list, without a window.
namespace jurix {

// After reading a judge file: a refused file's reason alone (`abgelehnt`, UTF-8), since nothing
// of it reached the table; else the import's one warning about lines that lost characters,
// cells left empty and judges the list already held, where there is anything to say.
std::vector<Meldung> meldungenNachEinlesen(const std::optional<std::string>& abgelehnt,
                                           const ImportReport& bericht);

// After writing the list: the warning about lines too long to read back whole, where there are
// any, so that nobody relies on such a file unwarned.
std::vector<Meldung> meldungenNachSpeichern(const std::vector<int>& langeZeilen);

} // namespace jurix
