/*
 * Shows the TableEditor's table as a Qt table model. Model rows and columns count from 0, while
 * the table's count from 1, and the table's first column is left out of the grid. Edits go through
 * the OnSetCell callback when one is set, otherwise straight into the table. Rows the IstMarkiert
 * callback reports as marked get a background tint. The model holds no copy of the table, so
 * neuLaden, markierungGeaendert and zeileGeaendert only tell the views what to read again.
 */
#include "JudgeTableModel.h"

#include "table/TableEditor.h"

#include <QColor>

namespace jurix {

namespace {

// A light tint that leaves the text and the current cell's highlight readable.
const QColor MarkierteZeile(214, 228, 250);

} // namespace

JudgeTableModel::JudgeTableModel(TableEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), m_editor(editor) {}

int JudgeTableModel::rowCount(const QModelIndex& parent) const {
    // A table model has no child items, so any valid parent has no rows, and no columns either.
    return parent.isValid() ? 0 : m_editor.table().dataRowCount();
}

int JudgeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount - 1;
}

QVariant JudgeTableModel::data(const QModelIndex& index, int role) const {
    if (index.isValid() && role == Qt::BackgroundRole) {
        // The tint is asked for per cell but decided per row. An unmarked row returns an empty
        // QVariant so that the view's own background shows.
        return istMarkiert(index.row() + 1) ? QVariant(MarkierteZeile) : QVariant();
    }
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return QString::fromStdU16String(m_editor.table().cell(index.column() + 1, index.row() + 1));
}

bool JudgeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    // Typed text goes in as it stands; the rules clean it when the user leaves the cell.
    std::u16string text = value.toString().toStdU16String();
    // Both paths report only this one cell as changed.
    if (OnSetCell) {
        OnSetCell(index.column() + 1, index.row() + 1, std::move(text));
    } else {
        m_editor.table().setCell(index.column() + 1, index.row() + 1, std::move(text));
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags JudgeTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant JudgeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        // Horizontal section s shows caption s + 1, matching the column shift in data. Sections
        // beyond the captions show nothing.
        return section + 1 < ColumnCount
                   ? QString::fromStdU16String(std::u16string(ColumnCaptions[section + 1]))
                   : QVariant();
    }
    const int row = section + 1;
    // Each data row's header is its col::Nummer cell. A row outside the data gets no header.
    return m_editor.table().isDataRow(row)
               ? QString::fromStdU16String(m_editor.table().cell(col::Nummer, row))
               : QVariant();
}

void JudgeTableModel::neuLaden() {
    // An empty reset is enough: with no copy to refresh, the views simply read every row and
    // column again.
    beginResetModel();
    endResetModel();
}

bool JudgeTableModel::istMarkiert(int tabellenZeile) const {
    // Without an IstMarkiert callback, no row counts as marked.
    return IstMarkiert && IstMarkiert(tabellenZeile);
}

void JudgeTableModel::markierungGeaendert() {
    // With no rows, index(rowCount() - 1, ...) would not be a valid index, so nothing is reported.
    if (rowCount() == 0) {
        return;
    }
    // One signal over the whole grid announces only the background as changed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void JudgeTableModel::zeileGeaendert(int tabellenZeile) {
    // Table row r is model row r - 1. Rows outside the data are ignored.
    if (!m_editor.table().isDataRow(tabellenZeile)) {
        return;
    }
    emit dataChanged(index(tabellenZeile - 1, 0), index(tabellenZeile - 1, columnCount() - 1),
                     {Qt::DisplayRole, Qt::EditRole});
}

} // namespace jurix
