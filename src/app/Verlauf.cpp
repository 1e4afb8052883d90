/*
 * Records table edits as undoable steps and binds the window's undo and redo keys to them. Each
 * change runs inside ganzeTabelle or zeile, whose recorder takes the table's state before the
 * change runs. merke then asks that recorder for the difference and pushes a Tabellenschritt only
 * when there is one. Undo and redo first ask m_bereit, and each action is enabled exactly while
 * the stack can undo or redo.
 */
#include "Verlauf.h"

#include <QAction>
#include <QUndoStack>
#include <QWidget>

namespace jurix {

Verlauf::Verlauf(TableEditor& editor, QWidget& fenster, std::function<void()> zeigen,
                 std::function<bool()> bereit)
    : QObject(&fenster), m_editor(editor), m_zeigen(std::move(zeigen)), m_bereit(std::move(bereit)),
      m_stapel(new QUndoStack(this)) {
    auto* zurueck = new QAction(&fenster);
    zurueck->setObjectName(QStringLiteral("Rueckgaengig"));
    zurueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // A new stack has nothing to undo or redo; the canUndoChanged and canRedoChanged signals
    // connected below enable the actions later.
    zurueck->setEnabled(false);
    auto* vor = new QAction(&fenster);
    vor->setObjectName(QStringLiteral("Wiederholen"));
    vor->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    vor->setEnabled(false);
    // The shortcuts fire only for actions added to a widget, here the window.
    fenster.addActions({zurueck, vor});
    connect(zurueck, &QAction::triggered, this, [this] { rueckgaengig(); });
    connect(vor, &QAction::triggered, this, [this] { wiederholen(); });
    connect(m_stapel, &QUndoStack::canUndoChanged, zurueck, &QAction::setEnabled);
    connect(m_stapel, &QUndoStack::canRedoChanged, vor, &QAction::setEnabled);
}

void Verlauf::ganzeTabelle(const std::function<void()>& aenderung) {
    alsSchritt(TableChangeRecorder::wholeTable(m_editor), Tabellenschritt::Art::Sonstige,
               aenderung);
}

void Verlauf::zeile(int tabellenZeile, Tabellenschritt::Art art,
                    const std::function<void()>& aenderung) {
    alsSchritt(TableChangeRecorder::oneRow(m_editor, tabellenZeile), art, aenderung);
}

void Verlauf::alsSchritt(const TableChangeRecorder& aufnahme, Tabellenschritt::Art art,
                         const std::function<void()>& aenderung) {
    try {
        aenderung();
    } catch (...) {
        merke(aufnahme, art);
        throw;
    }
    merke(aufnahme, art);
}

void Verlauf::merke(const TableChangeRecorder& aufnahme, Tabellenschritt::Art art) {
    std::optional<TableChange> aenderung = aufnahme.finish(m_editor);
    // An empty result means nothing changed, so no empty step lands on the stack.
    if (aenderung) {
        m_stapel->push(new Tabellenschritt(m_editor, std::move(*aenderung), art, m_zeigen));
    }
}

void Verlauf::rueckgaengig() {
    // While m_bereit says no, the key press is dropped rather than queued.
    if (m_bereit()) {
        m_stapel->undo();
    }
}

void Verlauf::wiederholen() {
    if (m_bereit()) {
        m_stapel->redo();
    }
}

void Verlauf::leeren() {
    m_stapel->clear();
}

} // namespace jurix
