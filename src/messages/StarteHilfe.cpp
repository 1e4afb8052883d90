#include "messages/StarteHilfe.h"

#include "messages/ZeigeHinweis.h"
#include "platform/Shell.h"
#include "platform/qt/QtShell.h"
#include "shared/AnsiText.h"

#include <QCoreApplication>

#include <system_error>

#ifndef JURIX_HILFE_AB_PROGRAMM
#error "JURIX_HILFE_AB_PROGRAMM comes from the build."
#endif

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

bool istDatei(const std::filesystem::path& pfad) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(pfad, fehler);
}

} // namespace

std::filesystem::path findeHilfeseite(const std::string& seitenName,
                                      const std::filesystem::path& installierteSeiten) {
    const std::filesystem::path datei = hilfeDatei(seitenName);
    // The working directory's pages win: an organiser may keep pages of their own there.
    if (istDatei(datei) || installierteSeiten.empty()) {
        return datei;
    }
    const std::filesystem::path installiert = installierteSeiten / datei;
    return istDatei(installiert) ? installiert : datei;
}

std::filesystem::path installierteHilfeseiten() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    const std::filesystem::path programmordner(
        QCoreApplication::applicationDirPath().toStdU16String());
    return (programmordner / JURIX_HILFE_AB_PROGRAMM).lexically_normal();
}

void StarteHilfe(const std::string& seitenName, Shell& shell) {
    if (!shell.openFile(findeHilfeseite(seitenName, installierteHilfeseiten()))) {
        ZeigeHinweis(kHilfeFehlerText, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
                     TSchalterKind::Custom, TSchalterKind::Custom, 'E');
    }
}

void StarteHilfe(const std::string& seitenName) {
    QtShell shell;
    StarteHilfe(seitenName, shell);
}

} // namespace jurix
