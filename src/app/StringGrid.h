#pragma once

#include "table/TableEditor.h"

#include <QTableView>

#include <functional>

namespace jurix {

// The judge grid: one fixed header row and one fixed numbering column (the view's headers),
// editable cells, Tab and the arrow keys move, columns the user can widen. The current cell
// moves only through its handler: every move, by mouse, keyboard or program, first writes the
// open editor's text into the cell and then asks OnSelectCell, which may refuse it. Cells are
// addressed as the table does: data rows from 1, data columns from 1.
class StringGrid final : public QTableView {
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The current cell; 0 as row when the table has no data row.
    int Col() const;
    int Row() const;
    // Moves the current cell as the user would; false when the handler refused.
    bool waehleZelle(int aCol, int aRow);
    // Puts the current cell where the table rules already say it is, without asking them.
    void setzeAktuelleZelle(int aCol, int aRow);
    // Writes the text of an open cell editor into the cell and closes the editor.
    void uebernehmeEditor();

    // Column 0 is the numbering column.
    void setColWidth(int aCol, int width);
    int colWidth(int aCol) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const;
    // The font of the cells and of both headers. The grid's style sheet keeps it from following
    // the window's font by itself. Rows grow where they are too low for it.
    void setzeSchrift(const QFont& schrift);
    // The table cell under a point of the viewport, as (column, row); (-1, -1) outside.
    std::pair<int, int> zelleBei(const QPoint& position) const;
    // A short text at a cell, as a tooltip, for as long as the pointer stays near it.
    void zeigeZellhinweis(int aCol, int aRow, const QString& text);
    // Makes the current cell visible.
    void zeigeAktuelleZelle();

    // The window's handlers.
    std::function<void(int aCol, int aRow, bool& canSelect)> OnSelectCell;
    std::function<void(int key)> OnKeyDown;
    std::function<void(MouseButton button, int aCol, int aRow)> OnMouseDown;
    // A left click on a row's number in the fixed column, with the keyboard's modifiers. It
    // marks rows for printing and leaves the current cell and its editor alone.
    std::function<void(int aRow, Qt::KeyboardModifiers modifiers)> OnNummerKlick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Auswahl;
    class ZellenDelegate;

    bool darfWechseln(const QModelIndex& target);
    void escGedrueckt();

    Auswahl* m_auswahl = nullptr;
};

} // namespace jurix
