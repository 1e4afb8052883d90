// Qt's own dialogs speak German on a machine set to English.
#include "app/QtUebersetzung.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>

namespace jurix {
namespace {

// The text without its keyboard shortcut marks, which differ between the languages.
std::string ohneKuerzel(QString text) {
    // Taken by value, so remove changes only the copy: "&Öffnen" gives "Öffnen".
    return text.remove(QLatin1Char('&')).toStdString();
}

class QtDeutschTest : public testing::Test {
protected:
    // Installs the translation once, before any test of the suite. If it reports failure, the
    // suite stops.
    static void SetUpTestSuite() { ASSERT_TRUE(installiereQtUebersetzung(*qApp)); }
};

TEST_F(QtDeutschTest, TheMachineSpeaksEnglish) {
    // The system locale stays English while the default locale is German, so 2.5 is written with a
    // decimal comma.
    EXPECT_EQ(QLocale::system().language(), QLocale::English);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(2.5, 'f', 1), "2,5");
}

TEST_F(QtDeutschTest, DialogsSpeakGerman) {
    QDialogButtonBox knoepfe(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(ohneKuerzel(knoepfe.button(QDialogButtonBox::Cancel)->text()), "Abbrechen");
    EXPECT_EQ(ohneKuerzel(knoepfe.button(QDialogButtonBox::Open)->text()), "Öffnen");

    QFileDialog datei;
    datei.setAcceptMode(QFileDialog::AcceptSave);
    datei.show();
    // The label is found by its object name, which exists only in Qt's own widget dialog. That is
    // why the failure message names it.
    auto* name = datei.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(name, nullptr) << "Qt's own file dialog";
    EXPECT_EQ(ohneKuerzel(name->text()), "Dateiname:");
    EXPECT_EQ(ohneKuerzel(datei.labelText(QFileDialog::Accept)), "Speichern");

    QPrintDialog drucken;
    EXPECT_EQ(drucken.windowTitle().toStdString(), "Drucken");

    QPrintPreviewDialog vorschau;
    EXPECT_EQ(vorschau.windowTitle().toStdString(), "Druckvorschau");
}

TEST_F(QtDeutschTest, FileDialogsWriteGermanDates) {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("liste.csv")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    const QDateTime geaendert(QDate(2026, 12, 17), QTime(9, 22));
    ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
    datei.close();

    QFileDialog dialog(nullptr, QString(), ordner.path());
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* ansicht = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(ansicht, nullptr);
    auto* dateien = qobject_cast<QFileSystemModel*>(ansicht->model());
    ASSERT_NE(dateien, nullptr);
    const QModelIndex stelle = dateien->index(datei.fileName());
    // The file system model loads file details in the background. The test waits until the
    // modification time is known; qWaitFor gives up after its timeout and returns false.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dateien->lastModified(stelle).isValid(); }));
    // Column 3 of the detail view shows the date. Its delegate must format 17 December 2026, 9:22
    // as "17.12.26 09:22", with a two-digit year and a zero-padded hour.
    auto* datum = dynamic_cast<DeutschesDateidatum*>(ansicht->itemDelegateForColumn(3));
    ASSERT_NE(datum, nullptr) << "every file dialog gets German dates";
    EXPECT_EQ(datum->text(stelle.siblingAtColumn(3)).toStdString(), "17.12.26 09:22");
}

} // namespace
} // namespace jurix

// CTest lists the cases without the tests' environment, so perhaps without a display: the list
// needs no application object.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // When only listing tests, main returns before waehleQtDialoge and QApplication run, so no
    // display is touched.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Runs before the QApplication is constructed.
    jurix::waehleQtDialoge();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
