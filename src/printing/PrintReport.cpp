#include "printing/PrintReport.h"

namespace jurix {
namespace {

std::u16string number(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// "1 Etikett auf 1 Bogen wurde" or "5 Etiketten auf 2 Bögen wurden".
std::u16string amount(int labels, int pages) {
    return number(labels) + (labels == 1 ? u" Etikett auf " : u" Etiketten auf ") + number(pages) +
           (pages == 1 ? u" Bogen" : u" Bögen") + (labels == 1 ? u" wurde" : u" wurden");
}

} // namespace

std::u16string printerReport(int labels, int pages, std::u16string_view printer) {
    return amount(labels, pages) + u" an den Drucker \"" + std::u16string(printer) +
           u"\" geschickt.";
}

std::u16string fileReport(int labels, int pages, std::u16string_view file) {
    return amount(labels, pages) + u" in die PDF-Datei\n\"" + std::u16string(file) +
           u"\"\ngeschrieben.";
}

} // namespace jurix
