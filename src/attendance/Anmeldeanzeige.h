#pragma once

#include "checkin/CheckInDesk.h"
#include "judgefiles/MeetSession.h"

#include <optional>
#include <string>

namespace jurix {

// The colour of the large panel: what the person at the entrance sees from two metres before
// reading a word.
enum class Anzeigefarbe { Neutral, Gruen, Gelb, Rot };

// What the panel shows about one result: a large first line and smaller lines below it.
struct Anzeige {
    Anzeigefarbe farbe = Anzeigefarbe::Neutral;
    std::u16string ueberschrift;
    std::u16string einzelheiten;
    // "in die Liste aufnehmen" is offered.
    bool aufnehmen = false;
};

// The panel for a result of the check-in desk.
Anzeige anzeigeFuer(const CheckInResult& ergebnis);
// The same with the position the duty plan holds for the judge ("Zeitnehmer Bahn 3"), where he
// goes next: named for a judge checked in now or before.
Anzeige anzeigeFuer(const CheckInResult& ergebnis, const std::optional<std::u16string>& einsatz);

// The panel after a check-in was taken back; without one there was nothing to take back.
Anzeige anzeigeNachZuruecknahme(const std::optional<CheckInResult>& ergebnis);

// The panel while no session is chosen: nothing can be recorded.
Anzeige anzeigeOhneAbschnitt();

// Ready for the next judge: the session, and what keeps the camera from reading.
Anzeige anzeigeBereit(const std::optional<MeetSession>& abschnitt,
                      const std::u16string& kamerahinweis);

// "Familienname, Vorname"
std::u16string kampfrichterName(const JudgeFields& kampfrichter);

// A session as the list offers it: "2 – 17.12.2026 14:00 – Nachmittag", without the parts it
// lacks.
std::u16string abschnittText(const MeetSession& abschnitt);

} // namespace jurix
