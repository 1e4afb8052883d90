#pragma once

#include "Tabellenschritt.h"

#include <QObject>

#include <functional>

class QUndoStack;
class QWidget;

namespace jurix {

// The main window's undo stack of table changes and its keys: Ctrl+Z takes the last step
// back, Ctrl+Y and Ctrl+Shift+Z do it again.
class Verlauf final : public QObject {
    Q_OBJECT

public:
    // `zeigen` shows the table after a step went back or came again. `bereit` runs before and
    // says whether the table takes a step now; it finishes an open cell editor first.
    Verlauf(TableEditor& editor, QWidget& fenster, std::function<void()> zeigen,
            std::function<bool()> bereit);

    // Runs a change that may touch every row, and the row count, as one step. What it changed
    // before a failure is a step as well.
    void ganzeTabelle(const std::function<void()>& aenderung);
    // Runs a change of the cells of one data row as one step of the given kind.
    void zeile(int tabellenZeile, Tabellenschritt::Art art, const std::function<void()>& aenderung);

    void rueckgaengig();
    void wiederholen();
    // A new beginning: nothing to undo.
    void leeren();

    QUndoStack& stapel() { return *m_stapel; }

private:
    void alsSchritt(const TableChangeRecorder& aufnahme, Tabellenschritt::Art art,
                    const std::function<void()>& aenderung);
    void merke(const TableChangeRecorder& aufnahme, Tabellenschritt::Art art);

    TableEditor& m_editor;
    std::function<void()> m_zeigen;
    std::function<bool()> m_bereit;
    QUndoStack* m_stapel = nullptr;
};

} // namespace jurix
