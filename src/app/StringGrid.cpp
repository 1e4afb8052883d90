#include "app/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace jurix {

namespace {

// Fixed cells are drawn with a gradient, as the program always showed them.
constexpr char kGitterStil[] =
    "QHeaderView::section, QTableCornerButton::section {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "  stop:0 #ffffff, stop:0.5 #e4eaf4, stop:1 #c3cfe2);"
    " color: black; padding-left: 2px;"
    " border: 0px; border-right: 1px solid #8c9bb4; border-bottom: 1px solid #8c9bb4; }";

// A row is at least as tall as its font needs, with room above and below.
constexpr int kZeilenRand = 6;

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = m_old; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

MouseButton alsMausTaste(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

} // namespace

// The grid's current cell, guarded: a move happens only when the grid allows it, and the one
// selected cell is always the current one, so a refused move leaves no trace.
class StringGrid::Auswahl final : public QItemSelectionModel {
public:
    Auswahl(QAbstractItemModel* model, StringGrid& grid)
        : QItemSelectionModel(model, &grid), m_grid(grid) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && index != currentIndex() && !m_still && !m_grid.darfWechseln(index)) {
            return;
        }
        const ScopedFlag intern(m_intern);
        QItemSelectionModel::setCurrentIndex(index, index.isValid() ? ClearAndSelect : command);
    }

    void select(const QModelIndex& index, SelectionFlags command) override {
        if (m_intern) {
            QItemSelectionModel::select(index, command);
        }
    }

    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (m_intern) {
            QItemSelectionModel::select(selection, command);
        }
    }

    void setzeStill(const QModelIndex& index) {
        const ScopedFlag still(m_still);
        if (index.isValid()) {
            setCurrentIndex(index, ClearAndSelect);
        } else {
            const ScopedFlag intern(m_intern);
            clear();
        }
    }

private:
    StringGrid& m_grid;
    bool m_still = false;
    bool m_intern = false;
};

// The cell editor: Esc reaches the grid's handler before the editor closes. Undo and redo
// keys are the editor's while it has typing of its own to take back or bring again, and the
// table's otherwise: after Tab the next cell's editor is open, and Ctrl+Z still undoes the
// cell just left.
class StringGrid::ZellenDelegate final : public QStyledItemDelegate {
public:
    explicit ZellenDelegate(StringGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_grid.escGedrueckt();
        }
        if (event->type() == QEvent::ShortcutOverride &&
            gehoertDerTabelle(qobject_cast<QLineEdit*>(editor), *static_cast<QKeyEvent*>(event))) {
            // Not claimed: the key goes on to the window's shortcut.
            event->ignore();
            return true;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    static bool gehoertDerTabelle(const QLineEdit* zeile, const QKeyEvent& taste) {
        if (zeile == nullptr) {
            return false;
        }
        const QKeyCombination kombination = taste.keyCombination();
        const bool zurueck = kombination == (Qt::CTRL | Qt::Key_Z);
        const bool vor = kombination == (Qt::CTRL | Qt::Key_Y) ||
                         kombination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        return (zurueck && !zeile->isUndoAvailable()) || (vor && !zeile->isRedoAvailable());
    }

private:
    StringGrid& m_grid;
};

StringGrid::StringGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new ZellenDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing starts the editor at once; a click on the current cell does not, because the
    // toolkit would then wait for a possible double click and drop the keys typed meanwhile.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setStyleSheet(QString::fromLatin1(kGitterStil));

    QHeaderView* kopf = horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    kopf->setHighlightSections(false);
    kopf->setMinimumSectionSize(1);
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* nummern = verticalHeader();
    nummern->setSectionResizeMode(QHeaderView::Fixed);
    nummern->setSectionsClickable(false);
    nummern->setHighlightSections(false);
    nummern->setMinimumSectionSize(1);
    nummern->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nummern->viewport()->installEventFilter(this);
}

