/*
 * Turns the outcome of reading or writing the judge list into messages for the window: for a
 * refused file, one error carrying the reason; otherwise at most one warning taken from the import
 * or export report.
 */
#include "app/Dateimeldungen.h"

#include "judgefiles/CsvExport.h"
#include "messages/HinweisArt.h"
#include "shared/Utf8.h"

namespace jurix {

namespace {

// An empty warning text means there is nothing to report, so it yields no message at all rather
// than an empty one.
std::vector<Meldung> warnungFallsEine(std::u16string warnung) {
    if (warnung.empty()) {
        return {};
    }
    return {{std::move(warnung), hinweisArt::Warnung}};
}

} // namespace

std::vector<Meldung> meldungenNachEinlesen(const std::optional<std::string>& abgelehnt,
                                           const ImportReport& bericht) {
    if (abgelehnt) {
        return {{decodeUtf8(*abgelehnt), hinweisArt::Fehler}};
    }
    return warnungFallsEine(importWarning(bericht));
}

std::vector<Meldung> meldungenNachSpeichern(const std::vector<int>& langeZeilen) {
    return warnungFallsEine(exportWarning(langeZeilen));
}

} // namespace jurix
