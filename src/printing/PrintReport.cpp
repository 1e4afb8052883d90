/*
 * Builds the German sentence shown after a run. `amount` puts the label and sheet counts into one
 * phrase, choosing singular or plural for each count on its own. The printer and file variants
 * then wrap that phrase with the name of the destination.
 */
#include "printing/PrintReport.h"

#include "shared/Sentence.h"

namespace jurix {
namespace {

constexpr std::u16string_view ToPrinter = u"%1 an den Drucker \"%2\" geschickt.";
constexpr std::u16string_view ToFile = u"%1 in die PDF-Datei\n\"%2\"\ngeschrieben.";
// "1 Etikett auf 1 Bogen wurde" or "5 Etiketten auf 2 Bögen wurden".
constexpr std::u16string_view OneLabel = u"%1 Etikett auf %2 wurde";
constexpr std::u16string_view ManyLabels = u"%1 Etiketten auf %2 wurden";
constexpr std::u16string_view OneSheet = u"%1 Bogen";
constexpr std::u16string_view ManySheets = u"%1 Bögen";

std::u16string amount(int labels, int pages) {
    // The sheet phrase is filled first because it becomes the %2 of the label phrase. Only exactly
    // 1 takes the singular, so 0 sheets reads "0 Bögen".
    const std::u16string sheets = filledIn(pages == 1 ? OneSheet : ManySheets, {numberText(pages)});
    return filledIn(labels == 1 ? OneLabel : ManyLabels, {numberText(labels), sheets});
}

} // namespace

std::u16string printerReport(int labels, int pages, std::u16string_view printer) {
    return filledIn(ToPrinter, {amount(labels, pages), printer});
}

std::u16string fileReport(int labels, int pages, std::u16string_view file) {
    return filledIn(ToFile, {amount(labels, pages), file});
}

} // namespace jurix
