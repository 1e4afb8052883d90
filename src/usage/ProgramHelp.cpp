#include "usage/ProgramHelp.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#ifndef JURIX_VERSION
#error "JURIX_VERSION comes from the build."
#endif

namespace jurix {
namespace {

constexpr std::size_t Zeilenbreite = 79;
constexpr std::string_view Produktname = "Jurix-QR";

// The length of UTF-8 text in characters: every byte but the continuation bytes starts one.
std::size_t zeichenzahl(std::string_view text) {
    std::size_t zahl = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++zahl;
        }
    }
    return zahl;
}

std::vector<std::string_view> teile(std::string_view text, std::string_view trenner) {
    std::vector<std::string_view> teile;
    while (true) {
        const std::size_t ende = text.find(trenner);
        teile.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos) {
            return teile;
        }
        text.remove_prefix(ende + trenner.size());
    }
}

// Fills the words of one paragraph into lines of Zeilenbreite characters, each line indented.
void fuelleAbsatz(std::string_view absatz, std::size_t einzug, std::string& aus) {
    const std::string rand(einzug, ' ');
    std::string zeile;
    for (const std::string_view wort : teile(absatz, " ")) {
        if (wort.empty()) {
            continue;
        }
        if (!zeile.empty() && einzug + zeichenzahl(zeile) + 1 + zeichenzahl(wort) > Zeilenbreite) {
            aus += rand + zeile + "\n";
            zeile.clear();
        }
        if (!zeile.empty()) {
            zeile += ' ';
        }
        zeile += wort;
    }
    if (!zeile.empty()) {
        aus += rand + zeile + "\n";
    }
}

// Paragraphs separated by an empty line stay separated by one.
void fuelle(std::string_view text, std::size_t einzug, std::string& aus) {
    bool erster = true;
    for (const std::string_view absatz : teile(text, "\n\n")) {
        if (!erster) {
            aus += "\n";
        }
        fuelleAbsatz(absatz, einzug, aus);
        erster = false;
    }
}

// The words of a call; a bracket with everything inside it counts as one word.
std::vector<std::string> aufrufwoerter(std::string_view aufruf) {
    std::vector<std::string> woerter(1);
    int tiefe = 0;
    for (const char c : aufruf) {
        if ((c == ' ' || c == '\n') && tiefe == 0) {
            if (!woerter.back().empty()) {
                woerter.emplace_back();
            }
            continue;
        }
        woerter.back() += c;
        tiefe += (c == '[' || c == '(') - (c == ']' || c == ')');
    }
    if (woerter.back().empty()) {
        woerter.pop_back();
    }
    return woerter;
}

// A call filled into lines, the continuation lines under its first argument.
void schreibeAufruf(std::string_view kopf, std::string_view aufruf, std::string& aus) {
    const std::size_t einzug = zeichenzahl(kopf) + 1;
    std::string zeile(kopf);
    bool zeileHatWort = false;
    for (const std::string& wort : aufrufwoerter(aufruf)) {
        if (zeileHatWort && zeichenzahl(zeile) + 1 + zeichenzahl(wort) > Zeilenbreite) {
            aus += zeile + "\n";
            zeile.assign(einzug - 1, ' ');
            zeileHatWort = false;
        }
        zeile += " " + wort;
        zeileHatWort = true;
    }
    aus += zeile + "\n";
}

// Each entry's text under its name; a name as short as an exit code shares the text's first
// line.
void schreibeEintraege(std::span<const HelpEntry> eintraege, std::size_t einzug, std::string& aus) {
    constexpr std::size_t Texteinzug = 4;
    for (const HelpEntry& eintrag : eintraege) {
        std::string text;
        fuelle(eintrag.text, einzug + Texteinzug, text);
        const std::string name = std::string(einzug, ' ') + std::string(eintrag.name);
        if (zeichenzahl(eintrag.name) + 2 <= Texteinzug) {
            text.replace(0, name.size(), name);
        } else {
            aus += name + "\n";
        }
        aus += text;
    }
}

void schreibeListe(std::string_view titel, std::span<const HelpEntry> eintraege, std::string& aus) {
    if (eintraege.empty()) {
        return;
    }
    aus += "\n" + std::string(titel) + ":\n";
    schreibeEintraege(eintraege, 2, aus);
}

// --- the manual page --------------------------------------------------------------------------

