// --help and the manual pages, made from one description per program.
#include "app/Programmaufruf.h"
#include "cli/Usage.h"
#include "usage/ProgramHelp.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {
namespace {

// Counts UTF-8 characters rather than bytes by skipping continuation bytes (10xxxxxx). For "ä",
// the bytes are C3 A4: C3 & C0 gives C0 and is counted, while A4 & C0 gives 80 and is not, so the
// count is 1.
std::size_t zeichen(const std::string& zeile) {
    std::size_t zahl = 0;
    for (const char c : zeile) {
        zahl += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return zahl;
}

// Scripts parse the usage message that follows a bad call: it stays as it was.
TEST(Befehlshilfe, TheUsageMessageIsUnchanged) {
    // The whole text is compared, so any change at all, even to spacing, fails the test.
    EXPECT_EQ(cli::usageMessage(),
              "Aufruf: jurix-qr-cli <Befehl> [Optionen]\n"
              "Befehle:\n"
              "  qr      [--encoding auto|numeric|alphanumeric|iso88591|utf8nobom|utf8bom]\n"
              "          [--quiet-zone N] [--format text|svg|png] [--scale N] [--output DATEI]\n"
              "          ([--] TEXT | --text-file DATEI)\n"
              "  payload IN.csv\n"
              "  check   IN.csv\n"
              "  export  IN.csv -o OUT.csv [--sort]\n"
              "  labels  IN.csv (-o OUT.pdf | --printer NAME) [--sheet avery|herma] [--start N]\n"
              "          [--club-break] [--dpi N] [--offsets DATEI] [--rows LISTE]\n"
              "  anmelden --liste IN --journal J --abschnitt N [--datum TT.MM.JJJJ] [--name TEXT]\n"
              "          [--aufnehmen] [--kamera [NAME]]\n"
              "  anwesenheit J... [--abschnitt N] -o (OUT.csv | OUT.pdf)\n"
              "  einsaetze J... [--einsatzplan DATEI] -o (OUT.csv | OUT.pdf)\n"
              "  gestellung --meldungen DATEI... [--journal J]... [--abschnitt N]\n"
              "          [--ausland-stellt] -o (OUT.csv | OUT.pdf)\n"
              "  einsatzplan --liste IN --abschnitt N [--journal J]... [--meldungen DATEI]...\n"
              "          [--bahnen N] [--vorlage DATEI] [--behalten]\n"
              "          -o (OUT.csv | OUT.pdf | OUT.lef | OUT.lxf)\n"
              "  lesen   DATEI...\n");
}

// The commands of the usage message: its lines "  name ...".
std::vector<std::string> befehleDerAufrufmeldung() {
    std::vector<std::string> befehle;
    std::istringstream zeilen(cli::usageMessage());
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // A command line has exactly two leading spaces. Continuation lines have ten, so their
        // third character is a space. The name runs up to the next space, so "  lesen   DATEI..."
        // gives "lesen".
        if (zeile.starts_with("  ") && zeile.size() > 2 && zeile[2] != ' ') {
            befehle.push_back(zeile.substr(2, zeile.find(' ', 2) - 2));
        }
    }
    return befehle;
}

// The options in a call: "--sheet" of "[--sheet avery|herma]", "-o" of "(-o OUT.pdf".
std::vector<std::string> optionenIn(std::string_view aufruf) {
    std::vector<std::string> optionen;
    for (std::size_t i = 0; i < aufruf.size(); ++i) {
        // An option starts only at the beginning, or after a space, "[", "(", "|" or newline. That
        // way the hyphen in "text-file" is not a new option. A lone "-" at the end or before "]"
        // is skipped.
        const bool anfang =
            i == 0 || std::string_view(" [(|\n").find(aufruf[i - 1]) != std::string_view::npos;
        if (!anfang || aufruf[i] != '-' || i + 1 == aufruf.size() || aufruf[i + 1] == ']') {
            continue;
        }
        // The name spans dashes and lowercase letters, so "--club-break" stays whole and stops
        // before " " or "]". If it reaches the end, ende is npos: substr takes the rest, and i
        // becomes npos - 1, so the next ++i ends the loop.
        const std::size_t ende = aufruf.find_first_not_of("-abcdefghijklmnopqrstuvwxyz", i);
        optionen.emplace_back(aufruf.substr(i, ende - i));
        i = ende - 1;
    }
    return optionen;
}

// Every option of the usage message is explained, in --help, in the command's own help and in
// the manual page (where a minus is written "\-").
TEST(Befehlshilfe, EveryOptionOfTheUsageIsExplained) {
    // All three texts are rendered from the same description. The date is fixed so the page does
    // not depend on the day.
    const std::string hilfe = helpText(cli::cliHelp());
    const std::string handbuch = manualPage(cli::cliHelp(), "2026-12-16");
    const std::vector<std::string> befehle = befehleDerAufrufmeldung();
    // Guards the parser itself: if it missed a command, the loop below would check nothing for it.
    EXPECT_EQ(befehle, (std::vector<std::string>{"qr", "payload", "check", "export", "labels",
                                                 "anmelden", "anwesenheit", "einsaetze",
                                                 "gestellung", "einsatzplan", "lesen"}));
    // "(-o OUT.pdf" yields -o, and "[--sheet avery|herma]" yields only --sheet, because "avery"
    // does not begin with "-".
    EXPECT_EQ(optionenIn(cli::findCommand("labels")->call),
              (std::vector<std::string>{"-o", "--printer", "--sheet", "--start", "--club-break",
                                        "--dpi", "--offsets", "--rows"}));
    for (const std::string& name : befehle) {
        const HelpCommand* befehl = cli::findCommand(name);
        ASSERT_NE(befehl, nullptr) << name;
        // The manual page has one .SS heading per command.
        EXPECT_NE(handbuch.find(".SS " + name + "\n"), std::string::npos) << name;
        const std::string eigeneHilfe = commandHelp(cli::cliHelp(), *befehl);
        for (const std::string& option : optionenIn(befehl->call)) {
            std::string roff;
            // troff writes a minus as "\-", so "--dpi" becomes "\-\-dpi".
            for (const char c : option) {
                roff += c == '-' ? std::string("\\-") : std::string(1, c);
            }
            // The command's own help indents options by two spaces, --help indents them by six,
            // and the manual sets them in bold (\fB).
            EXPECT_NE(eigeneHilfe.find("\n  " + option), std::string::npos) << name << option;
            EXPECT_NE(hilfe.find("\n      " + option), std::string::npos) << name << option;
            EXPECT_NE(handbuch.find("\\fB" + roff), std::string::npos) << name << option;
        }
    }
}

TEST(ProgramHelp, HelpLinesFitATerminal) {
    // The limit counts characters, not bytes, so a line with umlauts is measured by what the
    // terminal shows.
    for (const ProgramHelp* hilfe : {&cli::cliHelp(), &ProgrammHilfe()}) {
        std::istringstream zeilen(helpText(*hilfe));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            EXPECT_LE(zeichen(zeile), 79u) << zeile;
            // find_last_not_of(' ') + 1 equals the size only if the last character is not a blank.
            // For an empty line, npos + 1 wraps to 0, so the line passes.
            EXPECT_EQ(zeile.find_last_not_of(' ') + 1, zeile.size()) << "blank at the end";
        }
    }
}

