/*
 * Drives the duty plan window TEinsatzplan over a DutyPlanModel. The model is opened on a
 * four-judge list with a small position template and four lanes, and AnswerDialogs answers the
 * file dialogs. The window shows rows of position, lane, judge, club, check-in state and kind,
 * offers candidates for the chosen position, and writes every change through the model to files
 * beside the list. The tests walk through proposing, assigning by search, fixing and releasing,
 * and following check-ins and sessions. They also cover leaving out entered swimmers, changing
 * lanes and template, and saving in four forms.
 */
#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanModel.h"
#include "planwindow/Einsatzplandialoge.h"
#include "planwindow/TEinsatzplan.h"
#include "planwindow/TEinsatzplanVorlage.h"
#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include "ModalDialog.h"
#include "TableTestSupport.h"
#include "TempFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace jurix::test {
namespace {

using Q = Qualification;

// Cells: Familienname, Vorname, Verein, Vereins-ID, Lizenz-Nr, WKR, ST, AW, SCH, FW, MWD. Ida
// Adam swims in sessions 1 and 2 of the Lenex fixture.
const JudgeTable List = tableOf({
    {u"Adam", u"Ida", u"SV Blautal 1921", u"4711", u"", u"ja", u"ja", u"ja", u"nein", u"nein",
     u"W"},
    {u"Berg", u"Tom", u"SV Blautal 1921", u"4711", u"", u"ja", u"ja", u"nein", u"nein", u"nein",
     u"M"},
    {u"Celik", u"Mia", u"TSV Nord", u"", u"", u"ja", u"nein", u"nein", u"nein", u"nein", u"W"},
    {u"Dorn", u"Ben", u"TSV Nord", u"", u"", u"ja", u"nein", u"ja", u"nein", u"nein", u"M"},
});

// With four lanes, Starter and Auswerter give one row each and Zeitnehmer gives one row per lane,
// six rows in all.
const PositionTemplate Positions = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                    {u"Auswerter", 1, 0, Q::AW, u"OTH"},
                                    {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};

class AnswerDialogs final : public Einsatzplandialoge {
public:
    QStringList meldedateienOeffnen(QWidget*, const QString&) override {
        // std::exchange empties the list, so the queued entry files are handed out only once.
        return std::exchange(entryFiles, {});
    }
    std::optional<QString> planSpeichern(QWidget*, const QString& vorschlag) override {
        proposals.push_back(vorschlag);
        // An empty queue answers as a cancelled save, while the proposed name is still recorded.
        if (targets.empty()) {
            return std::nullopt;
        }
        QString target = targets.front();
        targets.pop_front();
        return target;
    }
    QStringList entryFiles;
    std::deque<QString> targets;
    std::vector<QString> proposals;
};

class PlanWindow : public testing::Test {
protected:
    PlanWindow() {
        // The template is written beside the list before the model opens it, so the plan starts
        // from these positions.
        writeTemplate(m_files, templatePathFor(listPath()), Positions);
        m_model.open(List);
        m_model.setLanes(4);
        m_window.show();
        // Waits until the window is exposed, so that clicks and key presses reach it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    std::string listPath() const { return m_folder.file("liste.csv"); }

    template <typename T> T* child(const char* name) {
        T* found = m_window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void choosePosition(int row) { child<QTableWidget>("Positionen")->selectRow(row); }

    // "Zeitnehmer | 1 | Celik, Mia | TSV Nord | nein | Vorschlag", " rot" for an open row.
    std::vector<std::string> rows() {
        auto* table = child<QTableWidget>("Positionen");
        std::vector<std::string> lines;
        for (int row = 0; row < table->rowCount(); ++row) {
            std::string line;
            for (int column = 0; column < table->columnCount(); ++column) {
                line += (column > 0 ? " | " : "") + table->item(row, column)->text().toStdString();
            }
            // Only the red of an open row's first cell is recognised.
            if (table->item(row, 0)->foreground().color() == QColor(192, 28, 40)) {
                line += " rot";
            }
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> candidates() {
        auto* list = child<QListWidget>("Kandidaten");
        std::vector<std::string> names;
        for (int row = 0; row < list->count(); ++row) {
            names.push_back(list->item(row)->text().toStdString());
        }
        return names;
    }

    std::string text(const char* label) { return child<QLabel>(label)->text().toStdString(); }

    TempFolder m_folder;
    LocalTextFiles m_files;
    // Members are built in declaration order: the model needs the folder and the files, and the
    // window needs all of them.
    DutyPlanModel m_model{m_files, listPath()};
    AnswerDialogs m_dialogs;
    TEinsatzplan m_window{m_model, m_files, m_dialogs};
};

TEST_F(PlanWindow, ProposesAssignsClearsAndFixes) {
    EXPECT_EQ(rows().at(0), "Starter |  | offen |  |  | offen rot");
    click("SchalterVorschlag");
    // Adam takes the Starter place, so the Auswerter place goes to Dorn, the other AW judge. Berg
    // and Celik take lanes 1 and 2, and lanes 3 and 4 stay open.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Starter |  | Adam, Ida | SV Blautal 1921 | nein | Vorschlag",
                          "Auswerter |  | Dorn, Ben | TSV Nord | nein | Vorschlag",
                          "Zeitnehmer | 1 | Berg, Tom | SV Blautal 1921 | nein | Vorschlag",
                          "Zeitnehmer | 2 | Celik, Mia | TSV Nord | nein | Vorschlag",
                          "Zeitnehmer | 3 | offen |  |  | offen rot",
                          "Zeitnehmer | 4 | offen |  |  | offen rot"}));
    EXPECT_EQ(text("Offen"), "offen: 2 Zeitnehmer");

    // Lane 3: the name typed as at the check-in, Enter takes the only one found; he leaves
    // lane 1, and the next open position is chosen for the next name.
    choosePosition(4);
    // The search "berg" finds Berg, and his candidate line names the place he holds now.
    QTest::keyClicks(child<QLineEdit>("Suche"), QStringLiteral("berg"));
    EXPECT_EQ(candidates(), std::vector<std::string>{
                                "Berg, Tom \u2013 SV Blautal 1921 \u2013 jetzt Zeitnehmer Bahn 1"});
    QTest::keyClick(child<QLineEdit>("Suche"), Qt::Key_Return);
    EXPECT_EQ(rows().at(2), "Zeitnehmer | 1 | offen |  |  | offen rot");
    EXPECT_EQ(rows().at(4), "Zeitnehmer | 3 | Berg, Tom | SV Blautal 1921 | nein | Hand");
    // Row 5 is lane 4, the next open position after the one just filled.
    EXPECT_EQ(child<QTableWidget>("Positionen")->currentRow(), 5);
    EXPECT_EQ(child<QLineEdit>("Suche")->text(), "");

    // The Auswerter's place needs AW: two candidates, the arrow key picks one.
    choosePosition(1);
    EXPECT_EQ(candidates(),
              (std::vector<std::string>{"Adam, Ida \u2013 SV Blautal 1921 \u2013 jetzt Starter",
                                        "Dorn, Ben \u2013 TSV Nord \u2013 jetzt Auswerter"}));
    // Down from the search field picks the first candidate, Adam, and assigning her leaves the
    // Starter place open.
    QTest::keyClick(child<QLineEdit>("Suche"), Qt::Key_Down);
    click("SchalterEinteilen");
    EXPECT_EQ(rows().at(0), "Starter |  | offen |  |  | offen rot");
    EXPECT_EQ(rows().at(1), "Auswerter |  | Adam, Ida | SV Blautal 1921 | nein | Hand");

    choosePosition(3);
    // Fixing a proposed row changes its kind to Hand and shows the toggle as checked for the
    // chosen row.
    click("SchalterFesthalten");
    EXPECT_EQ(rows().at(3), "Zeitnehmer | 2 | Celik, Mia | TSV Nord | nein | Hand");
    EXPECT_TRUE(child<QPushButton>("SchalterFesthalten")->isChecked());
    choosePosition(1);
    click("SchalterFreigeben");
    EXPECT_EQ(rows().at(1), "Auswerter |  | offen |  |  | offen rot");
    // An open row has nothing to release.
    EXPECT_FALSE(child<QPushButton>("SchalterFreigeben")->isEnabled());
    // The open places are now Starter (Adam moved away), Auswerter (released), and lanes 1 and 4.
    EXPECT_EQ(text("Offen"), "offen: 1 Starter, 1 Auswerter, 2 Zeitnehmer");

    // Every change is kept: a model opened anew beside the list has the same plan.
    DutyPlanModel again(m_files, listPath());
    again.open(List);
    EXPECT_EQ(again.plan(), m_model.plan());
}

// The check-in window changes the same model: its check-ins and its session show at once.
TEST_F(PlanWindow, FollowsTheCheckIn) {
    const MeetSession afternoon{2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"};
    const JournalEntry checkIn{
        "2025-06-07T14:40:00+02:00", afternoon, judgeFieldsOf(List.row(3)), CheckInWay::Scan, {}};
    // The model is set directly, as the check-in window would set it; the window follows with no
    // call of its own.
    m_model.setSession(afternoon);
    m_model.setCheckIns(std::vector<JournalEntry>{checkIn});
    EXPECT_EQ(child<QSpinBox>("Abschnitt")->value(), 2);
    EXPECT_EQ(text("AbschnittText"), "Abschnitt 2 (07.06.2025, 15:00, Samstag Nachmittag)");
    click("SchalterVorschlag");
    // With a check-in recorded, the proposal fills only lane 1, with the checked-in judge, and
    // leaves the rest open.
    EXPECT_EQ(rows().at(2), "Zeitnehmer | 1 | Celik, Mia | TSV Nord | ja | Vorschlag");
    EXPECT_EQ(text("Offen"), "offen: 1 Starter, 1 Auswerter, 3 Zeitnehmer");

    // Back to session 1 by the window's own choice: nothing planned there yet.
    child<QSpinBox>("Abschnitt")->setValue(1);
    // Changing the spin box sets the model's session.
    EXPECT_EQ(m_model.session().number, 1);
    EXPECT_EQ(rows().at(2), "Zeitnehmer | 1 | offen |  |  | offen rot");
}

TEST_F(PlanWindow, LeavesOutTheSwimmersOfTheEntries) {
    // The next SchalterMeldungen click takes this file.
    m_dialogs.entryFiles = {QString::fromUtf8(JURIX_FIXTURES) + "/meldungen/meldungen.lef"};
    click("SchalterMeldungen");
    EXPECT_EQ(text("Meldungen"), "Meldungen: Internationales Pfingstschwimmen");
    click("SchalterVorschlag");
    // Adam is entered as a swimmer in session 1 and is left out, so the Auswerter place goes to
    // Dorn.
    EXPECT_EQ(rows().at(1), "Auswerter |  | Dorn, Ben | TSV Nord | nein | Vorschlag");
    EXPECT_EQ(text("Hinweise"), "Adam, Ida (SV Blautal 1921) ist laut \"meldungen.lef\" im "
                                "Abschnitt 1 als Schwimmer gemeldet und wird nicht vorgeschlagen.");
    // By hand all the same, with the warning.
    choosePosition(0);
    // The Starter candidates still list Adam, marked as swimming, so she can be assigned by hand.
    EXPECT_EQ(candidates().at(0), "Adam, Ida \u2013 SV Blautal 1921 (schwimmt)");
    child<QListWidget>("Kandidaten")->setCurrentRow(0);
    click("SchalterEinteilen");
    EXPECT_EQ(rows().at(0), "Starter |  | Adam, Ida (schwimmt) | SV Blautal 1921 | nein | Hand");
    EXPECT_EQ(text("Hinweise"), "Adam, Ida (SV Blautal 1921) ist laut \"meldungen.lef\" im "
                                "Abschnitt 1 als Schwimmer gemeldet, ist aber von Hand als "
                                "Starter eingeteilt.");
}

TEST_F(PlanWindow, ChangesLanesAndTemplate) {
    // Six lanes give six Zeitnehmer rows plus the Starter and Auswerter rows.
    child<QSpinBox>("Bahnen")->setValue(6);
    EXPECT_EQ(m_model.lanes(), 6);
    EXPECT_EQ(rows().size(), 8u);

    // A bad line is named and the dialog stays; the usual template then takes its place.
    whileModal<TEinsatzplanVorlage>([this] { click("SchalterVorlage"); },
                                    [](TEinsatzplanVorlage& dialog) {
                                        auto* table = dialog.findChild<QTableWidget*>("Vorlage");
                                        // An unknown value in this cell makes OkClick show a
                                        // message, which the nested whileShown closes.
                                        table->item(1, 3)->setText(QStringLiteral("XY"));
                                        whileShown([&] { dialog.OkClick(); },
                                                   [](THinweis& hinweis) { hinweis.close(); });
                                        EXPECT_TRUE(dialog.isVisible());
                                        dialog.UeblicheVorlageClick();
                                        dialog.OkClick();
                                    });
    // Ok stores the template in the model and in the file beside the list. The usual template
    // starts with Schiedsrichter and gives 21 rows at six lanes.
    EXPECT_EQ(m_model.positionTemplate(), defaultTemplate());
    EXPECT_EQ(readTemplate(m_files, templatePathFor(listPath())), defaultTemplate());
    EXPECT_EQ(rows().front(), "Schiedsrichter |  | offen |  |  | offen rot");
    EXPECT_EQ(rows().size(), 21u);
}

TEST_F(PlanWindow, SavesThePlanInEachForm) {
    click("SchalterVorschlag");
    const QString folder = QString::fromStdString(m_folder.path().string());
    // Each click takes the next queued target, so the four files are written in order, each in the
    // form its extension asks for.
    for (const char* name : {"plan.csv", "plan.pdf", "plan.lef", "plan.lxf"}) {
        m_dialogs.targets.push_back(folder + u'/' + QString::fromLatin1(name));
        click("SchalterSpeichern");
    }
    // The first proposal names the session and suggests a PDF in the list's folder.
    EXPECT_EQ(m_dialogs.proposals.at(0), folder + "/Einsatzplan Abschnitt 1.pdf");
    // The CSV uses semicolons and CRLF line ends and starts with the Starter row.
    EXPECT_TRUE(readBytes(m_folder.file("plan.csv"))
                    .starts_with("Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;"
                                 "Lizenz-Nr;Art\r\n1;Starter;1;Adam;Ida;SV Blautal 1921;4711;;"
                                 "Vorschlag\r\n"));
    EXPECT_TRUE(readBytes(m_folder.file("plan.pdf")).starts_with("%PDF"));
    EXPECT_NE(readBytes(m_folder.file("plan.lef")).find("<JUDGE officialid=\"1\" role=\"STA\" />"),
              std::string::npos);
    // The .lxf form is checked only by its first four bytes.
    EXPECT_TRUE(readBytes(m_folder.file("plan.lxf")).starts_with("PK\x03\x04"));
}

} // namespace
} // namespace jurix::test
