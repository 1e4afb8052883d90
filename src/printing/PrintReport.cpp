#include "printing/PrintReport.h"

namespace jurix {
namespace {

std::u16string zahl(int n) {
    const std::string ziffern = std::to_string(n);
    return {ziffern.begin(), ziffern.end()};
}

// "1 Etikett auf 1 Bogen wurde" or "5 Etiketten auf 2 Bögen wurden".
std::u16string menge(int etiketten, int seiten) {
    return zahl(etiketten) + (etiketten == 1 ? u" Etikett auf " : u" Etiketten auf ") +
           zahl(seiten) + (seiten == 1 ? u" Bogen" : u" Bögen") +
           (etiketten == 1 ? u" wurde" : u" wurden");
}

} // namespace

std::u16string printerReport(int etiketten, int seiten, std::u16string_view drucker) {
    return menge(etiketten, seiten) + u" an den Drucker \"" + std::u16string(drucker) +
           u"\" geschickt.";
}

std::u16string fileReport(int etiketten, int seiten, std::u16string_view datei) {
    return menge(etiketten, seiten) + u" in die PDF-Datei\n\"" + std::u16string(datei) +
           u"\"\ngeschrieben.";
}

} // namespace jurix
