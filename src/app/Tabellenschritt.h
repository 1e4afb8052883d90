#pragma once

#include "table/TableChange.h"

#include <QUndoCommand>

#include <functional>

namespace jurix {

// One change of the judge table on the window's undo stack. The change has already happened
// when the step is pushed; undo and redo bring the table, the remembered cell and the row
// buttons back and let the window show them.
class Tabellenschritt final : public QUndoCommand {
public:
    enum class Art {
        // Text typed into a cell, or brought back with Esc.
        Eingabe,
        // The cleaning of a cell when the user leaves it; it joins the typing before it.
        Verlassen,
        // Everything else: a right click, a row, an import, the sort, a cleaning.
        Sonstige,
    };

    Tabellenschritt(TableEditor& editor, TableChange aenderung, Art art,
                    std::function<void()> zeigen);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* spaeter) override;

private:
    TableEditor& m_editor;
    TableChange m_aenderung;
    Art m_art;
    std::function<void()> m_zeigen;
    // The stack redoes a step when it is pushed; this one is already done then.
    bool m_schonGetan = true;
};

} // namespace jurix
