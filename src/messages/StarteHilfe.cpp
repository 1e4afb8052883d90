#include "messages/StarteHilfe.h"

#include "messages/ZeigeHinweis.h"
#include "platform/Shell.h"
#include "platform/qt/QtShell.h"
#include "shared/AnsiText.h"

#include <filesystem>

namespace jurix {

namespace {

constexpr char kHilfeEndung[] = ".htm";

std::filesystem::path hilfeDatei(const std::string& seitenName) {
    // Page names travel as short strings; only the name and the extension are handed on, so
    // the shell finds the page in the working directory.
    ShortString name;
    name.assignAnsi(seitenName);
    return std::filesystem::path(fromAnsi(name.bytes() + kHilfeEndung));
}

} // namespace

void StarteHilfe(const std::string& seitenName, Shell& shell) {
    if (!shell.openFile(hilfeDatei(seitenName))) {
        ZeigeHinweis(kHilfeFehlerText, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
                     TSchalterKind::Custom, TSchalterKind::Custom, 'E');
    }
}

void StarteHilfe(const std::string& seitenName) {
    QtShell shell;
    StarteHilfe(seitenName, shell);
}

} // namespace jurix
