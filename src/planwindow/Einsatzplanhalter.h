#pragma once

#include "dutyplan/DutyPlanModel.h"
#include "table/JudgeTable.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace jurix {

class TEinsatzplan;
class TextFiles;

// The one duty plan of the saved judge list, which the main window and "Anwesenheit" share, and
// the one window "Einsatzplan" over it. The main window keeps the holder, so that the plan a
// person changed in one window is the plan the other shows.
class Einsatzplanhalter {
public:
    // Called for a window "Einsatzplan" just made, before it is shown: the keys of the window
    // it was opened from, for instance.
    using Einrichtung = std::function<void(TEinsatzplan& fenster)>;

    explicit Einsatzplanhalter(TextFiles& dateien);
    ~Einsatzplanhalter();
    Einsatzplanhalter(const Einsatzplanhalter&) = delete;
    Einsatzplanhalter& operator=(const Einsatzplanhalter&) = delete;

    // The plan beside the list `listenPfad` (a file name as the file system has it), read once
    // for that list and given the table. A list without a file name has no plan, and a template
    // or plan that cannot be read is refused: both raise an exception with the user's words.
    DutyPlanModel& plan(const JudgeTable& tabelle, const std::string& listenPfad);

    // Shows the window "Einsatzplan" over the plan of the list, non-modal, or brings it forward.
    // `mitJournal`: opened without the check-in window, the plan reads the check-ins beside the
    // list itself and shows the session checked in last. Raises as plan() does, and then shows
    // no window.
    TEinsatzplan& zeige(const JudgeTable& tabelle, const std::string& listenPfad, QWidget& eltern,
                        bool mitJournal, const Einrichtung& einrichten = {});

    // The table changed: the plan finds its judges again; a plan of another list is put away
    // with its window.
    void listeGeaendert(const JudgeTable& tabelle, const std::string& listenPfad);

    // The window while it is open.
    TEinsatzplan* fenster() const;

private:
    // Hides the window and lets it go once its own events are done: its own key may have asked
    // for this, and the plan it draws lives on until it is gone.
    void schliesseFenster();

    TextFiles& m_dateien;
    // Shared only with a window on its way out, which draws it to the end.
    std::shared_ptr<DutyPlanModel> m_plan;
    QPointer<TEinsatzplan> m_fenster;
};

} // namespace jurix