// Reads the code points of UTF-8 text; the texts are our own, so they are well-formed.
std::vector<char32_t> codepunkte(std::string_view text) {
    std::vector<char32_t> punkte;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t punkt = laenge == 1 ? byte : byte & (0xFF >> (laenge + 1));
        for (std::size_t k = 1; k < laenge && i + k < text.size(); ++k) {
            punkt = (punkt << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        punkte.push_back(punkt);
        i += laenge;
    }
    return punkte;
}

// troff's names for the characters of German text; anything else by its code point.
constexpr std::array<std::pair<char32_t, std::string_view>, 10> Zeichennamen = {{
    {U'ä', "\\(:a"},
    {U'ö', "\\(:o"},
    {U'ü', "\\(:u"},
    {U'Ä', "\\(:A"},
    {U'Ö', "\\(:O"},
    {U'Ü', "\\(:U"},
    {U'ß', "\\(ss"},
    {U'„', "\\(Bq"},
    {U'“', "\\(lq"},
    {U'–', "\\(en"},
}};

std::string sonderzeichen(char32_t punkt) {
    for (const auto& [zeichen, name] : Zeichennamen) {
        if (zeichen == punkt) {
            return std::string(name);
        }
    }
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t rest = punkt; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), Ziffern[rest & 0xF]);
    }
    return "\\[u" + hex + "]";
}

// Whether the word that begins at punkte[anfang] holds a hyphen.
bool hatBindestrich(const std::vector<char32_t>& punkte, std::size_t anfang) {
    const auto wort = punkte.begin() + static_cast<std::ptrdiff_t>(anfang);
    const auto ende = std::find(wort, punkte.end(), U' ');
    return std::find(wort, ende, U'-') != ende;
}

enum class Satz { Text, Code };

// Escapes text for troff. A minus that begins a word (an option) stays a minus sign that can be
// copied into a terminal; one inside a word ("Jurix-QR") is a hyphen, and such a word is never
// broken at it. In code every minus is one, and blanks inside brackets keep a bracket's content
// on one line.
std::string roff(std::string_view text, Satz satz = Satz::Text) {
    const std::vector<char32_t> punkte = codepunkte(text);
    std::string aus;
    char32_t vorher = U' ';
    int klammertiefe = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const char32_t punkt = punkte[i];
        const bool wortanfang = vorher == U' ' || vorher == U'(' || vorher == U'[' ||
                                vorher == U'|' || vorher == U'-' || vorher == U'"' ||
                                vorher == U'„';
        if (satz == Satz::Text && vorher == U' ' && punkt != U' ' && hatBindestrich(punkte, i)) {
            aus += "\\%";
        }
        if (punkt == U'\\') {
            aus += "\\e";
        } else if (punkt == U'-') {
            aus += satz == Satz::Code || wortanfang ? "\\-" : "-";
        } else if (punkt == U' ' && satz == Satz::Code && klammertiefe > 0) {
            aus += "\\ ";
        } else if (punkt >= 0x80) {
            aus += sonderzeichen(punkt);
        } else {
            aus += static_cast<char>(punkt);
        }
        klammertiefe += (punkt == U'[' || punkt == U'(') - (punkt == U']' || punkt == U')');
        vorher = punkt;
    }
    return aus;
}

// A text line must not begin with a control character of troff.
std::string textzeile(std::string roffText) {
    if (!roffText.empty() && (roffText.front() == '.' || roffText.front() == '\'')) {
        roffText.insert(0, "\\&");
    }
    return roffText + "\n";
}

void absaetze(std::string_view text, std::string& aus) {
    bool erster = true;
    for (const std::string_view absatz : teile(text, "\n\n")) {
        if (!erster) {
            aus += ".PP\n";
        }
        aus += textzeile(roff(absatz));
        erster = false;
    }
}

std::string fett(std::string_view text) {
    return "\\fB" + roff(text, Satz::Code) + "\\fR";
}

void manEintraege(std::span<const HelpEntry> eintraege, std::string& aus) {
    for (const HelpEntry& eintrag : eintraege) {
        aus += ".TP\n" + textzeile(fett(eintrag.name)) + textzeile(roff(eintrag.text));
    }
}

void manAbschnitt(std::string_view titel, std::span<const HelpEntry> eintraege, std::string& aus) {
    if (eintraege.empty()) {
        return;
    }
    aus += ".SH " + roff(titel) + "\n";
    manEintraege(eintraege, aus);
}

// A synopsis: the command in bold, its arguments filled with a hanging indent. A bracket stays
// on one line unless it is too long for one.
void manAufruf(std::string_view kopf, std::string_view aufruf, std::string& aus) {
    constexpr std::size_t LaengsteGanzeKlammer = 40;
    aus += ".SY \"" + roff(kopf, Satz::Code) + "\"\n";
    for (const std::string& wort : aufrufwoerter(aufruf)) {
        std::string zeile = roff(wort, Satz::Code);
        for (std::size_t stelle = 0; zeichenzahl(wort) > LaengsteGanzeKlammer &&
                                     (stelle = zeile.find("\\ ", stelle)) != std::string::npos;) {
            zeile.erase(stelle, 1);
        }
        aus += textzeile(zeile);
    }
    aus += ".YS\n";
}

