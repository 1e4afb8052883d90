/*
 * Makes Qt's own dialogs speak German. installiereQtUebersetzung first sets the German default
 * locale, then puts DateidialogWaechter on the whole application and loads Qt's German
 * translation. The watcher sees every Show event and gives each file dialog's detail view a
 * DeutschesDateidatum delegate on its date column; that delegate writes a file's last change with
 * the default locale, so it depends on the locale set before.
 */
#include "app/QtUebersetzung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

namespace jurix {
namespace {

// The column of Qt's file dialog that shows when a file was changed last.
constexpr int DatumsSpalte = 3;

// Gives every file dialog, as it is shown, German dates.
class DateidialogWaechter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // A dialog is shown again each time it opens; the type check on the current delegate keeps
        // a second one from being added. The delegate is parented to the view and goes with it.
        if (ereignis->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(objekt)) {
                auto* ansicht = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                if (ansicht != nullptr &&
                    dynamic_cast<DeutschesDateidatum*>(
                        ansicht->itemDelegateForColumn(DatumsSpalte)) == nullptr) {
                    ansicht->setItemDelegateForColumn(DatumsSpalte,
                                                      new DeutschesDateidatum(ansicht));
                }
            }
        }
        // The event always goes on to the base class, so the filter only adds the delegate and
        // never swallows a Show.
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

QString DeutschesDateidatum::text(const QModelIndex& index) const {
    const auto* dateien = qobject_cast<const QFileSystemModel*>(index.model());
    // Outside a file system model there is no modification date to read, so the cell keeps its own
    // text.
    if (dateien == nullptr) {
        return index.data().toString();
    }
    // A default-constructed QLocale takes the default set in installiereQtUebersetzung, hence the
    // German short format.
    return QLocale().toString(dateien->lastModified(index), QLocale::ShortFormat);
}

void DeutschesDateidatum::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = text(index);
}

void waehleQtDialoge() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

bool installiereQtUebersetzung(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    application.installEventFilter(new DateidialogWaechter(&application));
    auto* qtTexte = new QTranslator(&application);
    // Named in full: a lookup by the machine's languages would find another language first.
    if (!qtTexte->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On failure the translator is freed and false returned; the locale and the date filter
        // stay installed.
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}

} // namespace jurix
