/*
 * Reads the desktop program's command line before any window exists and holds the help text for
 * --help and the manual page. The lists of calls, options, exit codes, files and examples are
 * assembled into the one constant Hilfe, which ProgrammHilfe hands out and beantworteAufruf
 * prints. beantworteAufruf scans argv once: --help or --version ends the scan with exit code 0,
 * --persoenlicher-ordner is taken out of argv through entferne, and only after the scan does the
 * working folder change, so the caller reads the remaining arguments from the shortened argv.
 */
#include "app/Programmaufruf.h"

#include "shared/FileError.h"

#include <array>
#include <span>
#include <string_view>
#include <system_error>

namespace jurix {
namespace {

constexpr std::array<std::string_view, 2> Aufrufe = {
    "[--persoenlicher-ordner] [DATEI ...]",
    "--help | --version",
};

constexpr std::array Optionen = {
    HelpEntry{"DATEI ...",
              "Listen von Kampfrichtern, die nach dem Start der Reihe nach eingelesen "
              "werden, wie mit \"csv-Datei einlesen\": CSV-Dateien und Dateien im "
              "DSV-Standard (*.dsv6, *.dsv7, *.dsv8) oder im Lenex-Format (*.lef, *.lxf), deren "
              "Art das Programm an ihrem Inhalt erkennt, auch unter anderen Namen."},
    HelpEntry{"--persoenlicher-ordner",
              "Arbeitet im persönlichen Ordner des Benutzers statt im aktuellen Ordner; dort "
              "liegt dann die Versatzdatei. So startet der Eintrag im Menü das Programm."},
    HelpEntry{"--help, -h", "Zeigt diese Hilfe."},
    VersionOption,
};

constexpr std::array Rueckgabewerte = {
    HelpEntry{"0", "Das Fenster wurde geschlossen, oder --help oder --version wurde "
                   "beantwortet."},
};

constexpr std::array Dateien = {
    HelpEntry{"./Klebra.ini",
              "Die Versatzdatei im Arbeitsordner: die Verschiebung jedes Druckers in ganzen "
              "Millimetern, eingestellt mit \"kalibrieren\". Fehlt sie, legt das Programm "
              "sie beim Start an."},
    HelpEntry{"./Kampfrichter_QRCodes.htm, ./Startkarten_Setup.htm",
              "Die Hilfeseiten, die die Schalter \"Hilfe\" öffnen. Fehlen sie im "
              "Arbeitsordner, öffnet das Programm die mitgelieferten im Ordner "
              "share/jurix-qr/help seiner Installation, bei einer Installation nach /usr "
              "also /usr/share/jurix-qr/help."},
};

constexpr std::array Beispiele = {
    HelpEntry{"jurix-qr kampfrichter.csv",
              "Startet das Programm im aktuellen Ordner und liest die Liste ein."},
};

constexpr std::array<std::string_view, 1> Siehe = {"jurix-qr-cli(1)"};

constexpr ProgramHelp Hilfe{
    .program = "jurix-qr",
    .summary = "Kampfrichterliste pflegen und Etiketten mit QR-Code drucken",
    .calls = Aufrufe,
    .description =
        "Jurix-QR führt die Liste der Kampfrichter eines Schwimmwettkampfs und druckt für "
        "jeden ein selbstklebendes Etikett mit einem QR-Code, der seine Daten trägt. Die Liste "
        "wird aus durch \";\" getrennten CSV-Dateien oder aus den Dateien der "
        "Meldeprogramme (DSV-Standard, Lenex) eingelesen, in einer Tabelle bearbeitet, "
        "nach Verein und Namen sortiert und wieder als CSV-Datei gespeichert. Gedruckt wird "
        "auf Bögen \"AVERY Zweckform 3659\" (12 Etiketten) oder \"HERMA 4678 / 5076 / 8635\" "
        "(14 Etiketten), auf einem installierten Drucker oder in eine PDF-Datei; jeder Drucker "
        "wird vor seinen ersten Etiketten einmal kalibriert.\n\n"
        "Das Programm arbeitet in seinem Arbeitsordner: dort legt es die Versatzdatei "
        "Klebra.ini an, und dort sucht es zuerst seine Hilfeseiten. Aus dem Menü gestartet, "
        "ist das der persönliche Ordner des Benutzers.\n\n"
        "Ohne Fenster, für Skripte und zum Drucken auf einem Rechner ohne Bildschirm, gibt es "
        "jurix-qr-cli.",
    .commands = {},
    .options = Optionen,
    .exitCodes = Rueckgabewerte,
    .files = Dateien,
    .examples = Beispiele,
    .seeAlso = Siehe,
};

// Takes argument i out of argv, as the toolkit takes out the options it read.
void entferne(int& argc, char** argv, int i) {
    // Each argument from i on slides one place down, and the last step copies argv[argc], so argv
    // must have its terminating entry, as main's argv does. Example: argc 3, argv {prog,
    // --persoenlicher-ordner, a.csv, null} and i 1 give {prog, a.csv, null} and argc 2.
    for (int k = i; k < argc; ++k) {
        argv[k] = argv[k + 1];
    }
    --argc;
}

} // namespace

const ProgramHelp& ProgrammHilfe() {
    return Hilfe;
}

std::optional<int> beantworteAufruf(int& argc, char** argv,
                                    const std::filesystem::path& persoenlicherOrdner,
                                    std::ostream& aus, std::ostream& fehler) {
    bool persoenlich = false;
    // i is advanced only when the argument stays: after entferne the next argument has slid into
    // position i and must be looked at without skipping it.
    for (int i = 1; i < argc;) {
        const std::string_view argument = argv[i];
        // The "--" itself stays in argv, and an option after it, even --persoenlicher-ordner, is
        // neither answered nor removed.
        if (argument == "--") {
            break;
        }
        // Help is answered on its first appearance and returns at once, so a
        // --persoenlicher-ordner seen earlier has been taken out of argv but never changes the
        // folder.
        if (argument == "--help" || argument == "-h") {
            aus << helpText(Hilfe) << std::flush;
            return 0;
        }
        if (argument == "--version") {
            aus << versionLine(Hilfe.program) << std::flush;
            return 0;
        }
        if (argument == OptionPersoenlicherOrdner) {
            persoenlich = true;
            entferne(argc, argv, i);
            continue;
        }
        ++i;
    }
    // Done once after the scan, however often the option appeared, so the folder changes only when
    // the program goes on to open its window.
    if (persoenlich) {
        std::error_code fehlercode;
        // The error_code overload reports a failure instead of throwing, so a missing or
        // unreadable home folder cannot end the program here.
        std::filesystem::current_path(persoenlicherOrdner, fehlercode);
        // The window still opens, in the folder it was started in: that is where it then
        // looks for its offset file.
        if (fehlercode) {
            fehler << "Der persönliche Ordner \"" << persoenlicherOrdner.string()
                   << "\" kann nicht der Arbeitsordner werden: "
                   << FileError::messageFor(fehlercode.value()) << "\n";
        }
    }
    // No exit code: the caller goes on and opens the window with the arguments left in argv.
    return std::nullopt;
}

} // namespace jurix
