/*
 * Turns check-in results and the desk's other states into Anzeige values: a colour, a heading,
 * detail lines and whether adding to the list is offered. No widget is touched here. Each function
 * builds its panel from the data it is given. The helpers fuegeZeileAn, nameUndVerein and
 * angekommen compose the detail lines, and the outcome of the result decides which of them a panel
 * gets. The variant with a duty position and the panel after a take-back both start from the plain
 * anzeigeFuer.
 */
#include "Anmeldeanzeige.h"

#include "checkin/ScannedCode.h"
#include "checkin/SessionList.h"
#include "checkin/ShownText.h"

#include <string_view>

namespace jurix {
namespace {

constexpr std::u16string_view ZurueckgenommenText = u"zur\u00fcckgenommen";
constexpr std::u16string_view NichtsZurueckgenommenText = u"nichts zur\u00fcckgenommen";
constexpr std::u16string_view NichtsZurueckzunehmen =
    u"In diesem Abschnitt gibt es keine Anmeldung, die zur\u00fcckgenommen werden kann.";
constexpr std::u16string_view BereitText = u"bereit";
constexpr std::u16string_view KeinAbschnittText = u"kein Abschnitt gew\u00e4hlt";
constexpr std::u16string_view AbschnittWaehlen =
    u"W\u00e4hlen Sie zuerst den Abschnitt, zu dem die Anmeldungen geh\u00f6ren.";
constexpr std::u16string_view ZaehltNicht = u"Die Anmeldung z\u00e4hlt nicht.";
constexpr std::u16string_view UmText = u" um ";
constexpr std::u16string_view VersionText = u"Code der Version ";
constexpr std::u16string_view EinsatzText = u"Einsatz: ";
constexpr std::u16string_view AngekommenText = u"Gelesen: ";
// Appended when the text that arrived was cut short for display.
constexpr std::u16string_view Auslassung = u"\u2026";
// What arrived is shown up to here: a long line of garbage would only push the rest away.
constexpr std::size_t GezeigtHoechstens = 120;

// The digits of std::to_string are ASCII, so widening each char gives the same text: 12 gives
// u"12", and -3 gives u"-3".
std::u16string zahl(int wert) {
    std::u16string text;
    for (const char ziffer : std::to_string(wert)) {
        text += static_cast<char16_t>(ziffer);
    }
    return text;
}

// A newline goes only between lines, and empty lines are skipped: "" plus "A" gives "A", "A" plus
// "B" gives "A\nB", and "A" plus "" stays "A".
void fuegeZeileAn(std::u16string& text, std::u16string_view zeile) {
    if (zeile.empty()) {
        return;
    }
    if (!text.empty()) {
        text += u'\n';
    }
    text += zeile;
}

// Name and club, as the person at the entrance greets the judge; what a code brought with its
// control characters written out, so that none breaks or moves the panel's lines.
std::u16string nameUndVerein(const JudgeFields& kampfrichter) {
    // Both the name and the club come from the shown copy, so neither carries raw control
    // characters.
    const JudgeFields gezeigt = shownFields(kampfrichter);
    std::u16string text = kampfrichterName(gezeigt);
    fuegeZeileAn(text, gezeigt.verein);
    return text;
}

std::u16string angekommen(const std::u16string& zeile) {
    std::u16string text(AngekommenText);
    // The limit counts the units as they arrived, before shownText writes the control characters
    // out, so the written-out text may be longer than 120.
    const std::u16string_view anfang = leadingUnits(zeile, GezeigtHoechstens);
    text += shownText(anfang);
    // The ellipsis marks only a line that was actually cut.
    if (anfang.size() < zeile.size()) {
        text += Auslassung;
    }
    return text;
}

} // namespace

std::u16string kampfrichterName(const JudgeFields& kampfrichter) {
    std::u16string name = kampfrichter.familienname;
    if (!kampfrichter.vorname.empty()) {
        if (!name.empty()) {
            name += u", ";
        }
        name += kampfrichter.vorname;
    }
    return name;
}

std::u16string abschnittText(const MeetSession& abschnitt) {
    return sessionText(abschnitt);
}

Anzeige anzeigeFuer(const CheckInResult& ergebnis) {
    Anzeige anzeige;
    // The heading always starts with the outcome's own text; the cases below set the colour and
    // the detail lines.
    anzeige.ueberschrift = std::u16string(outcomeText(ergebnis.outcome));
    switch (ergebnis.outcome) {
    case CheckInOutcome::CheckedIn:
        anzeige.farbe = Anzeigefarbe::Gruen;
        anzeige.einzelheiten = nameUndVerein(ergebnis.judge);
        fuegeZeileAn(anzeige.einzelheiten, clockMinutes(ergebnis.time));
        break;
    case CheckInOutcome::AlreadyCheckedIn:
        anzeige.farbe = Anzeigefarbe::Gelb;
        // For a judge already checked in, the heading carries the time from the result, e.g. the
        // outcome text followed by " um " and the time.
        anzeige.ueberschrift += UmText;
        anzeige.ueberschrift += clockMinutes(ergebnis.time);
        anzeige.einzelheiten = nameUndVerein(ergebnis.judge);
        break;
    case CheckInOutcome::NotInList:
        anzeige.farbe = Anzeigefarbe::Rot;
        anzeige.einzelheiten = nameUndVerein(ergebnis.judge);
        // Only this outcome offers to add the judge to the list.
        anzeige.aufnehmen = true;
        break;
    case CheckInOutcome::NotAJudgeCode:
        anzeige.farbe = Anzeigefarbe::Rot;
        // There is no judge to name, so the panel shows what was read, capped and written out.
        fuegeZeileAn(anzeige.einzelheiten, angekommen(ergebnis.arrived));
        break;
    case CheckInOutcome::NotSaved:
        anzeige.farbe = Anzeigefarbe::Rot;
        // The failure comes first, followed by the line saying the check-in does not count.
        anzeige.einzelheiten = ergebnis.failure;
        fuegeZeileAn(anzeige.einzelheiten, ZaehltNicht);
        break;
    }
    // A label of another version was read as well as the program could: worth a look.
    if (ergebnis.version != 0) {
        fuegeZeileAn(anzeige.einzelheiten, std::u16string(VersionText) + zahl(ergebnis.version));
    }
    // Said with every result, so that the scanner is set right before the next judge comes.
    fuegeZeileAn(anzeige.einzelheiten, layoutMismatchText(ergebnis.layout));
    return anzeige;
}

Anzeige anzeigeFuer(const CheckInResult& ergebnis, const std::optional<std::u16string>& einsatz) {
    Anzeige anzeige = anzeigeFuer(ergebnis);
    if (einsatz && (ergebnis.outcome == CheckInOutcome::CheckedIn ||
                    ergebnis.outcome == CheckInOutcome::AlreadyCheckedIn)) {
        // This is appended after the version and layout lines, so it is the last detail line, and
        // it is added only for the two outcomes that name a checked-in judge.
        anzeige.einzelheiten += u'\n' + std::u16string(EinsatzText) + *einsatz;
    }
    return anzeige;
}

Anzeige anzeigeNachZuruecknahme(const std::optional<CheckInResult>& ergebnis) {
    // An empty result means no check-in was taken back: the panel stays neutral, offers nothing to
    // add, and explains why.
    if (!ergebnis) {
        return {Anzeigefarbe::Neutral, std::u16string(NichtsZurueckgenommenText),
                std::u16string(NichtsZurueckzunehmen), false};
    }
    // A take-back that failed to save shows the same red failure panel as a check-in that failed
    // to save.
    if (ergebnis->outcome == CheckInOutcome::NotSaved) {
        return anzeigeFuer(*ergebnis);
    }
    // Otherwise the panel is neutral and names the judge whose check-in was taken back.
    return {Anzeigefarbe::Neutral, std::u16string(ZurueckgenommenText),
            nameUndVerein(ergebnis->judge), false};
}

Anzeige anzeigeOhneAbschnitt() {
    return {Anzeigefarbe::Gelb, std::u16string(KeinAbschnittText), std::u16string(AbschnittWaehlen),
            false};
}

Anzeige anzeigeBereit(const std::optional<MeetSession>& abschnitt,
                      const std::u16string& kamerahinweis) {
    // Without a session, only the camera hint is shown; with neither, the details stay empty under
    // "bereit".
    std::u16string einzelheiten = abschnitt ? abschnittText(*abschnitt) : std::u16string();
    fuegeZeileAn(einzelheiten, kamerahinweis);
    return {Anzeigefarbe::Neutral, std::u16string(BereitText), einzelheiten, false};
}

} // namespace jurix
