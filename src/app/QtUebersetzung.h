#pragma once

#include <QStyledItemDelegate>

class QCoreApplication;

// The program speaks German only. Qt's own dialogs (file dialogs, printer setup, print preview)
// speak German as well, whatever language the machine is set to: a dialog in another language
// among German captions would leave the user guessing.
namespace jurix {

// Before the application object exists: Qt's own dialogs instead of the desktop's, which
// would follow the machine's language.
void waehleQtDialoge();

// Installs Qt's German translation and makes German the default locale (decimal comma,
// millimetres in the page setup). Returns false when the translation is not installed; the
// dialogs then stay in Qt's English.
bool installiereQtUebersetzung(QCoreApplication& application);

// The dates in the detail view of Qt's file dialogs, which Qt writes as the machine's language
// does ("17 Dec 2026 09:22"): written as German dates ("17.12.26 09:22") instead. Every file
// dialog the program opens gets it, once installiereQtUebersetzung has run.
class DeutschesDateidatum final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text of a cell of the dialog's date column.
    QString text(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace jurix