TEST(ProgramHelp, VersionLineNamesProgramAndVersion) {
    EXPECT_EQ(versionLine("jurix-qr-cli"), "jurix-qr-cli (Jurix-QR) 3.0\n");
}

// The manual page is ASCII, so man shows it alike in every locale, and nothing in it is read as
// a troff request or escape by accident.
TEST(ProgramHelp, ManualPageEscapesWhatTroffWouldRead) {
    // The probe description holds what troff would misread: umlauts, a backslash, typographic
    // quotes, lines starting with "." or "'", and hyphenated words next to options.
    constexpr std::array<std::string_view, 1> aufrufe = {"[-o DATEI] (TEXT | --text-file DATEI)"};
    constexpr std::array eintraege = {
        HelpEntry{"-o DATEI", ".htm-Seiten öffnen, C:\\Daten, „Jurix-QR“ mit -o oder --sort"},
        HelpEntry{"'x", "'Anfang"},
    };
    const ProgramHelp hilfe{.program = "probe",
                            .summary = "prüft Größen",
                            .calls = aufrufe,
                            .description = "Erster Absatz.\n\n.profile bleibt.",
                            .commands = {},
                            .options = eintraege,
                            .exitCodes = {},
                            .files = {},
                            .examples = {},
                            .seeAlso = {}};
    const std::string seite = manualPage(hilfe, "2026-12-16");
    // Every byte stays below 0x80. Non-ASCII text must therefore come out as troff escapes.
    for (const char c : seite) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    const std::array<std::string_view, 8> erwartet = {
        ".TH PROBE 1 2026-12-16 \"Jurix-QR 3.0\" \"Jurix-QR\"\n",
        ".SH BEZEICHNUNG\nprobe \\- pr\\(:uft Gr\\(:o\\(ssen\n",
        ".SY \"probe\"\n[\\-o\\ DATEI]\n(TEXT\\ |\\ \\-\\-text\\-file\\ DATEI)\n.YS\n",
        "Erster Absatz.\n.PP\n\\&.profile bleibt.\n",
        // A word with a hyphen is kept whole; an option's minus is a minus sign.
        ".TP\n\\fB\\-o DATEI\\fR\n\\%.htm-Seiten \\(:offnen, C:\\eDaten, "
        "\\%\\(BqJurix-QR\\(lq mit \\%\\-o oder \\%\\-\\-sort\n",
        ".TP\n\\fB'x\\fR\n\\&'Anfang\n",
        ".SH \\(:UBERSICHT\n",
        ".nh\n",
    };
    for (const std::string_view teil : erwartet) {
        // On failure, the missing fragment and the whole page are printed.
        EXPECT_NE(seite.find(teil), std::string::npos) << teil << "\n---\n" << seite;
    }
}

} // namespace
} // namespace jurix
