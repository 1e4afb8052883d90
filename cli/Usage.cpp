/*
 * Holds the command-line help of jurix-qr-cli as constant tables and serves it in three forms.
 * Each command's option entries form an array, Commands ties them to each command's name, call
 * synopsis and description, and Help combines those with the program options, exit codes, files,
 * examples and see-also list. cliHelp hands out the whole Help, usageMessage renders only the
 * names and call lines into a short listing, and findCommand looks a command up by its exact name.
 * All data is constexpr at namespace scope with static storage, so the returned reference and
 * pointers stay valid for the program's whole run.
 */
#include "cli/Usage.h"

#include <algorithm>
#include <array>

namespace jurix::cli {
namespace {

// The calls below are those of the usage message, which scripts may parse: change them only by
// adding.

constexpr std::array QrOptionEntries = {
    HelpEntry{"--encoding auto|numeric|alphanumeric|iso88591|utf8nobom|utf8bom",
              "Wie der Text im Code steht. auto (die Vorgabe) wählt nach dem Text: nur "
              "Ziffern, nur Zeichen des alphanumerischen Zeichensatzes (Ziffern, "
              "Großbuchstaben, Leerzeichen und $ % * + - . / :) oder sonst Bytes. numeric "
              "und alphanumeric erzwingen diese Arten; Zeichen, die sie nicht tragen können, "
              "fallen weg. iso88591 schreibt ein Byte je Zeichen (ISO 8859-1). utf8nobom "
              "schreibt entgegen seinem Namen die Bytes EF BB BF vor den UTF-8-Text, wie die "
              "Etiketten es tun; utf8bom schreibt den UTF-8-Text ohne sie. Statt des "
              "Namens geht auch seine Nummer 0 bis 5."},
    HelpEntry{"--quiet-zone N",
              "Breite des hellen Randes um den Code in Modulen, 0 bis 100; Vorgabe 4."},
    HelpEntry{"--format text|svg|png",
              "text (die Vorgabe) schreibt eine Zeile je Modulzeile, von oben nach unten, "
              "\"#\" für dunkle und \".\" für helle Module, sonst nichts. svg schreibt eine "
              "SVG-Grafik, png ein PNG-Bild in Schwarz und Weiß."},
    HelpEntry{"--scale N", "Bildpunkte je Modul für svg und png, 1 bis 100; Vorgabe 8."},
    HelpEntry{"--output DATEI, -o DATEI",
              "Schreibt den Code in diese Datei statt auf die Standardausgabe."},
    HelpEntry{"--text-file DATEI", "Nimmt den Text aus dieser Datei (UTF-8)."},
    HelpEntry{"TEXT, -- TEXT",
              "Der Text, UTF-8. Nach -- gilt das nächste Argument als Text, auch wenn es "
              "mit einem Minuszeichen beginnt."},
};

// Options of export, in the order its help lists them. -o is required by the command's call line
// in Commands while --sort is bracketed as optional. The texts name the desktop program's menu
// actions whose saved format and sort order the command reproduces, so a change to either belongs
// in these texts too.
constexpr std::array ExportOptionEntries = {
    HelpEntry{"-o DATEI, --output DATEI",
              "Die Zieldatei. Sie wird geschrieben, wie \"csv-Datei speichern\" im Programm "
              "schreibt: UTF-8 ohne Bytereihenfolge-Marke, Zeilenende CR LF; leere Zeilen "
              "fallen weg."},
    HelpEntry{"--sort",
              "Sortiert die Liste vorher wie \"Liste sortieren\": nach Verein, Familienname "
              "und Vorname."},
};

// Options of labels. The --start range follows the sheet: 12 labels per avery sheet and 14 per
// herma, so these two limits must change together with the sheet sizes. The --rows text describes
// what parseRows and checkRowsExist in RowList.cpp enforce: numbers from 1, ranges such as 3,7-9,
// and a row beyond the last one as a usage error.
constexpr std::array LabelsOptionEntries = {
    HelpEntry{"-o DATEI, --output DATEI",
              "Druckt in diese PDF-Datei (A4) mit dem eingebauten PDF-Drucker."},
    HelpEntry{"--printer NAME",
              "Druckt auf diesen installierten Drucker. Er braucht einen Eintrag in der "
              "Versatzdatei: ein Drucker, der im Programm noch nicht kalibriert wurde, wird "
              "abgelehnt."},
    HelpEntry{"--sheet avery|herma",
              "Der Etikettenbogen: avery ist \"AVERY Zweckform 3659\" mit 12 Etiketten je "
              "Bogen (die Vorgabe), herma ist \"HERMA 4678 / 5076 / 8635\" mit 14."},
    HelpEntry{"--start N",
              "Beginnt auf dem ersten Bogen mit dem Etikett Nummer N: 1 bis 12 bei avery, 1 "
              "bis 14 bei herma; Vorgabe 1."},
    HelpEntry{"--club-break",
              "Beginnt einen neuen Bogen, wenn der Verein wechselt (\"Seitenwechsel bei "
              "Vereinswechsel\")."},
    HelpEntry{"--dpi N",
              "Auflösung des Drucks in Bildpunkten je Zoll, 72 bis 2400. Vorgabe: 600 für "
              "eine PDF-Datei, die des Druckers für einen Drucker."},
    HelpEntry{"--offsets DATEI",
              "Nimmt die Verschiebungen der Drucker aus dieser Versatzdatei statt aus "
              "./Klebra.ini."},
    HelpEntry{"--rows LISTE",
              "Druckt nur diese Zeilen der Liste, in ihrer Reihenfolge in der Liste: "
              "Zeilennummern ab 1 und Bereiche, durch Kommas getrennt, zum Beispiel 3,7-9. "
              "Geprüft werden nur diese Zeilen. Eine Nummer jenseits der letzten Zeile ist "
              "ein Aufruffehler."},
};

// Options of anmelden. --liste, --journal and --abschnitt are required in the call line; the rest
// are bracketed. --kamera takes an optional NAME, matching readCameraLines in QtParts.h, which
// accepts an id, a name or a part of one and uses the first camera for an empty name.
constexpr std::array CheckInOptionEntries = {
    HelpEntry{"--liste DATEI",
              "Die Liste der Kampfrichter, gegen die die Codes geprüft werden: jede Datei, die "
              "das Programm einliest (CSV, DSV, Lenex)."},
    HelpEntry{"--journal DATEI",
              "Das Anwesenheitsjournal der Station. Es wird zuerst gelesen, damit eine neu "
              "gestartete Station weiß, wer schon angemeldet ist; jede Anmeldung wird als Zeile "
              "angehängt und auf die Platte geschrieben, bevor die Antwort erscheint."},
    HelpEntry{"--abschnitt N", "Der Abschnitt, für den angemeldet wird."},
    HelpEntry{"--datum TT.MM.JJJJ",
              "Das Datum des Abschnitts; ohne die Option das Datum, das das Journal für den "
              "Abschnitt kennt, sonst das heutige."},
    HelpEntry{"--name TEXT", "Der Name des Abschnitts, etwa \"Vorläufe Samstag\"."},
    HelpEntry{"--aufnehmen",
              "Meldet auch Kampfrichter an, deren Code gültig ist, die aber nicht in der Liste "
              "stehen (im Journal als \"Aufgenommen\"); ohne die Option werden sie nur "
              "gemeldet."},
    HelpEntry{"--kamera [NAME]",
              "Liest die Etiketten mit der Kamera des Rechners statt von der Standardeingabe: "
              "mit NAME die Kamera, deren Kennung oder Name ihn enthält, sonst die erste. Jedes "
              "Etikett zählt einmal, bis es drei Sekunden fort war. Kann die Kamera nicht "
              "gelesen werden, nennt der Befehl den Grund und endet mit dem Code 2."},
};

// Options of anwesenheit. J... is the positional journal list that parseOptions in
// ReportCommands.cpp collects; the -o text describes saveReport's choice by the .pdf ending and
// "-" for standard output; --abschnitt is the optional session that parseOptions passes to
// parseInt with the range 0 to MaxSession.
constexpr std::array AttendanceOptionEntries = {
    HelpEntry{"J...",
              "Die Anwesenheitsjournale der Stationen (\"LISTE.csv.anwesenheit.csv\"). Hat "
              "ein großes Wettkampfgelände mehrere Eingänge, führt jede Station ihr eigenes "
              "Journal; sie werden nach der Zeit zusammengeführt, und ein Kampfrichter, der an "
              "zwei Stationen angemeldet wurde, zählt einmal."},
    HelpEntry{"-o DATEI, --output DATEI",
              "Die Zieldatei: endet ihr Name auf .pdf, eine PDF-Datei (A4), sonst eine "
              "CSV-Datei (UTF-8, durch \";\" getrennt, mit Kopfzeile). \"-o -\" schreibt "
              "die CSV-Datei auf die Standardausgabe."},
    HelpEntry{"--abschnitt N", "Nur dieser Abschnitt; ohne die Option alle Abschnitte."},
};

// Options of einsaetze: the first two attendance entries again, so journals and output read word
// for word alike, then --einsatzplan in place of --abschnitt, matching the Takes::Plan branch of
// parseOptions, which reads --einsatzplan and not --abschnitt.
constexpr std::array ServicesOptionEntries = {
    AttendanceOptionEntries[0],
    AttendanceOptionEntries[1],
    HelpEntry{"--einsatzplan DATEI",
              "Der behaltene Einsatzplan (liste.csv.einsatzplan.csv): nennt zu jedem Abschnitt "
              "die Position, auf der der Kampfrichter eingesetzt war."},
};

// Options of gestellung. --journal may be repeated and is optional: without it nobody counts as
// present. The -o entry lists the CSV columns in their order, which scripts reading that file
// depend on.
constexpr std::array ClubAccountOptionEntries = {
    HelpEntry{"--meldungen DATEI...",
              "Die Meldungen der Veranstaltung: eine Lenex-Datei (*.lef, gepackt *.lxf) oder "
              "die DSV-Vereinsmeldelisten der Vereine, eine je Verein, dazu auf Wunsch die "
              "Wettkampfdefinitionsliste, die die Abschnitte nennt. Gezählt wird jeder Start "
              "eines Schwimmers und jeder Start einer Staffel im Abschnitt seines Wettkampfs. "
              "Vereine sind dieselben, wenn ihre Vereinskennzahlen gleich sind, sonst wenn ihre "
              "Namen gleich sind."},
    HelpEntry{"--journal J",
              "Ein Anwesenheitsjournal einer Station (\"LISTE.csv.anwesenheit.csv\"); mehrmals "
              "für mehrere Stationen. Ein Kampfrichter zählt für den Verein, dessen Kennzahl "
              "seine Vereins-ID ist, sonst für den Verein seines Namens. Ohne Journal ist "
              "niemand anwesend."},
    HelpEntry{"--abschnitt N", "Nur dieser Abschnitt; ohne die Option alle Abschnitte."},
    HelpEntry{"--ausland-stellt",
              "Auch Gastvereine aus dem Ausland (ihre Nation ist nicht die der Veranstaltung) "
              "stellen Kampfrichter; ohne die Option stellen sie keine."},
    HelpEntry{"-o DATEI, --output DATEI",
              "Die Zieldatei: endet ihr Name auf .pdf, ein Bericht als PDF-Datei (A4) mit "
              "Summen und der angewandten Regel, sonst eine CSV-Datei mit den Spalten Abschnitt, "
              "Verein, Vereins-ID, Starts, Soll, Zugesagt, Anwesend und Fehlend und einer "
              "Zeile je Verein und Abschnitt. \"-o -\" schreibt die CSV-Datei auf die "
              "Standardausgabe."},
};

// Options of einsatzplan. The -o entry picks the output kind by file ending among .pdf, .lef and
// .lxf, with anything else written as CSV, and names the CSV columns in order; --bahnen is limited
// to 4 to 10, defaulting to the kept plan's value and otherwise 8.
constexpr std::array DutyPlanOptionEntries = {
    HelpEntry{
        "--liste DATEI",
        "Die Liste der Kampfrichter: jede Datei, die das Programm einliest (CSV, DSV, "
        "Lenex). Neben ihr liegen die Vorlage (\"LISTE.csv.einsatzplan-vorlage.csv\") und der "
        "behaltene Einsatzplan (\"LISTE.csv.einsatzplan.csv\") aller Abschnitte."},
    HelpEntry{"--abschnitt N",
              "Der Abschnitt, dessen Einsatzplan geschrieben wird. Datum, Uhrzeit und Name kommen "
              "aus den Journalen, sonst aus den Meldedateien."},
    HelpEntry{"--journal J",
              "Ein Anwesenheitsjournal einer Station (\"LISTE.csv.anwesenheit.csv\"); mehrmals "
              "für mehrere Stationen. Vorgeschlagen werden die Kampfrichter, die für den Abschnitt "
              "angemeldet sind, Rücknahmen abgezogen. Ohne Journal, oder solange für den "
              "Abschnitt niemand angemeldet ist, jeder Kampfrichter der Liste."},
    HelpEntry{"--meldungen DATEI...",
              "Die Meldungen der Veranstaltung: eine Lenex-Datei (*.lef, gepackt *.lxf) oder die "
              "DSV-Vereinsmeldelisten der Vereine. Ein Kampfrichter, der im Abschnitt als "
              "Schwimmer gemeldet ist (gleicher Familien- und Vorname im selben Verein, nach "
              "Kennzahl oder Name), wird nicht vorgeschlagen, und eine Warnung nennt ihn. Name, "
              "Ort und Nation der Veranstaltung gehen in die Lenex-Datei."},
    HelpEntry{"--bahnen N",
              "Die Bahnen des Beckens, 4 bis 10. Ohne die Option die des behaltenen Plans, sonst "
              "8."},
    HelpEntry{"--vorlage DATEI",
              "Die Vorlage der Positionen: UTF-8, durch \";\" getrennt, mit der Kopfzeile "
              "\"Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\" und einer Zeile je Position "
              "in der Reihenfolge, in der sie besetzt werden. Ohne die Option die Vorlage neben "
              "der Liste, sonst die übliche: Schiedsrichter, Starter, zwei Schwimmrichter, "
              "Wenderichterobmann, ein Wenderichter je Bahn, Zielrichterobmann, "
              "Zeitnehmerobmann, ein Zeitnehmer je Bahn, Auswerter und Sprecher. Eine Vorlage "
              "mit einem Fehler wird abgelehnt, und die Meldung nennt ihre Zeile."},
    HelpEntry{"--behalten",
              "Schreibt den Einsatzplan des Abschnitts in den behaltenen Plan neben der Liste, "
              "den auch das Fenster \"Einsatzplan\" liest und der nächste Aufruf fortführt."},
    HelpEntry{"-o DATEI, --output DATEI",
              "Die Zieldatei, nach ihrer Endung: .pdf der Aushang für das Becken (A4) mit "
              "Position, Bahn, Kampfrichter und Verein; .lef eine Lenex-Datei (Version 3.0) für "
              "das Auswerteprogramm, .lxf dieselbe gepackt; sonst eine CSV-Datei mit den Spalten "
              "Abschnitt, Position, Nr, Familienname, Vorname, Verein, Vereins-ID, Lizenz-Nr und "
              "Art (Hand, Vorschlag oder offen), eine Zeile je Position. \"-o -\" schreibt die "
              "CSV-Datei auf die Standardausgabe."},
};

// One entry per command: name, call synopsis, description and option table, where {} stands for a
// command without options of its own, as for payload, check and lesen. The array's order is the
// order of usageMessage's listing and of findCommand's search, and names must differ, since
// findCommand returns only the first match. A '\n' inside a call starts a continuation line that
// usageMessage indents.
constexpr std::array Commands = {
    HelpCommand{"qr",
                "[--encoding auto|numeric|alphanumeric|iso88591|utf8nobom|utf8bom]\n"
                "[--quiet-zone N] [--format text|svg|png] [--scale N] [--output DATEI]\n"
                "([--] TEXT | --text-file DATEI)",
                "Zeichnet den QR-Code eines Textes mit dem Kodierer des Programms "
                "(Fehlerkorrekturstufe L) als Text, SVG-Grafik oder PNG-Bild. Ist der Text zu "
                "lang für einen QR-Code, endet der Befehl mit dem Rückgabewert 1.",
                QrOptionEntries},
    HelpCommand{"payload",
                "IN.csv",
                "Schreibt für jeden Kampfrichter der Liste den Text seines QR-Codes, eine Zeile "
                "je Kampfrichter, wie der Druck ihn bildet (beginnend mit "
                "\"KAMPFRICHTER;3;\"), ohne die vorangestellten Bytes EF BB BF.",
                {}},
    HelpCommand{"check",
                "IN.csv",
                "Prüft die Liste, wie der Druck sie vorher prüft: keine leere Zelle und "
                "mindestens eine Qualifikation mit \"ja\" je Zeile. Schreibt \"OK\" oder nennt "
                "den ersten Fehler auf der Standardfehlerausgabe und endet mit dem "
                "Rückgabewert 1.",
                {}},
    HelpCommand{"export", "IN.csv -o OUT.csv [--sort]",
                "Liest die Liste und speichert sie, wie das Programm sie speichert.",
                ExportOptionEntries},
    HelpCommand{"labels",
                "IN.csv (-o OUT.pdf | --printer NAME) [--sheet avery|herma] [--start N]\n"
                "[--club-break] [--dpi N] [--offsets DATEI] [--rows LISTE]",
                "Druckt ein Etikett je Kampfrichter, wie der Druck im Programm es tut: den "
                "QR-Code von 22 mm, Familienname, Vorname und Verein. Vorher prüft er die "
                "Liste wie check. Die Verschiebung des Druckers kommt aus der Versatzdatei; "
                "eine PDF-Datei ohne Eintrag wird ohne Verschiebung gedruckt. Dauert der Druck "
                "länger als ein paar Sekunden, meldet er auf der Standardfehlerausgabe, wie "
                "weit er ist.",
                LabelsOptionEntries},
    HelpCommand{"anmelden",
                "--liste IN --journal J --abschnitt N [--datum TT.MM.JJJJ] [--name TEXT]\n"
                "[--aufnehmen] [--kamera [NAME]]",
                "Meldet Kampfrichter an, deren QR-Code ein Scanner liest: eine Zeile der "
                "Standardeingabe je Code. Für jede Zeile schreibt der Befehl, sobald das Journal "
                "sie hält, eine Zeile auf die Standardausgabe: \"angemeldet\", \"schon "
                "angemeldet\", \"nicht in der Liste\", \"kein Kampfrichter-Code\" oder "
                "\"nicht gespeichert\", dann durch \";\" getrennt Familienname, Vorname, "
                "Verein, Lizenz-Nr, Vereins-ID und die Uhrzeit (HH:MM:SS). Ist der Scanner auf "
                "eine andere Tastaturbelegung eingestellt als der Rechner (US oder deutsch), "
                "liest der Befehl die Codes trotzdem und nennt das als letztes Feld.",
                CheckInOptionEntries},
    HelpCommand{"anwesenheit", "J... [--abschnitt N] -o (OUT.csv | OUT.pdf)",
                "Schreibt, wer anwesend war, nach Abschnitt und Verein (Vereins-ID, sonst "
                "Vereinsname), mit der Anzahl je Verein. Eine Anmeldung zählt, bis sie "
                "zurückgenommen wird. Zeilen eines Journals, die nicht gelesen werden können, "
                "nennt der Befehl auf der Standardfehlerausgabe.",
                AttendanceOptionEntries},
    HelpCommand{"einsaetze", "J... [--einsatzplan DATEI] -o (OUT.csv | OUT.pdf)",
                "Schreibt je Kampfrichter die Abschnitte, in denen er eingesetzt war, mit "
                "ihrem Datum: die Bestätigung, die Kampfrichter für ihre Lizenz brauchen.",
                ServicesOptionEntries},
    HelpCommand{"gestellung",
                "--meldungen DATEI... [--journal J]... [--abschnitt N]\n"
                "[--ausland-stellt] -o (OUT.csv | OUT.pdf)",
                "Schreibt je Verein und Abschnitt, wie viele Kampfrichter er nach seinen Starts "
                "stellen muss (Soll), wie viele er in seiner Meldung zugesagt hat, wie viele "
                "angemeldet sind und wie viele fehlen. Das Soll folgt der üblichen Tabelle: 1 "
                "bis 15 Starts 1 Kampfrichter, 16 bis 60 Starts 2, 61 bis 90 Starts 3, ab 91 "
                "Starts 4. Was in den Meldedateien nicht gezählt werden kann (Meldungen zu "
                "unbekannten Wettkämpfen, eine Vereinsmeldeliste ohne Abschnitte, zwei Dateien "
                "eines Vereins), nennt der Befehl auf der Standardfehlerausgabe.",
                ClubAccountOptionEntries},
    HelpCommand{"einsatzplan",
                "--liste IN --abschnitt N [--journal J]... [--meldungen DATEI]...\n"
                "[--bahnen N] [--vorlage DATEI] [--behalten]\n"
                "-o (OUT.csv | OUT.pdf | OUT.lef | OUT.lxf)",
                "Schreibt den Einsatzplan eines Abschnitts: wer auf welcher Position sitzt. Von "
                "Hand eingeteilte Kampfrichter (Art \"Hand\" im behaltenen Plan) bleiben; alle "
                "übrigen Positionen besetzt der Vorschlag neu: so viele wie möglich, jede mit "
                "einem Kampfrichter ihrer Qualifikation und keinen zweimal; reichen die "
                "Kampfrichter nicht, die vorderen Positionen der Vorlage zuerst; und unter den "
                "Kampfrichtern zuerst die mit weniger Einsätzen in anderen Abschnitten, dann in "
                "der Reihenfolge der Liste. Warnungen (Schwimmer, Kampfrichter des behaltenen "
                "Plans, die nicht in der Liste stehen) und die offenen Positionen nennt der Befehl "
                "auf der Standardfehlerausgabe.",
                DutyPlanOptionEntries},
    HelpCommand{"lesen",
                "DATEI...",
                "Liest die QR-Codes in Bildern (PNG, JPEG) und Videos (Motion-JPEG in AVI und "
                "was die Videowiedergabe des Rechners abspielt), wie die Kamera bei der "
                "Anmeldung sie liest, und schreibt eine Zeile je Code: Datei, Zeit und Text des "
                "Codes, durch \";\" getrennt. Die Zeit ist bei einem Bild leer, bei einem Video "
                "die Stelle im Video in Sekunden (12.40); vor dem Text steht keine "
                "Bytereihenfolge-Marke. Ein Bild gibt alle seine Codes; ein Video gibt jeden "
                "Code einmal, solange er im Bild bleibt, und wieder, wenn er drei Sekunden fort "
                "war. Ein Video wird in seiner eigenen Geschwindigkeit gelesen. Eine Datei, die "
                "weder Bild noch Video ist oder nicht gelesen werden kann, nennt der Befehl auf "
                "der Standardfehlerausgabe, liest die übrigen und endet mit dem Rückgabewert 2.",
                {}},
};

// The program's call forms for the synopsis of the full help; usageMessage writes its own first
// line and does not read these.
constexpr std::array<std::string_view, 3> Calls = {
    "<Befehl> [Optionen]",
    "<Befehl> --help",
    "--help | --version",
};

// Options valid without a command; the --help entry also covers its use after a command name, and
// VersionOption completes the list.
constexpr std::array ProgramOptions = {
    HelpEntry{"--help, -h", "Zeigt diese Hilfe; nach einem Befehl die Hilfe zu diesem Befehl."},
    VersionOption,
};

// The exit codes the help promises: 1 for data that the checks or the printer refused, 2 for call
// and file errors and for files that hold nothing to import. Scripts test these numbers, so a new
// kind of failure has to fit one of them or be added here.
constexpr std::array ExitCodes = {
    HelpEntry{"0", "Erfolg."},
    HelpEntry{"1", "Die Daten wurden abgelehnt: eine Zeile besteht die Prüfung des Drucks "
                   "nicht, der Text ist zu lang für einen QR-Code, der Drucker ist nicht "
                   "kalibriert, oder der Drucker, der Druckdienst oder die PDF-Datei hat den "
                   "Druck abgelehnt; dann wurde nichts gedruckt."},
    HelpEntry{"2", "Falscher Aufruf, ein Fehler beim Lesen oder Schreiben einer Datei, oder "
                   "die Datei hält nichts zum Einlesen: keine Kampfrichter, nicht die Art, die "
                   "sie vorgibt, beschädigt, oder größer als 100 MB."},
};

// The files read by default; labels' --offsets names another offsets file in place of
// ./Klebra.ini.
constexpr std::array Files = {
    HelpEntry{"./Klebra.ini",
              "Die Versatzdatei im Arbeitsordner: die Verschiebung jedes Druckers in ganzen "
              "Millimetern, eingestellt im Programm jurix-qr mit \"kalibrieren\"."},
};

// Sample calls, each a complete command line whose options exist in the tables above, so renaming
// an option means updating these too.
constexpr std::array Examples = {
    HelpEntry{"jurix-qr-cli check kampfrichter.csv",
              "Prüft die Liste, bevor Etiketten gedruckt werden."},
    HelpEntry{"jurix-qr-cli labels kampfrichter.csv -o etiketten.pdf --club-break",
              "Druckt die Etiketten in eine PDF-Datei, jeden Verein auf neuen Bögen."},
    HelpEntry{"jurix-qr-cli export kampfrichter.csv -o sortiert.csv --sort",
              "Speichert die Liste nach Vereinen sortiert."},
    HelpEntry{"jurix-qr-cli qr --format png -o code.png \"Hallo Welt\"",
              "Schreibt den QR-Code des Textes als PNG-Bild."},
};

// Related manual pages in name(section) form.
constexpr std::array<std::string_view, 1> SeeAlso = {"jurix-qr(1)"};

// Combines all tables into the one help object cliHelp returns. Designated initializers must
// follow the member order of ProgramHelp, so a new member goes in at its declared position. The
// description restates for the command line the input rules: accepted formats, the 100 MB limit
// and "-" for standard input.
constexpr ProgramHelp Help{
    .program = "jurix-qr-cli",
    .summary = "Kampfrichterlisten prüfen und umwandeln, QR-Etiketten drucken",
    .calls = Calls,
    .description =
        "jurix-qr-cli führt die Regeln des Programms Jurix-QR ohne Fenster aus: für Skripte, "
        "zum Prüfen einer Kampfrichterliste vor dem Druck und zum Drucken der Etiketten auf "
        "einem Rechner ohne Bildschirm.\n\n"
        "Die Befehle lesen eine Liste (IN.csv) genau so, wie das Programm jurix-qr sie gleich "
        "nach dem Start einliest: eine durch \";\" getrennte CSV-Datei in UTF-8 oder "
        "Windows-1252, eine Zeile je Kampfrichter mit den Feldern Familienname, Vorname, "
        "Verein, Vereins-ID, Lizenz-Nr, WKR, ST, AW, SCH, FW und MWD. Statt der CSV-Datei geht "
        "auch eine Datei der Meldeprogramme im DSV-Standard (*.dsv6, *.dsv7, *.dsv8) oder im "
        "Lenex-Format (*.lef, gepackt *.lxf): ihre Kampfrichter werden gelesen wie beim "
        "Einlesen im Programm. Die Art einer Datei erkennt das Programm an ihrem Inhalt, wie "
        "auch immer sie heißt, auch *.xml oder *.zip. Statt IN.csv liest \"-\" die "
        "Standardeingabe; keine Eingabe darf größer als 100 MB sein. Namen behalten jeden "
        "Buchstaben, so wie die Datei sie schreibt. Zeilen, die nach 255 Zeichen abgeschnitten "
        "wurden, ungültige UTF-8-Zeichen, die ersetzt wurden, und bei den Dateien der "
        "Meldeprogramme alles, was vor dem Druck noch fehlt, nennt eine Warnung auf der "
        "Standardfehlerausgabe.\n\n"
        "Fehler stehen auf der Standardfehlerausgabe, in den Worten des Programms.",
    .commands = Commands,
    .options = ProgramOptions,
    .exitCodes = ExitCodes,
    .files = Files,
    .examples = Examples,
    .seeAlso = SeeAlso,
};

// Width of the name column in usageMessage. Example: "qr" is padded to eight characters, while
// "einsatzplan" (eleven) gets one space after it, so its call starts four columns further right
// than for short names, and its continuation lines, always padded to eight, start left of its
// first call line.
constexpr std::size_t CommandColumn = 8;

} // namespace

// Returns a const reference to the namespace-scope constexpr Help, which has static storage, so
// the reference stays valid for the whole run and no copy is made.
const ProgramHelp& cliHelp() {
    return Help;
}

// Builds the short listing from Commands only: a fixed header, then for each command its name with
// the first call line, followed by one indented line per further call line; descriptions and
// options are left out. Example: "labels" gives "  labels  IN.csv (-o OUT.pdf | --printer NAME)
// [--sheet avery|herma] [--start N]" and then ten spaces followed by "[--club-break] [--dpi N]
// [--offsets DATEI] [--rows LISTE]".
std::string usageMessage() {
    std::string message = "Aufruf: jurix-qr-cli <Befehl> [Optionen]\nBefehle:\n";
    for (const HelpCommand& command : Commands) {
        std::string_view call = command.call;
        // A name that fills the column keeps a space before its call; the others stay aligned.
        std::string head = std::string(command.name);
        // The width is at least the name's length plus one, so resize only ever pads with spaces
        // and never cuts a name; a name of eight or more characters gets exactly one space.
        head.resize(std::max(CommandColumn, head.size() + 1), ' ');
        while (true) {
            // npos on the last line makes substr take the rest of the call, so a call without
            // '\n', like payload's "IN.csv", gives exactly one line.
            const std::size_t lineEnd = call.find('\n');
            message += "  " + head + std::string(call.substr(0, lineEnd)) + "\n";
            // Stops after the line that had no line break; a call ending in '\n' would instead
            // give one more line with blanks and an empty call.
            if (lineEnd == std::string_view::npos) {
                break;
            }
            // Drops the written line together with its '\n', so the next find starts at the
            // continuation.
            call.remove_prefix(lineEnd + 1);
            // Continuation lines get blanks in place of the name, exactly the column width, so
            // each name appears only once.
            head.assign(CommandColumn, ' ');
        }
    }
    return message;
}

// Looks up a command by exact, case-sensitive name in Commands order. The pointer refers into the
// static array and stays valid for the whole run; an unknown or empty name gives nullptr, which
// the caller has to check before use.
const HelpCommand* findCommand(std::string_view name) {
    for (const HelpCommand& command : Commands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace jurix::cli
