#include "attendance/Anwesenheitsdialoge.h"
#include "attendance/TAnwesenheit.h"
#include "checkin/CheckInDesk.h"
#include "clubaccount/AccountSettingsFile.h"
#include "clubaccount/ClubAccount.h"
#include "gestellung/Gestellungsdialoge.h"
#include "gestellung/TKampfrichtergestellung.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/MeetEntries.h"
#include "platform/LocalTextFiles.h"
#include "printing/QrPayload.h"
#include "report/ui/ReportDialog.h"
#include "scaling/DialogPlacement.h"
#include "table/TableEditor.h"

#include "FakeCameras.h"
#include "ModalDialog.h"
#include "TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace jurix::test {
namespace {

// Judges of the three clubs of the Lenex fixture; the Dutch club's judge has no club ID and is
// found by its name.
const char* const Judges =
    "Brandstätter;Jürgen;SV Blautal 1921;4711;KR-12;ja;ja;ja;ja;nein;M;\r\n"
    "van den Berg;Greta;SV Blautal 1921;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n"
    "de Vries;Sanne;Zwemclub De Dolfijn;;KR-50;ja;nein;nein;nein;nein;W;\r\n"
    "Lange;Eva;Schwimmfreunde Ostheim;6031;KR-45;ja;ja;nein;nein;nein;W;\r\n";
constexpr int Brandstaetter = 1;
constexpr int Berg = 2;
constexpr int Lange = 4;

const MeetSession Morning{1, u"07.06.2025", u"09:00", u"Samstag Vormittag"};
const MeetSession Afternoon{2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"};

std::string meetFile(const char* name) {
    return std::string(JURIX_FIXTURES) + "/meldungen/" + name;
}

class AnswerDialogs final : public Gestellungsdialoge {
public:
    QStringList meldedateienOeffnen(QWidget*, const QString&) override {
        return std::exchange(files, {});
    }
    std::optional<QString> berichtSpeichern(QWidget*, const QString& vorschlag) override {
        proposals.push_back(vorschlag);
        return std::exchange(report, std::nullopt);
    }
    QStringList files;
    std::optional<QString> report;
    std::vector<QString> proposals;
};

class NoDialogs final : public Anwesenheitsdialoge {
public:
    std::optional<QString> meldedateiOeffnen(QWidget*, const QString&) override { return {}; }
    std::optional<QString> berichtSpeichern(QWidget*, const QString&) override { return {}; }
    void berichtGespeichert(QWidget*, const QString&) override {}
};

QStringList qFiles(std::initializer_list<const char*> names) {
    QStringList files;
    for (const char* name : names) {
        files << QString::fromStdString(meetFile(name));
    }
    return files;
}

// "club | starts owed promised present missing | colour", one per line of the window.
std::vector<std::string> linesOf(const TKampfrichtergestellung& window) {
    const auto* table = window.findChild<QTableWidget*>("Konto");
    std::vector<std::string> lines;
    for (int row = 0; row < table->rowCount(); ++row) {
        std::string line = table->item(row, 0)->text().toStdString() + " |";
        for (int column = 1; column < table->columnCount(); ++column) {
            line += " " + table->item(row, column)->text().toStdString();
        }
        const QColor colour = table->item(row, 0)->background().color();
        line += colour == QColor(192, 28, 40)   ? " | rot"
                : colour == QColor(27, 124, 44) ? " | grün"
                                                : " | " + colour.name().toStdString();
        lines.push_back(line);
    }
    return lines;
}

std::string firstLine(const std::string& bytes) {
    return bytes.substr(0, bytes.find("\r\n"));
}

class GestellungWindowTest : public testing::Test {
protected:
    // A station of the fixture's own feeds the window its check-ins; without it the journal is
    // free for the check-in window's station.
    explicit GestellungWindowTest(bool ownStation = true) {
        writeBytes(listPath(), Judges);
        appendJudges(m_editor, readJudgeFile(m_files, listPath()));
        m_desk.tableChanged();
        if (ownStation) {
            m_desk.openJournal();
            m_desk.setSession(Morning);
        }
    }

    std::string listPath() const { return m_folder.file("liste.csv"); }

    // The window over the list, with what it kept read, showing the desk's check-ins.
    TKampfrichtergestellung& open() {
        m_window = std::make_unique<TKampfrichtergestellung>(listPath(), m_files, m_dialogs);
        m_window->liesGespeichertes();
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        refresh();
        return *m_window;
    }

    void refresh() { m_window->zeigeAnmeldungen(m_desk.session(), m_desk.entries()); }

    void checkIn(int row) {
        ASSERT_EQ(m_desk.scan(qrPayload(m_editor.table().row(row))).outcome,
                  CheckInOutcome::CheckedIn);
        refresh();
    }

    void openEntries(QStringList files) {
        m_dialogs.files = std::move(files);
        QTest::mouseClick(child<QPushButton>("SchalterMeldungen"), Qt::LeftButton);
    }

    template <typename T> T* child(const char* name) {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A cell of the rule table as the user types it; the window answers once the table has
    // handed the edit over.
    void editRule(int row, int column, const char* value) {
        child<QTableWidget>("Regel")->item(row, column)->setText(QString::fromUtf8(value));
        QCoreApplication::processEvents();
    }

    std::vector<std::string> ruleCells() {
        auto* table = child<QTableWidget>("Regel");
        std::vector<std::string> cells;
        for (int row = 0; row < table->rowCount(); ++row) {
            cells.push_back(table->item(row, 0)->text().toStdString() + ":" +
                            table->item(row, 1)->text().toStdString());
        }
        return cells;
    }

    TempFolder m_folder;
    LocalTextFiles m_files;
    TableEditor m_editor;
    CheckInDesk m_desk{m_editor.table(), journalPathFor(listPath())};
    AnswerDialogs m_dialogs;
    std::unique_ptr<TKampfrichtergestellung> m_window;
};

TEST_F(GestellungWindowTest, ShowsEachClubOfTheSessionRedWhileAJudgeIsMissing) {
    open();
    EXPECT_TRUE(child<QLabel>("Hinweise")->text().startsWith("Noch keine Meldungen"));
    openEntries(qFiles({"meldungen.lef"}));
    EXPECT_EQ(child<QLabel>("Meldungen")->text(),
              QString::fromUtf8("Meldungen: Internationales Pfingstschwimmen, 3 Vereine"));
    EXPECT_FALSE(child<QLabel>("Hinweise")->isVisibleTo(m_window.get()));
    EXPECT_EQ(child<QLabel>("Abschnitt")->text(),
              "Abschnitt 1 (07.06.2025, 09:00, Samstag Vormittag)");
    // Verein | Starts Soll Zugesagt Anwesend Fehlend; the Dutch club owes none.
    EXPECT_EQ(linesOf(*m_window), (std::vector<std::string>{
                                      "Schwimmfreunde Ostheim | 1 1 0 0 1 | rot",
                                      "SV Blautal 1921 | 4 1 2 0 1 | rot",
                                      "Zwemclub De Dolfijn (NED) | 1 0 1 0 0 | grün",
                                  }));
    EXPECT_EQ(child<QLabel>("Summe")->text(), "Soll 2, anwesend 0, fehlend 2");

    checkIn(Brandstaetter);
    checkIn(Berg);
    EXPECT_EQ(linesOf(*m_window)[1], "SV Blautal 1921 | 4 1 2 2 0 | grün");
    EXPECT_EQ(child<QLabel>("Summe")->text(), "Soll 2, anwesend 2, fehlend 1");

    // The counted entries lie beside the list, and the window opened again shows them.
    EXPECT_TRUE(std::filesystem::exists(pathFromUtf8(meetEntriesPathFor(listPath()))));
    const std::vector<std::string> before = linesOf(*m_window);
    open();
    EXPECT_EQ(linesOf(*m_window), before);
}

TEST_F(GestellungWindowTest, TheEntriesComeFromLenexOrTheClubsDsvListsWithTheirWarnings) {
    struct Case {
        QStringList files;
        const char* meet;
        const char* warning;
    };
    const Case cases[] = {
        {qFiles({"verein_blautal.dsv7", "verein_ostheim.dsv7", "wettkampfdefinition.dsv7"}),
         "Meldungen: Herbstmeeting Grünwiesen, 2 Vereine", ""},
        {qFiles({"verein_ostheim.dsv7"}), "Meldungen: Herbstmeeting Grünwiesen, 1 Verein",
         "Die Datei \"verein_ostheim.dsv7\" nennt keine Abschnitte"},
        {qFiles({"ergebnisse.lef"}), nullptr, ""},
    };
    open();
    for (const Case& c : cases) {
        openEntries(c.files);
        if (c.meet != nullptr) {
            EXPECT_EQ(child<QLabel>("Meldungen")->text(), QString::fromUtf8(c.meet));
        }
        const std::string warnings = child<QLabel>("Hinweise")->text().toStdString();
        EXPECT_TRUE(warnings.starts_with(c.warning)) << warnings;
        EXPECT_EQ(child<QLabel>("Hinweise")->isVisibleTo(m_window.get()), *c.warning != '\0');
    }

    // A file that holds no entries is refused with its name; what was counted stays.
    const MeetEntries before = *m_window->meldungen();
    QString message;
    whileShown([&] { openEntries({QString::fromStdString(listPath())}); },
               [&](THinweis& dialog) {
                   message = dialog.findChild<QTextEdit*>()->toPlainText().trimmed();
                   press(dialog, Qt::Key_Return);
               });
    EXPECT_TRUE(message.startsWith("Datei \"liste.csv\": ")) << message.toStdString();
    EXPECT_EQ(m_window->meldungen()->clubs, before.clubs);
    EXPECT_EQ(m_window->meldungen()->starts, before.starts);
}

TEST_F(GestellungWindowTest, TheSettingsChangeTheSollAndAreThereWhenTheWindowOpensAgain) {
    open();
    openEntries(qFiles({"meldungen.lef"}));
    EXPECT_EQ(ruleCells(), (std::vector<std::string>{"1:1", "16:2", "61:3", "91:4"}));

    // Every club owes two.
    editRule(0, 1, "2");
    EXPECT_EQ(linesOf(*m_window)[0], "Schwimmfreunde Ostheim | 1 2 0 0 2 | rot");
    QTest::mouseClick(child<QPushButton>("SchalterZeileHinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(ruleCells().back(), "92:5");
    // A row given more starts than the next goes to its place.
    editRule(0, 0, "20");
    EXPECT_EQ(ruleCells(), (std::vector<std::string>{"16:2", "20:2", "61:3", "91:4", "92:5"}));
    editRule(0, 0, "1");
    editRule(1, 0, "4");
    editRule(1, 1, "3");
    EXPECT_EQ(ruleCells(), (std::vector<std::string>{"1:2", "4:3", "61:3", "91:4", "92:5"}));
    EXPECT_EQ(linesOf(*m_window)[1], "SV Blautal 1921 | 4 3 2 0 3 | rot");

    // Foreign clubs owe like the others.
    child<QCheckBox>("Ausland")->setChecked(false);
    EXPECT_EQ(linesOf(*m_window)[2], "Zwemclub De Dolfijn | 1 2 1 0 2 | rot");
    child<QDoubleSpinBox>("Strafe")->setValue(25.0);
    EXPECT_EQ(child<QLabel>("Summe")->text(), "Soll 7, anwesend 0, fehlend 7, Strafe 175,00 €");

    AccountSettings expected;
    expected.rule.steps = {{1, 2}, {4, 3}, {61, 3}, {91, 4}, {92, 5}};
    expected.foreignClubsOwe = true;
    expected.fineCentsPerMissing = 2500;
    EXPECT_EQ(m_window->einstellungen(), expected);
    EXPECT_EQ(readAccountSettings(m_files, accountSettingsPathFor(listPath())).settings, expected);
    const std::vector<std::string> lines = linesOf(*m_window);

    open();
    EXPECT_EQ(m_window->einstellungen(), expected);
    EXPECT_EQ(ruleCells(), (std::vector<std::string>{"1:2", "4:3", "61:3", "91:4", "92:5"}));
    EXPECT_FALSE(child<QCheckBox>("Ausland")->isChecked());
    EXPECT_EQ(child<QDoubleSpinBox>("Strafe")->text(), "25,00 €");
    EXPECT_EQ(linesOf(*m_window), lines);

    // The selected row goes; no fine is none.
    child<QTableWidget>("Regel")->setCurrentCell(1, 0);
    QTest::mouseClick(child<QPushButton>("SchalterZeileEntfernen"), Qt::LeftButton);
    child<QDoubleSpinBox>("Strafe")->setValue(0.0);
    expected.rule.steps.erase(expected.rule.steps.begin() + 1);
    expected.fineCentsPerMissing.reset();
    EXPECT_EQ(readAccountSettings(m_files, accountSettingsPathFor(listPath())).settings, expected);
    EXPECT_EQ(child<QDoubleSpinBox>("Strafe")->text(), "keine");
}

TEST_F(GestellungWindowTest, AWrongRuleIsRefusedWithItsReason) {
    open();
    const AccountSettings defaults;
    const std::u16string startsProblem = *ruleProblem(OwedRule{{{0, 1}}});
    const std::u16string judgesProblem = *ruleProblem(OwedRule{{{1, 100}}});
    // "61" made "5" by a slip: more starts would owe fewer judges.
    const std::u16string fallingProblem =
        *ruleProblem(OwedRule{{{1, 1}, {5, 3}, {16, 2}, {91, 4}}});
    const std::u16string lastFalling = *ruleProblem(OwedRule{{{1, 1}, {16, 2}, {61, 3}, {91, 2}}});
    struct Case {
        int row;
        int column;
        const char* value;
        const std::u16string& problem;
    };
    const Case cases[] = {
        {0, 0, "0", startsProblem},   {1, 0, "1", startsProblem}, {3, 0, "viele", startsProblem},
        {2, 1, "100", judgesProblem}, {1, 1, "", judgesProblem},  {2, 0, "5", fallingProblem},
        {3, 1, "2", lastFalling},
    };
    for (const Case& c : cases) {
        QString message;
        whileShown([&] { editRule(c.row, c.column, c.value); },
                   [&](THinweis& dialog) {
                       message = dialog.findChild<QTextEdit*>()->toPlainText().trimmed();
                       press(dialog, Qt::Key_Return);
                   });
        EXPECT_EQ(message.toStdU16String(), c.problem) << c.value;
        // The rule in force stays, in the table too.
        EXPECT_EQ(ruleCells(), (std::vector<std::string>{"1:1", "16:2", "61:3", "91:4"}));
        EXPECT_EQ(m_window->einstellungen(), defaults);
    }
    EXPECT_FALSE(std::filesystem::exists(pathFromUtf8(accountSettingsPathFor(listPath()))));
}

TEST_F(GestellungWindowTest, TheReportIsSavedForTheSessionOrTheWholeMeet) {
    open();
    openEntries(qFiles({"meldungen.lef"}));
    checkIn(Lange);
    m_desk.setSession(Afternoon);
    checkIn(Brandstaetter);
    const MeetEntries entries = *m_window->meldungen();
    const std::vector<Presence> present = presentJudges(m_desk.entries());

    struct Case {
        bool allSessions;
        std::optional<int> session;
        const char* proposal;
    };
    const Case cases[] = {{false, 2, "Kampfrichtergestellung Abschnitt 2.pdf"},
                          {true, std::nullopt, "Kampfrichtergestellung.pdf"}};
    for (const Case& c : cases) {
        const std::string file = m_folder.file("gestellung.csv");
        m_dialogs.report = QString::fromStdString(file);
        child<QCheckBox>("AlleAbschnitte")->setChecked(c.allSessions);
        // A saved report is confirmed with its file's name.
        QString message;
        whileShown(
            [&] { QTest::mouseClick(child<QPushButton>("SchalterBericht"), Qt::LeftButton); },
            [&](THinweis& dialog) {
                message = dialog.findChild<QTextEdit*>()->toPlainText().trimmed();
                press(dialog, Qt::Key_Return);
            });
        EXPECT_TRUE(message.endsWith(QDir::toNativeSeparators(QString::fromStdString(file))))
            << message.toStdString();
        const std::string csv = readBytes(file);
        EXPECT_EQ(firstLine(csv),
                  "Abschnitt;Verein;Vereins-ID;Starts;Soll;Zugesagt;Anwesend;Fehlend");
        EXPECT_EQ(csv, reportCsv(accountCsvTable(
                           clubAccount(entries, present, AccountSettings{}, c.session))));
        EXPECT_EQ(m_dialogs.proposals.back(),
                  QString::fromStdString(m_folder.path().string()) + "/" + c.proposal);
    }
    EXPECT_NE(
        readBytes(m_folder.file("gestellung.csv")).find("1;Schwimmfreunde Ostheim;6031;1;1;0;1;0"),
        std::string::npos);

    const std::string pdf = m_folder.file("gestellung.pdf");
    m_dialogs.report = QString::fromStdString(pdf);
    whileShown([&] { QTest::mouseClick(child<QPushButton>("SchalterBericht"), Qt::LeftButton); },
               [&](THinweis& dialog) { press(dialog, Qt::Key_Return); });
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
}

// The save dialog proposes the name with the ending of the kind it shows, and changes the ending
// when the other kind is chosen; a name typed without one gets that of the kind chosen.
TEST_F(GestellungWindowTest, TheSaveDialogsNameFollowsTheKindShown) {
    const QString folder = QString::fromStdString(m_folder.path().string());
    QString proposed;
    QString switched;
    std::optional<QString> chosen;
    test::whileModal<QDialog>(
        [&] { chosen = askReportPath(nullptr, "Bericht", folder + "/Bericht.pdf"); },
        [&](QDialog& modal) {
            auto& dialog = dynamic_cast<QFileDialog&>(modal);
            proposed = dialog.selectedNameFilter() + " " + dialog.selectedFiles().value(0);
            dialog.selectNameFilter("csv-Dateien (*.csv)");
            emit dialog.filterSelected("csv-Dateien (*.csv)");
            switched = dialog.selectedFiles().value(0);
            dialog.selectFile("ohne Endung");
            modal.accept();
        });
    EXPECT_EQ(proposed, "PDF-Dateien (*.pdf) " + folder + "/Bericht.pdf");
    EXPECT_EQ(switched, folder + "/Bericht.csv");
    EXPECT_EQ(chosen, folder + "/ohne Endung.csv");
}

QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QString::fromLatin1(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name;
    return QGuiApplication::primaryScreen();
}

// A main window standing on a screen, which the further windows scale and centre by.
class MainWindowOn {
public:
    explicit MainWindowOn(QScreen* screen) {
        const QRect area = screen->availableGeometry();
        m_window.setGeometry(QRect(area.topLeft(), QSize(400, 300)).translated(20, 20));
        m_window.show();
        setMainWindow(&m_window);
        setWindowScale(DesignScale);
    }
    ~MainWindowOn() { setMainWindow(nullptr); }

private:
    QWidget m_window;
};

// Whether the window, its frame included, lies on the free area of its screen.
void expectOnScreen(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(area.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
}

// At the main window's factor where the screen has room, else smaller down to the design size,
// the fonts alike; the account's table takes what the window grows by.
TEST_F(GestellungWindowTest, TheWindowFitsItsScreenAndItsTableTakesTheRoom) {
    const struct {
        const char* screen;
        QSize size;
        int points;
    } cases[] = {
        {"Bildschirm 1366x768", {768, 704}, 12},
        {"Bildschirm 1024x768", {768, 704}, 12},
        // Hardly more than the design size: the factor falls to about 1. The frame is not known
        // before the window is first shown, so only the window's inside is sure to fit here.
        {"Bildschirm 484x444", {}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const MainWindowOn main(screenNamed(c.screen));
        TKampfrichtergestellung& window = open();
        openEntries(qFiles({"meldungen.lef"}));
        EXPECT_EQ(window.font().pointSize(), c.points);
        if (c.size.isValid()) {
            EXPECT_EQ(window.size(), c.size);
            expectOnScreen(window);
        } else {
            const QSize room = window.screen()->availableGeometry().size();
            EXPECT_TRUE(window.width() <= room.width() && window.height() <= room.height());
        }
        // Every control has its room without scrolling.
        const auto* area = window.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        m_window.reset();
    }

    open();
    openEntries(qFiles({"meldungen.lef"}));
    auto* table = child<QTableWidget>("Konto");
    const QRect before = table->geometry();
    std::vector<int> columns;
    for (int column = 0; column < table->columnCount(); ++column) {
        columns.push_back(table->columnWidth(column));
    }
    const int settings = child<QTableWidget>("Regel")->height();
    m_window->resize(m_window->size() + QSize(100, 80));
    QCoreApplication::processEvents();
    EXPECT_EQ(table->geometry(), before.adjusted(0, 0, 100, 80));
    EXPECT_EQ(child<QTableWidget>("Regel")->height(), settings);
    // The club's name takes the width; the numbers keep theirs.
    columns[0] += 100;
    for (int column = 0; column < table->columnCount(); ++column) {
        EXPECT_EQ(table->columnWidth(column), columns[static_cast<std::size_t>(column)]) << column;
    }
}

// Beside the check-in window where the screen has room, else beside its result panel, shrunk:
// the answer the judge at the entrance waits for stays in sight.
TEST_F(GestellungWindowTest, OpensBesideTheCheckInWindowAndNeverOverItsPanel) {
    const struct {
        QRect checkIn;
        QRect panel;
        bool besideTheWindow;
    } cases[] = {
        {{0, 0, 560, 600}, {0, 80, 560, 300}, true},
        {{0, 0, 1000, 700}, {0, 80, 640, 300}, false},
        {{300, 50, 1000, 700}, {340, 80, 640, 300}, false},
    };
    const MainWindowOn main(screenNamed("Bildschirm 1366x768"));
    for (const auto& c : cases) {
        QWidget checkIn;
        checkIn.setGeometry(c.checkIn);
        QWidget panel(&checkIn);
        panel.setGeometry(c.panel.translated(-c.checkIn.topLeft()));
        checkIn.show();
        TKampfrichtergestellung& window = open();
        window.stelleNeben(checkIn, panel);
        QCoreApplication::processEvents();
        const QRect outer = window.frameGeometry();
        EXPECT_FALSE(outer.intersects(QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size())))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_EQ(outer.left() == checkIn.frameGeometry().right() + 1, c.besideTheWindow)
            << outer.left();
        expectOnScreen(window);
    }
}

// Run by xvfb_screens.sh on a virtual X server of 1024×768 and of 1366×768; skipped on the
// offscreen platform, where the tests above give the window their screens.
TEST_F(GestellungWindowTest, LiesBesideTheCheckInPanelOnARealScreen) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X server";
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const MainWindowOn main(QGuiApplication::primaryScreen());
    // A check-in window as wide as two thirds of the screen, its panel across its top.
    QWidget checkIn;
    checkIn.setGeometry(area.left(), area.top(), area.width() * 2 / 3, area.height() - 40);
    QWidget panel(&checkIn);
    panel.setGeometry(0, 40, checkIn.width(), checkIn.height() / 3);
    checkIn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&checkIn));
    TKampfrichtergestellung& window = open();
    window.stelleNeben(checkIn, panel);
    // Under a window manager the window takes its place again once it is framed.
    const bool onScreen =
        QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 12000);
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(onScreen) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                          << outer.height();
    EXPECT_FALSE(outer.intersects(QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size())));
}

// The keyboard reaches every control, in the order the eye reads them, each also by its letter;
// a button pressed with the mouse does not keep the keyboard, so that a scanner's blank typed
// into the window presses nothing.
TEST_F(GestellungWindowTest, TheKeyboardReachesEveryControlAndNoClickKeepsIt) {
    TKampfrichtergestellung& window = open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    child<QPushButton>("SchalterMeldungen")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "SchalterMeldungen", "Regel", "SchalterZeileHinzufuegen",
                         "SchalterZeileEntfernen", "Ausland", "Strafe", "AlleAbschnitte",
                         "SchalterBericht", "SchalterSchliessen", "SchalterMeldungen"}));

    // A letter takes the keyboard to the table or the amount its caption names, and presses a
    // button or ticks a box.
    for (const auto& [letter, focused] : {std::pair('k', "Regel"), std::pair('s', "Strafe")}) {
        QTest::keyClick(&window, letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), focused) << letter;
    }
    QTest::keyClick(&window, 'h', Qt::AltModifier);
    QTRY_COMPARE(ruleCells().size(), 5u);
    QTest::keyClick(&window, 'e', Qt::AltModifier);
    QTRY_COMPARE(ruleCells().size(), 4u);
    QTest::keyClick(&window, 'g', Qt::AltModifier);
    QTRY_VERIFY(m_window->einstellungen().foreignClubsOwe);
    QTest::keyClick(&window, 'a', Qt::AltModifier);
    QTRY_VERIFY(child<QCheckBox>("AlleAbschnitte")->isChecked());

    // The report's button clicked, its dialog left without a file: a blank then presses nothing.
    openEntries(qFiles({"meldungen.lef"}));
    child<QTableWidget>("Regel")->setFocus();
    QTest::mouseClick(child<QPushButton>("SchalterBericht"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), child<QTableWidget>("Regel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(m_dialogs.proposals.size(), 1u);
    QTest::keyClick(&window, 'b', Qt::AltModifier);
    QTRY_COMPARE(m_dialogs.proposals.size(), 2u);
}

// The check-in window's button opens the account beside it, and each check-in there shows.
class OpenedFromTheCheckInWindow : public GestellungWindowTest {
protected:
    OpenedFromTheCheckInWindow() : GestellungWindowTest(false) {}
};

TEST_F(OpenedFromTheCheckInWindow, TheCountsFollowEachCheckInAndTakingBack) {
    saveMeetEntries(m_files, meetEntriesPathFor(listPath()),
                    readMeetEntries(m_files, {meetFile("meldungen.lef")}));
    NoDialogs dialogs;
    FakeCameras cameras;
    TAnwesenheit checkIn(
        m_editor.table(), listPath(), m_files, [](const TableRow&) { return 0; }, dialogs, cameras);
    checkIn.liesJournal();
    checkIn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&checkIn));
    checkIn.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&checkIn));
    checkIn.waehleAbschnitt(Morning);

    auto* button = checkIn.findChild<QPushButton*>("SchalterGestellung");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Kampfrichter&gestellung");
    QTest::mouseClick(button, Qt::LeftButton);
    auto* window = checkIn.findChild<TKampfrichtergestellung*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Kampfrichtergestellung");
    EXPECT_EQ(linesOf(*window)[0], "Schwimmfreunde Ostheim | 1 1 0 0 1 | rot");
    // The scanner's next code still goes to the check-in window.
    auto* input = checkIn.findChild<QLineEdit*>("Eingabe");
    EXPECT_TRUE(input->hasFocus());

    QTest::keyClicks(input, QString::fromStdU16String(qrPayload(m_editor.table().row(Lange))));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(linesOf(*window)[0], "Schwimmfreunde Ostheim | 1 1 0 1 0 | grün");

    QTest::mouseClick(checkIn.findChild<QPushButton*>("SchalterZuruecknehmen"), Qt::LeftButton);
    EXPECT_EQ(linesOf(*window)[0], "Schwimmfreunde Ostheim | 1 1 0 0 1 | rot");

    checkIn.waehleAbschnitt(Afternoon);
    EXPECT_EQ(window->findChild<QLabel*>("Abschnitt")->text(),
              "Abschnitt 2 (07.06.2025, 15:00, Samstag Nachmittag)");
    EXPECT_EQ(linesOf(*window)[1], "SV Blautal 1921 | 1 1 1 0 1 | rot");

    // Closed, it is gone; the button opens it again.
    window->close();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(checkIn.findChild<TKampfrichtergestellung*>(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_NE(checkIn.findChild<TKampfrichtergestellung*>(), nullptr);
}

} // namespace
} // namespace jurix::test
