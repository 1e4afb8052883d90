/*
 * Checks how a help page gets started. StarteHilfe hands the page's file to a Shell, and when the
 * shell refuses, it shows the error message modally. A recording fake shell covers both outcomes.
 * The real QtShell is tested in a temporary working folder, with the desktop's file URL handler
 * sent to a recorder so that no browser opens. findeHilfeseite looks for the page in the working
 * folder first, then for the installed copy, and otherwise returns the bare name.
 */
#include "ModalDialog.h"

#include "messages/StarteHilfe.h"
#include "platform/Shell.h"
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace jurix {
namespace {

class FakeShell final : public Shell {
public:
    explicit FakeShell(bool answer) : m_answer(answer) {}
    // Records every path it is asked for and answers with the fixed result given at construction.
    bool openFile(const std::filesystem::path& file) override {
        m_opened.push_back(file);
        return m_answer;
    }
    std::vector<std::filesystem::path> m_opened;

private:
    bool m_answer;
};

TEST(StarteHilfe, HandsTheBarePageFileToTheShell) {
    FakeShell shell(true);
    StarteHilfe(kHilfeseiteKampfrichter, shell);
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0], std::filesystem::path("Kampfrichter_QRCodes.htm"));
    // When the page opens, no message is shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(StarteHilfe, ARefusalShowsTheErrorMessage) {
    FakeShell shell(false);
    test::whileShown([&] { StarteHilfe(kHilfeseiteStartkartenSetup, shell); },
                     [](THinweis& dialog) {
                         EXPECT_EQ(dialog.windowTitle(), "Fehler");
                         EXPECT_EQ(dialog.findChild<QTextEdit*>("Textfeld")->toPlainText(),
                                   "\n\n\nDie Hilfe konnte nicht gestartet werden !");
                         test::press(dialog, Qt::Key_Return);
                     });
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0], std::filesystem::path("Startkarten_Setup.htm"));
}

// Stands in for the desktop, so that no browser opens during the tests.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class QtShellTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        // While the handler is set, Qt calls the recorder's open slot for every file URL. TearDown
        // removes the handler and restores the working folder that SetUp changed.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir::setCurrent(m_previous);
    }

    QTemporaryDir m_folder;
    QString m_previous;
    UrlRecorder m_desktop;
};

TEST_F(QtShellTest, OpensAPresentPageByItsAbsolutePath) {
    std::ofstream(std::filesystem::path("Kampfrichter_QRCodes.htm")) << "<html></html>";
    QtShell shell;
    // The relative name is resolved against the working folder, here the temporary one.
    EXPECT_TRUE(shell.openFile("Kampfrichter_QRCodes.htm"));
    ASSERT_EQ(m_desktop.urls.size(), 1);
    EXPECT_EQ(m_desktop.urls[0],
              QUrl::fromLocalFile(QDir(m_folder.path()).filePath("Kampfrichter_QRCodes.htm")));
}

TEST_F(QtShellTest, AMissingPageFailsWithoutAskingTheDesktop) {
    QtShell shell;
    EXPECT_FALSE(shell.openFile("Kampfrichter_QRCodes.htm"));
    // A folder named like a page is refused just like a missing file.
    std::filesystem::create_directory("Ordner.htm");
    EXPECT_FALSE(shell.openFile("Ordner.htm"));
    EXPECT_TRUE(m_desktop.urls.isEmpty());
}

// An installed program brings its pages along; a page in the working folder still wins.
TEST_F(QtShellTest, ThePageOfTheWorkingFolderComesFirstThenTheInstalledOne) {
    const std::filesystem::path seite = "Kampfrichter_QRCodes.htm";
    const std::filesystem::path installiert = std::filesystem::absolute("installiert");
    std::filesystem::create_directory(installiert);

    // With no page anywhere the bare name comes back. An installed copy wins over the bare name,
    // an empty install folder is ignored, and a copy in the working folder wins over the installed
    // one.
    EXPECT_EQ(findeHilfeseite(kHilfeseiteKampfrichter, installiert), seite);
    std::ofstream(installiert / seite) << "<html></html>";
    EXPECT_EQ(findeHilfeseite(kHilfeseiteKampfrichter, installiert), installiert / seite);
    EXPECT_EQ(findeHilfeseite(kHilfeseiteKampfrichter, {}), seite);
    std::ofstream(seite) << "<html></html>";
    EXPECT_EQ(findeHilfeseite(kHilfeseiteKampfrichter, installiert), seite);

    // The test program is not installed: its folder has no pages beside it.
    EXPECT_FALSE(std::filesystem::exists(installierteHilfeseiten() / seite));
}

TEST_F(QtShellTest, MissingHelpPageEndsInTheErrorMessage) {
    bool shown = false;
    // The default shell finds no page in the empty working folder, so the error message appears
    // and the desktop is never asked.
    test::whileShown([] { StarteHilfe(kHilfeseiteKampfrichter); },
                     [&](THinweis& dialog) {
                         shown = true;
                         test::press(dialog, Qt::Key_Return);
                     });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m_desktop.urls.isEmpty());
}

} // namespace
} // namespace jurix

#include "StarteHilfeTest.moc"