void StringGrid::setModel(QAbstractItemModel* model) {
    QItemSelectionModel* alt = selectionModel();
    QTableView::setModel(model);
    QItemSelectionModel* vonQt = selectionModel();
    m_auswahl = new Auswahl(model, *this);
    setSelectionModel(m_auswahl);
    if (vonQt != alt) {
        delete vonQt;
    }
}

int StringGrid::Col() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + 1 : 1;
}

int StringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

bool StringGrid::waehleZelle(int aCol, int aRow) {
    const QModelIndex target = model()->index(aRow - 1, aCol - 1);
    if (!target.isValid()) {
        return false;
    }
    setCurrentIndex(target);
    return currentIndex() == target;
}

void StringGrid::setzeAktuelleZelle(int aCol, int aRow) {
    if (m_auswahl != nullptr) {
        m_auswahl->setzeStill(model()->index(aRow - 1, aCol - 1));
    }
}

void StringGrid::uebernehmeEditor() {
    if (QWidget* editor = indexWidget(currentIndex()); editor != nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool StringGrid::darfWechseln(const QModelIndex& target) {
    uebernehmeEditor();
    bool canSelect = true;
    if (OnSelectCell) {
        OnSelectCell(target.column() + 1, target.row() + 1, canSelect);
    }
    return canSelect;
}

void StringGrid::setColWidth(int aCol, int width) {
    if (aCol == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        setColumnWidth(aCol - 1, width);
    }
}

int StringGrid::colWidth(int aCol) const {
    return aCol == 0 ? verticalHeader()->width() : columnWidth(aCol - 1);
}

void StringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

int StringGrid::defaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void StringGrid::setzeSchrift(const QFont& schrift) {
    for (QWidget* teil : {static_cast<QWidget*>(this), static_cast<QWidget*>(horizontalHeader()),
                          static_cast<QWidget*>(verticalHeader())}) {
        teil->setFont(schrift);
    }
    setDefaultRowHeight(std::max(defaultRowHeight(), fontMetrics().height() + kZeilenRand));
}

std::pair<int, int> StringGrid::zelleBei(const QPoint& position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return {-1, -1};
    }
    return {index.column() + 1, index.row() + 1};
}

void StringGrid::zeigeZellhinweis(int aCol, int aRow, const QString& text) {
    const QRect zelle = visualRect(model()->index(aRow - 1, aCol - 1));
    QToolTip::showText(viewport()->mapToGlobal(zelle.bottomLeft()), text, viewport(), zelle);
}

void StringGrid::zeigeAktuelleZelle() {
    if (currentIndex().isValid()) {
        scrollTo(currentIndex());
    }
}

void StringGrid::escGedrueckt() {
    if (OnKeyDown) {
        OnKeyDown(TableEditor::EscKey);
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        escGedrueckt();
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    // The right button toggles a cell and never moves the current one.
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
    } else {
        event->accept();
    }
    if (OnMouseDown) {
        const auto [aCol, aRow] = zelleBei(event->position().toPoint());
        OnMouseDown(alsMausTaste(event->button()), aCol, aRow);
    }
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        const int abschnitt = verticalHeader()->logicalIndexAt(maus->position().toPoint());
        if (maus->button() == Qt::LeftButton && abschnitt >= 0 && OnNummerKlick) {
            OnNummerKlick(abschnitt + 1, maus->modifiers());
        }
        // The numbers are no cells: a click on them never moves the current cell.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab and Backtab in the editor move on through the grid's own path, so that a refused
    // move keeps the user in the cell without an editor opening elsewhere.
    if (hint != QAbstractItemDelegate::EditNextItem &&
        hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex ziel = moveCursor(
        hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (ziel.isValid() && ziel != currentIndex()) {
        setCurrentIndex(ziel);
        if (currentIndex() == ziel) {
            edit(ziel, AllEditTriggers, nullptr);
        }
    }
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Only the current cell is edited: after a refused move the toolkit would open the editor
    // on the cell the user did not get to.
    if (index != currentIndex()) {
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

} // namespace jurix
