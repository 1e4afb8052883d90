#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <string>

namespace jurix {

class TableEditor;

// The judge table as the grid shows it. The header row and the numbering column are the grid's
// headers; the model's cell (r, c) is the table's data cell (c + 1, r + 1). The table itself
// stays in the editor: the model only reads and writes it.
class JudgeTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit JudgeTableModel(TableEditor& editor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // After the rules changed rows or their number: everything is read afresh.
    void neuLaden();
    // After the rules changed cells of one data row.
    void zeileGeaendert(int tabellenZeile);
    // After rows were marked or unmarked for printing.
    void markierungGeaendert();

    // Takes a cell's typed text into the table (data column and row, from 1), so that the
    // window can make it a step to undo. Without it the model writes the cell itself.
    std::function<void(int aCol, int aRow, std::u16string text)> OnSetCell;
    // Whether a data row is marked for printing; marked rows are tinted.
    std::function<bool(int tabellenZeile)> IstMarkiert;

private:
    bool istMarkiert(int tabellenZeile) const;

    TableEditor& m_editor;
};

} // namespace jurix