std::string grossbuchstaben(std::string_view text) {
    std::string aus(text);
    for (char& c : aus) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return aus;
}

} // namespace

std::string_view programVersion() {
    return JURIX_VERSION;
}

std::string versionLine(std::string_view programm) {
    return std::string(programm) + " (" + std::string(Produktname) + ") " +
           std::string(programVersion()) + "\n";
}

std::string helpText(const ProgramHelp& hilfe) {
    std::string aus;
    const std::string kopf = "Aufruf: " + std::string(hilfe.program);
    const std::string rand(zeichenzahl("Aufruf: "), ' ');
    for (std::size_t i = 0; i < hilfe.calls.size(); ++i) {
        aus += (i == 0 ? kopf : rand + std::string(hilfe.program)) + " " +
               std::string(hilfe.calls[i]) + "\n";
    }
    aus += "\n";
    fuelle(hilfe.description, 0, aus);
    if (!hilfe.commands.empty()) {
        aus += "\nBefehle:\n";
        for (const HelpCommand& befehl : hilfe.commands) {
            aus += "\n";
            schreibeAufruf("  " + std::string(befehl.name), befehl.call, aus);
            fuelle(befehl.text, 6, aus);
            if (!befehl.options.empty()) {
                aus += "\n";
                schreibeEintraege(befehl.options, 6, aus);
            }
        }
    }
    schreibeListe("Optionen", hilfe.options, aus);
    schreibeListe("Rückgabewerte", hilfe.exitCodes, aus);
    schreibeListe("Dateien", hilfe.files, aus);
    schreibeListe("Beispiele", hilfe.examples, aus);
    return aus;
}

std::string commandHelp(const ProgramHelp& hilfe, const HelpCommand& befehl) {
    std::string aus;
    schreibeAufruf("Aufruf: " + std::string(hilfe.program) + " " + std::string(befehl.name),
                   befehl.call, aus);
    aus += "\n";
    fuelle(befehl.text, 0, aus);
    schreibeListe("Optionen", befehl.options, aus);
    return aus;
}

std::string manualPage(const ProgramHelp& hilfe, std::string_view datum) {
    std::string aus = ".\\\" Made from the program's help texts at build time; change those.\n";
    aus += ".TH " + roff(grossbuchstaben(hilfe.program), Satz::Code) + " 1 " + std::string(datum) +
           " \"" + std::string(Produktname) + " " + std::string(programVersion()) + "\" \"" +
           std::string(Produktname) + "\"\n";
    // German words, English hyphenation patterns: no hyphenation, and ragged lines as in --help.
    aus += ".nr HY 0\n.nh\n.ds AD l\n.ad l\n";
    aus += ".SH BEZEICHNUNG\n" + roff(hilfe.program, Satz::Code) + " \\- " + roff(hilfe.summary) +
           "\n";
    aus += ".SH " + roff("ÜBERSICHT") + "\n";
    for (const std::string_view aufruf : hilfe.calls) {
        manAufruf(hilfe.program, aufruf, aus);
    }
    aus += ".SH BESCHREIBUNG\n";
    absaetze(hilfe.description, aus);
    if (!hilfe.commands.empty()) {
        aus += ".SH BEFEHLE\n";
        for (const HelpCommand& befehl : hilfe.commands) {
            aus += ".SS " + roff(befehl.name, Satz::Code) + "\n";
            manAufruf(std::string(hilfe.program) + " " + std::string(befehl.name), befehl.call,
                      aus);
            aus += ".PP\n";
            absaetze(befehl.text, aus);
            manEintraege(befehl.options, aus);
        }
    }
    manAbschnitt("OPTIONEN", hilfe.options, aus);
    manAbschnitt("RÜCKGABEWERT", hilfe.exitCodes, aus);
    manAbschnitt("DATEIEN", hilfe.files, aus);
    manAbschnitt("BEISPIELE", hilfe.examples, aus);
    if (!hilfe.seeAlso.empty()) {
        aus += ".SH \"SIEHE AUCH\"\n";
        for (std::size_t i = 0; i < hilfe.seeAlso.size(); ++i) {
            const std::string_view seite = hilfe.seeAlso[i];
            const std::size_t klammer = seite.find('(');
            aus += textzeile(fett(seite.substr(0, klammer)) + std::string(seite.substr(klammer)) +
                             (i + 1 < hilfe.seeAlso.size() ? "," : ""));
        }
    }
    return aus;
}

} // namespace jurix
