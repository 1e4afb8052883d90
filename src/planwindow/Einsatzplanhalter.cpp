/*
 * Holds at most one DutyPlanModel, for one list path, and at most one TEinsatzplan window over it.
 * plan() reuses the model while the path stays the same, and otherwise closes the window and reads
 * a fresh model. zeige() builds on plan() to create the window or bring it forward. listeGeaendert
 * keeps the model current, or drops it when the path changes. Windows are taken down only through
 * schliesseFenster, which keeps the old model alive until the window is destroyed, because the
 * window holds a reference to it.
 */
#include "planwindow/Einsatzplanhalter.h"

#include "planwindow/TEinsatzplan.h"

#include <QWidget>

#include <stdexcept>

namespace jurix {
namespace {

// Raised by plan() when the list has no file name yet.
const char* const OhneListe =
    "Der Einsatzplan wird neben der Kampfrichterliste gespeichert, in einer Datei mit deren "
    "Namen und der Endung \".einsatzplan.csv\".\n\nBitte speichern Sie die Liste zuerst mit "
    "\"csv-Datei speichern\" (oder lesen Sie eine gespeicherte Liste ein).";

} // namespace

// Only a reference is kept, so the files object must outlive the holder.
Einsatzplanhalter::Einsatzplanhalter(TextFiles& dateien) : m_dateien(dateien) {}

Einsatzplanhalter::~Einsatzplanhalter() {
    // The window may still be pending deletion when the holder is gone; the copy of the plan taken
    // in schliesseFenster keeps the model alive for it.
    schliesseFenster();
}

DutyPlanModel& Einsatzplanhalter::plan(const JudgeTable& tabelle, const std::string& listenPfad) {
    if (listenPfad.empty()) {
        throw std::runtime_error(OhneListe);
    }
    // Same path: the model, and every change made in it, is kept, and only the table is refreshed.
    if (m_plan && m_plan->listPath() == listenPfad) {
        m_plan->setList(tabelle);
        return *m_plan;
    }
    // The window is closed while m_plan still holds the old model, so schliesseFenster's copy
    // captures that model before the reset.
    schliesseFenster();
    m_plan.reset();
    // Kept only once it could be read: a refused plan is read again at the next opening, after
    // the person may have mended its file.
    auto neu = std::make_shared<DutyPlanModel>(m_dateien, listenPfad);
    // If open throws, m_plan is already empty and the exception reaches the caller, so no
    // half-read plan is kept.
    neu->open(tabelle);
    m_plan = std::move(neu);
    return *m_plan;
}

TEinsatzplan& Einsatzplanhalter::zeige(const JudgeTable& tabelle, const std::string& listenPfad,
                                       QWidget& eltern, bool mitJournal,
                                       const Einrichtung& einrichten) {
    DutyPlanModel& plan = this->plan(tabelle, listenPfad);
    // A window of another parent would stay behind (or be blocked by) the window now asking.
    if (m_fenster && m_fenster->parentWidget() != &eltern) {
        schliesseFenster();
    }
    // Computed after the possible close, so a window of another parent counts as new.
    const bool neu = !m_fenster;
    if (mitJournal) {
        plan.readJournalBesideList();
        // The journal is read on each call, but the last checked-in session is applied only to a
        // new window, so an open window keeps the session chosen in it.
        if (const std::optional<int> letzter = plan.lastCheckInSession(); neu && letzter) {
            plan.setSession(plan.knownSession(*letzter));
        }
    }
    if (neu) {
        m_fenster = new TEinsatzplan(plan, m_dateien, &eltern);
        // Closing the window deletes it, and the QPointer then reads null.
        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
        if (einrichten) {
            einrichten(*m_fenster);
        }
    }
    // For an existing window these three calls only bring it forward.
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
    return *m_fenster;
}

void Einsatzplanhalter::listeGeaendert(const JudgeTable& tabelle, const std::string& listenPfad) {
    // No plan read yet: the next plan() reads it with the current table.
    if (!m_plan) {
        return;
    }
    if (m_plan->listPath() != listenPfad) {
        schliesseFenster();
        m_plan.reset();
        return;
    }
    m_plan->setList(tabelle);
}

TEinsatzplan* Einsatzplanhalter::fenster() const {
    return m_fenster;
}

void Einsatzplanhalter::schliesseFenster() {
    TEinsatzplan* fenster = m_fenster.data();
    if (fenster == nullptr) {
        return;
    }
    // Cleared first, so fenster() reports no window at once and a second call returns early.
    m_fenster = nullptr;
    // The lambda holds a copy of the shared plan in the connection, which is released when the
    // window is destroyed, so the model outlives the window drawing it.
    QObject::connect(fenster, &QObject::destroyed, [plan = m_plan] { static_cast<void>(plan); });
    fenster->hide();
    // Deleted later rather than at once, because the call can come from one of the window's own
    // handlers.
    fenster->deleteLater();
}

} // namespace jurix
