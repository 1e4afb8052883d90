/*
 * Exercises the attendance window end to end through its widgets: codes are typed into "Eingabe"
 * and Enter pressed, and each test reads back the panel's headline, details and colour, the table
 * of present judges and the journal written beside the list. The cases cover first and repeated
 * check-ins per session, unknown judges admitted into the list, codes damaged by encoding or
 * keyboard layout, taking back, journals that cannot be written or are not the station's, search
 * by name, sessions read from a meet file or restored on reopening, and reports saved as CSV or
 * PDF. Modal messages are answered from polling timers through whileShown and whileShownInTurn, so
 * the tests do not block on them.
 */
#include "AttendanceFixture.h"

namespace jurix::test {
namespace {

TEST_F(AttendanceWindowTest, AScannedLabelChecksTheJudgeInGreenWithNameClubAndTime) {
    open();
    // The time is taken before and after the scan, so a minute that turns during it still matches
    // one of the two.
    const QString before = QTime::currentTime().toString("HH:mm");
    scan(qrPayload(m_editor.table().row(2)));

    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_EQ(colour(), Green);
    EXPECT_TRUE(details().contains(QString::fromUtf8("Özkan, Leyla"))) << details().toStdString();
    EXPECT_TRUE(details().contains(QString::fromUtf8("TSV Grünwiesen")));
    const QString after = QTime::currentTime().toString("HH:mm");
    EXPECT_TRUE(details().contains(before) || details().contains(after));
    expectReadyForTheNext();

    auto* list = child<QTableWidget>("Anwesende");
    ASSERT_EQ(list->rowCount(), 1);
    // Column 1 shows the judge as "family name, given name".
    EXPECT_EQ(list->item(0, 1)->text(), QString::fromUtf8("Özkan, Leyla"));
    EXPECT_EQ(list->item(0, 3)->text(), "WKR ST");
    auto* clubs = child<QTableWidget>("Vereine");
    ASSERT_EQ(clubs->rowCount(), 1);
    EXPECT_EQ(clubs->item(0, 1)->text(), "1");
    EXPECT_EQ(child<QLabel>("Anzahl")->text(), "Anwesend: 1");
    // The header line and the check-in.
    EXPECT_EQ(lines(readBytes(journal())).size(), 2u);
}

// The panel is painted within Enter's own handling, not after a round of the event loop; how
// fast that is, bench_checkin measures.
TEST_F(AttendanceWindowTest, TheResultStandsAsSoonAsEnterReturns) {
    open();
    for (int row = 1; row <= 3; ++row) {
        type(input(), QString::fromStdU16String(qrPayload(m_editor.table().row(row))));
        QTest::keyClick(input(), Qt::Key_Return);
        EXPECT_EQ(headline(), "angemeldet");
    }
}

TEST_F(AttendanceWindowTest, ASecondScanInTheSameSessionIsYellowAndNotRecordedTwice) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    // Compared byte for byte after the repeat scan, this proves the second scan appended nothing.
    const std::string journalBefore = readBytes(journal());
    scan(qrPayload(m_editor.table().row(1)));

    EXPECT_TRUE(headline().startsWith("schon angemeldet um ")) << headline().toStdString();
    // The first scan's time is unknown, so only the length is checked: "HH:MM" stands for five
    // characters.
    EXPECT_EQ(headline().size(), QString("schon angemeldet um HH:MM").size());
    EXPECT_EQ(colour(), Yellow);
    EXPECT_EQ(present(), 1);
    EXPECT_EQ(readBytes(journal()), journalBefore);
    expectReadyForTheNext();

    // Another session is another check-in.
    m_window->waehleAbschnitt(Afternoon);
    // The table shows only the current session, so switching to the afternoon empties it.
    EXPECT_EQ(present(), 0);
    scan(qrPayload(m_editor.table().row(1)));
    EXPECT_EQ(headline(), "angemeldet");
}

TEST_F(AttendanceWindowTest, AJudgeNotInTheListIsRedAndCanBeAdmitted) {
    open();
    // Weber is in Stranger, not in Judges, so the desk finds no row for this payload.
    scan(payloadOf(Stranger));

    EXPECT_EQ(headline(), "nicht in der Liste");
    EXPECT_EQ(colour(), Red);
    EXPECT_TRUE(details().contains("Weber, Tom"));
    auto* admit = child<QPushButton>("SchalterAufnehmen");
    ASSERT_TRUE(admit->isVisible());
    // In Qt the "&" makes Alt+N the button's shortcut; the button reads "in die Liste aufnehmen".
    EXPECT_EQ(admit->text(), "in die Liste auf&nehmen");
    EXPECT_EQ(present(), 0);
    expectReadyForTheNext();

    QTest::mouseClick(admit, Qt::LeftButton);
    // The fixture's callback appended him as row 4; the cells come from the code, so licence and
    // WKR match the Stranger line.
    ASSERT_EQ(m_editor.table().dataRowCount(), 4);
    EXPECT_EQ(m_editor.table().cell(col::Familienname, 4), u"Weber");
    EXPECT_EQ(m_editor.table().cell(col::LizenzNr, 4), u"KR-77");
    EXPECT_EQ(m_editor.table().cell(col::WKR, 4), u"ja");
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_FALSE(admit->isVisible());
    EXPECT_EQ(present(), 1);
    EXPECT_TRUE(input()->hasFocus());
    // The journal marks an admission with the word "Aufgenommen".
    EXPECT_NE(readBytes(journal()).find("Aufgenommen"), std::string::npos);

    // The desk knows the new row now.
    scan(payloadOf(Stranger));
    EXPECT_TRUE(headline().startsWith("schon angemeldet"));
}

TEST_F(AttendanceWindowTest, AnythingElseIsNoJudgeCodeAndShowsWhatArrived) {
    open();
    // A string of digits, free text, and a line that starts like a judge code but holds nothing
    // more are each refused and echoed in the details.
    for (const std::u16string& line :
         std::vector<std::u16string>{u"4006381333931", u"hallo welt;", u"KAMPFRICHTER;kaputt"}) {
        scan(line);
        EXPECT_EQ(headline(), "kein Kampfrichter-Code")
            << QString::fromStdU16String(line).toStdString();
        EXPECT_EQ(colour(), Red);
        EXPECT_TRUE(details().contains(QString::fromStdU16String(line)));
        // The admit button belongs only to a readable code of an unknown judge.
        EXPECT_FALSE(child<QPushButton>("SchalterAufnehmen")->isVisible());
        expectReadyForTheNext();
    }
    EXPECT_EQ(present(), 0);
}

// What a scanner makes of a code on its way into the window.
std::u16string withAnsiByteOrderMark(std::u16string line) {
    // The three characters the byte-order mark's bytes become when read one by one as
    // Windows-1252.
    return u"\u00EF\u00BB\u00BF" + line;
}

std::u16string utf8ReadAsAnsi(std::u16string line) {
    // Encodes as UTF-8 and reads those bytes back as ANSI, so each letter such as "ä" turns into
    // two characters.
    return fromAnsi(toUtf8(line));
}

// Each character found in `from` becomes the one at the same position in `to`; a position past the
// end of `to` drops it, and characters not in `from` pass unchanged. swapped(u"ab", u"a", u"x")
// gives u"xb", swapped(u"ab", u"a", u"") gives u"b".
std::u16string swapped(std::u16string line, std::u16string_view from, std::u16string_view to) {
    std::u16string result;
    for (const char16_t c : line) {
        const auto at = from.find(c);
        if (at == std::u16string_view::npos) {
            result += c;
        } else if (at < to.size()) {
            result += to[at];
        }
    }
    return result;
}

// The scanner presses the keys of a US keyboard, the computer reads a German one: the letters
// a US keyboard lacks never arrive.
std::u16string usScannerOnGermanLayout(std::u16string line) {
    // The non-ASCII characters are removed first, as that scanner has no keys for them; then the
    // listed characters swap with their counterparts in the same positions.
    std::erase_if(line, [](char16_t c) { return c >= 0x80; });
    return swapped(line, u";-#yzYZ", u"\u00F6\u00DF\u00A7zyZY");
}

std::u16string germanScannerOnUsLayout(std::u16string line) {
    // The reverse direction, umlauts included; both strings hold 14 characters, so every listed
    // character is replaced and none dropped.
    return swapped(line, u";-#yzYZ\u00E4\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC", u"</\\zyZY';[-\":{");
}

TEST_F(AttendanceWindowTest, AGarbledCodeStillChecksTheRightJudgeIn) {
    open();
    const std::u16string payload = qrPayload(m_editor.table().row(1));
    const std::pair<const char*, std::u16string (*)(std::u16string)> ways[] = {
        {"byte-order mark as Windows-1252", withAnsiByteOrderMark},
        {"UTF-8 read as Windows-1252", utf8ReadAsAnsi},
        {"US scanner on a German layout", usScannerOnGermanLayout},
        {"German scanner on a US layout", germanScannerOnUsLayout},
    };
    // ++session makes the sessions 11 to 14, apart from the fixture's 1 and 2.
    int session = 10;
    for (const auto& [way, garble] : ways) {
        // A session of its own for each, so that each is a first check-in.
        m_window->waehleAbschnitt({++session, u"17.12.2026", u"", u""});
        scan(garble(payload));
        EXPECT_EQ(headline(), "angemeldet") << way;
        // The details begin with the name, so the garbled payload of row 1 must still lead to
        // Brandstätter and not merely to some judge.
        EXPECT_TRUE(details().startsWith(QString::fromUtf8("Brandstätter, Jürgen"))) << way;
    }
}

TEST_F(AttendanceWindowTest, ALayoutMismatchOfTheScannerIsNamed) {
    open();
    std::u16string mistyped = qrPayload(m_editor.table().row(3));
    // Every ';' becomes '<', as germanScannerOnUsLayout also maps it; the details must then carry
    // the text layoutMismatchText gives for that mismatch.
    std::replace(mistyped.begin(), mistyped.end(), u';', u'<');
    scan(mistyped);
    EXPECT_TRUE(details().contains(QString::fromStdU16String(
        std::u16string(layoutMismatchText(LayoutMismatch::GermanScannerOnUsLayout)))))
        << details().toStdString();
}

TEST_F(AttendanceWindowTest, TakingBackRemovesTheLastCheckIn) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    scan(qrPayload(m_editor.table().row(3)));
    ASSERT_EQ(present(), 2);

    QTest::mouseClick(child<QPushButton>("SchalterZuruecknehmen"), Qt::LeftButton);
    // Taking back removes Hoffmann, the last one scanned, leaves Brandstätter in the table and
    // names the judge taken back in the details.
    EXPECT_EQ(present(), 1);
    EXPECT_EQ(child<QTableWidget>("Anwesende")->item(0, 1)->text(),
              QString::fromUtf8("Brandstätter, Jürgen"));
    EXPECT_TRUE(details().contains("Hoffmann, Greta"));
    EXPECT_TRUE(input()->hasFocus());
    // Scanned again, the judge is in again.
    scan(qrPayload(m_editor.table().row(3)));
    EXPECT_EQ(headline(), "angemeldet");
}

TEST_F(AttendanceWindowTest, AJournalThatCannotBeWrittenCountsNothing) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    // A folder where the journal was: no one, not even the administrator, can append to it.
    std::filesystem::remove(pathFromUtf8(journal()));
    std::filesystem::create_directory(pathFromUtf8(journal()));

    // The append fails on the folder, so this check-in must not count: headline "nicht
    // gespeichert", red, and still one judge present.
    scan(qrPayload(m_editor.table().row(2)));
    EXPECT_EQ(headline(), "nicht gespeichert");
    EXPECT_EQ(colour(), Red);
    EXPECT_EQ(present(), 1);
    expectReadyForTheNext();
}

TEST_F(AttendanceWindowTest, ATypedNameOffersTheJudgesAndEnterChecksTheChosenOneIn) {
    open();
    // Names are offered, not clubs.
    type(input(), QString::fromUtf8("grünw"));
    auto* offered = child<QListWidget>("Vorschlaege");
    // "grünw" matches only the club TSV Grünwiesen, so no name is offered and the list stays
    // hidden.
    EXPECT_FALSE(offered->isVisible());
    input()->clear();

    // "greta" matches one name, "Hoffmann, Greta", regardless of case; with a single offer Enter
    // checks that judge in.
    type(input(), "greta");
    ASSERT_EQ(offered->count(), 1);
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_TRUE(details().contains("Hoffmann, Greta"));
    EXPECT_FALSE(offered->isVisible());
    expectReadyForTheNext();
    // A check-in by typed name is journaled with the word "Hand".
    EXPECT_NE(readBytes(journal()).find("Hand"), std::string::npos);

    // Of several the arrow keys pick one.
    type(input(), "an");
    // "an" must match at least two names; two Down presses move the current offer, and the
    // details' first line, the name, must begin the chosen offer's text.
    ASSERT_GE(offered->count(), 2);
    QTest::keyClick(input(), Qt::Key_Down);
    QTest::keyClick(input(), Qt::Key_Down);
    const QString chosen = offered->currentItem()->text();
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_TRUE(chosen.startsWith(details().section('\n', 0, 0))) << chosen.toStdString();
    EXPECT_EQ(present(), 2);
}

TEST_F(AttendanceWindowTest, WithoutASessionNothingIsRecorded) {
    open(std::nullopt);
    // -1 is QComboBox's index for no current item.
    EXPECT_EQ(child<QComboBox>("Abschnitt")->currentIndex(), -1);
    scan(qrPayload(m_editor.table().row(1)));
    EXPECT_EQ(headline(), QString::fromUtf8("kein Abschnitt gewählt"));
    // The station holds its journal from the start, and writes nothing to it.
    EXPECT_EQ(readBytes(journal()), "");
    expectReadyForTheNext();
}

TEST_F(AttendanceWindowTest, OpenedAgainTheWindowKnowsEverySessionAndWhoIsIn) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    m_window->waehleAbschnitt(Afternoon);
    scan(qrPayload(m_editor.table().row(2)));
    scan(qrPayload(m_editor.table().row(3)));
    // Destroying the window leaves the journal as the only record the next open can read.
    m_window.reset();

    open(std::nullopt);
    // The session checked in last is the current one again.
    auto* sessions = child<QComboBox>("Abschnitt");
    ASSERT_EQ(sessions->count(), 2);
    // Index 1 is the afternoon session, where rows 2 and 3 were checked in last.
    EXPECT_EQ(sessions->currentIndex(), 1);
    EXPECT_EQ(present(), 2);
    scan(qrPayload(m_editor.table().row(2)));
    EXPECT_TRUE(headline().startsWith("schon angemeldet"));
    // setCurrentIndex does not emit activated, which QComboBox sends only for a user's pick, so
    // the test emits it itself; the morning shows its one check-in.
    sessions->setCurrentIndex(0);
    emit sessions->activated(0);
    EXPECT_EQ(present(), 1);
}

TEST_F(AttendanceWindowTest, ATornLastLineOfTheJournalIsSkippedWithAWarning) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    scan(qrPayload(m_editor.table().row(2)));
    m_window.reset();
    std::string bytes = readBytes(journal());
    // The last line cut short, as a crash leaves it.
    bytes.resize(bytes.size() - 30);
    writeBytes(journal(), bytes);

    open(std::nullopt);
    auto* warning = child<QLabel>("JournalHinweis");
    EXPECT_TRUE(warning->isVisible());
    // The label must show exactly what journalWarning builds from the damaged journal read back.
    EXPECT_EQ(warning->text().toStdU16String(), journalWarning(readJournal(journal()), journal()));
    EXPECT_EQ(present(), 1);
}

TEST_F(AttendanceWindowTest, TheReportsAreSavedAsCsv) {
    open();
    scan(qrPayload(m_editor.table().row(1)));
    m_window->waehleAbschnitt(Afternoon);
    scan(qrPayload(m_editor.table().row(1)));
    scan(qrPayload(m_editor.table().row(2)));
    // The expected reports come from presentJudges, attendanceReport and servicesReport over the
    // journal read back, and reportCsv makes the bytes compared; 2 stands for the afternoon,
    // std::nullopt for every session.
    const std::vector<Presence> present = presentJudges(readJournal(journal()).entries);

    struct Case {
        const char* button;
        bool allSessions;
        Report expected;
    };
    const Case cases[] = {
        {"SchalterAnwesenheitsliste", false, attendanceReport(present, 2)},
        {"SchalterAnwesenheitsliste", true, attendanceReport(present, std::nullopt)},
        {"SchalterEinsaetze", false, servicesReport(present)},
    };
    for (const Case& c : cases) {
        // The same file serves each case; every click overwrites it, and saved.back() is that
        // click's path.
        const std::string file = m_folder.file("bericht.csv");
        m_dialogs.answers = {QString::fromStdString(file)};
        child<QCheckBox>("AlleAbschnitte")->setChecked(c.allSessions);
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(readBytes(file), reportCsv(c.expected.csv)) << c.button;
        EXPECT_EQ(m_dialogs.saved.back().toStdString(), file) << c.button;
        EXPECT_TRUE(input()->hasFocus());
    }
    // A name ending in ".pdf" makes the PDF file.
    const std::string pdf = m_folder.file("bericht.pdf");
    m_dialogs.answers = {QString::fromStdString(pdf)};
    QTest::mouseClick(child<QPushButton>("SchalterEinsaetze"), Qt::LeftButton);
    // "%PDF-" is the header every PDF file starts with.
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
    // The proposal lies beside the list.
    EXPECT_TRUE(
        m_dialogs.proposals.front().startsWith(QString::fromStdString(m_folder.path().string())));
}

TEST_F(AttendanceWindowTest, TheSessionsComeFromTheMeetFile) {
    open(std::nullopt);
    auto* sessions = child<QComboBox>("Abschnitt");
    m_dialogs.answers = {QStringLiteral(JURIX_FIXTURES "/kampfgericht.dsv7")};
    QString message;
    whileShown(
        [&] { QTest::mouseClick(child<QPushButton>("SchalterAbschnitteLesen"), Qt::LeftButton); },
        [&](THinweis& dialog) {
            // Without a name findChild takes the dialog's first QTextEdit; the text is trimmed of
            // surrounding whitespace.
            message = dialog.findChild<QTextEdit*>()->toPlainText().trimmed();
            press(dialog, Qt::Key_Return);
        });
    EXPECT_EQ(message, QString::fromUtf8("Aus der Meldedatei wurden 2 Abschnitte gelesen: 2 "
                                         "hinzugefügt, 0 geändert, 0 belassen."));
    ASSERT_EQ(sessions->count(), 2);
    // Item 1 is the second session read, which the file gives as 10.05.2025 14:00.
    EXPECT_TRUE(sessions->itemText(1).contains("10.05.2025 14:00"))
        << sessions->itemText(1).toStdString();
    // Read, not yet chosen: the user picks the one that begins.
    EXPECT_EQ(sessions->currentIndex(), -1);
    // Once the window is active again after the message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return input()->hasFocus(); }));

    sessions->setCurrentIndex(1);
    emit sessions->activated(1);
    scan(qrPayload(m_editor.table().row(1)));
    // Choosing item 1 puts check-ins under session number 2.
    EXPECT_EQ(m_window->anmeldung().session().number, 2);
    EXPECT_EQ(headline(), "angemeldet");
}

TEST_F(AttendanceWindowTest, ASessionAddedByHandBecomesTheCurrentOne) {
    open(std::nullopt);
    // The new-session dialog is a plain QDialog, answered by typing a name into its "Name" field
    // and pressing Return.
    whileModal<QDialog>(
        [&] { QTest::mouseClick(child<QPushButton>("SchalterAbschnittNeu"), Qt::LeftButton); },
        [](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("Name");
            type(name, "Vormittag");
            QTest::keyClick(name, Qt::Key_Return);
        });
    const MeetSession current = m_window->anmeldung().session();
    // With no sessions yet, the one made by hand gets number 1 and today's date.
    EXPECT_EQ(current.number, 1);
    EXPECT_EQ(current.name, u"Vormittag");
    EXPECT_EQ(current.date, QDate::currentDate().toString("dd.MM.yyyy").toStdU16String());
    EXPECT_EQ(child<QComboBox>("Abschnitt")->currentIndex(), 0);
    // Once the window is active again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return input()->hasFocus(); }));
}

QString messageText(THinweis& dialog) {
    // Trimmed of the blank lines and spaces around the message.
    return dialog.findChild<QTextEdit*>()->toPlainText().trimmed();
}

// Answers the messages that `show` brings up one after the other, each by its own act.
void whileShownInTurn(const std::function<void()>& show,
                      const std::vector<std::function<void(THinweis&)>>& acts) {
    // next counts the acts run; it advances only while a visible THinweis is the active modal
    // widget, so each act gets the next dialog in turn.
    std::size_t next = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<THinweis*>(QApplication::activeModalWidget());
        // Once all acts have run, later dialogs are left alone.
        if (dialog == nullptr || !dialog->isVisible() || next == acts.size()) {
            return;
        }
        acts[next++](*dialog);
        if (dialog->isVisible()) {
            // If an act leaves its dialog open, done(999) closes it so show() can return.
            dialog->done(999);
        }
    });
    poll.start();
    show();
    poll.stop();
    // Fewer dialogs than acts fails here.
    EXPECT_EQ(next, acts.size());
}

// A session made by hand has check-ins; the meet file names it otherwise. Nothing moves
// without the user's word: the question shows the session as it is and as the file has it,
// "Nein" (the default) keeps it, "Ja" takes the file's and the journal says so in a line of its
// own, while the check-ins before keep the session they were made in.
TEST_F(AttendanceWindowTest, AMeetFileMovesNoCheckInWithoutTheUsersWord) {
    // 07:00 differs from the 09:00 the meet file gives session 1, so reading the file must ask.
    const MeetSession byHand{1, u"17.12.2026", u"07:00", u"Vormittag"};
    open(byHand);
    scan(qrPayload(m_editor.table().row(1)));
    scan(qrPayload(m_editor.table().row(2)));
    const std::string journalBefore = readBytes(journal());
    auto* sessions = child<QComboBox>("Abschnitt");

    struct Case {
        const char* answer;
        const char* message;
        const char* first;
    };
    // Nein keeps session 1 and adds the file's session 2; on the second run session 2 already
    // exists, so with Ja it counts as left and only session 1 as changed.
    const Case cases[] = {
        {"Nein", "2 Abschnitte gelesen: 1 hinzugefügt, 0 geändert, 1 belassen.",
         "Abschnitt 1 – 17.12.2026 07:00 – Vormittag"},
        {"Ja", "2 Abschnitte gelesen: 0 hinzugefügt, 1 geändert, 1 belassen.",
         "Abschnitt 1 – 10.05.2025 09:00 – Vormittag"},
    };
    for (const Case& c : cases) {
        m_dialogs.answers = {QStringLiteral(JURIX_FIXTURES "/kampfgericht.dsv7")};
        QString question;
        QString message;
        whileShownInTurn(
            [&] {
                QTest::mouseClick(child<QPushButton>("SchalterAbschnitteLesen"), Qt::LeftButton);
            },
            {[&](THinweis& dialog) {
                 question = messageText(dialog);
                 for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                     // Clicks the button whose text is the case's answer.
                     if (button->text() == QString::fromUtf8(c.answer)) {
                         QTest::mouseClick(button, Qt::LeftButton);
                     }
                 }
             },
             [&](THinweis& report) {
                 message = messageText(report);
                 press(report, Qt::Key_Return);
             }});
        EXPECT_TRUE(question.contains(QString::fromUtf8(
            "bisher: Abschnitt 1 – 17.12.2026 07:00 – Vormittag\n  neu:    Abschnitt 1 – "
            "10.05.2025 09:00 – Vormittag")))
            << question.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(c.message))) << message.toStdString();
        EXPECT_EQ(sessions->itemText(0), QString::fromUtf8(c.first)) << c.answer;
        EXPECT_EQ(sessions->currentIndex(), 0);
        // In either case both check-ins stay present under session 1.
        EXPECT_EQ(present(), 2);
    }
    // The journal keeps every check-in as it was, and the change as a line of its own.
    const std::string after = readBytes(journal());
    // The earlier bytes remain an unchanged prefix: the journal is only appended to.
    EXPECT_EQ(after.substr(0, journalBefore.size()), journalBefore);
    const JournalContents contents = readJournal(journal());
    // The two check-ins keep the hand-made date; the Ja answer added one session-change line with
    // the file's date.
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1].session.date, u"17.12.2026");
    ASSERT_EQ(contents.sessionChanges.size(), 1u);
    EXPECT_EQ(contents.sessionChanges[0].session.date, u"10.05.2025");
    // The next check-in is made under the session's new name.
    scan(qrPayload(m_editor.table().row(3)));
    // The next check-in carries the file's date.
    EXPECT_EQ(readJournal(journal()).entries.back().session.date, u"10.05.2025");
}

// Seven sessions, two with check-ins: closed and opened again, the window offers every one with
// its start time, and the one chosen last.
TEST_F(AttendanceWindowTest, ARestartRestoresEverySessionAndTheOneChosen) {
    open(std::nullopt);
    for (int number = 1; number <= 7; ++number) {
        // Start times run from "8:30" for session 1 to "14:30" for session 7; session 4 gets
        // "11:30", with no leading zero before single digits.
        m_window->waehleAbschnitt(MeetSession{number, u"17.12.2026",
                                              decodeUtf8(std::to_string(7 + number) + ":30"),
                                              u"Lauf " + decodeUtf8(std::to_string(number))});
        // Only sessions 2 and 5 get a check-in, so the other five are known only as choices.
        if (number == 2 || number == 5) {
            scan(qrPayload(m_editor.table().row(1)));
        }
    }
    // Choosing number 4 with empty fields makes it current again; its date, start and name stay as
    // before, as the restored item text shows.
    m_window->waehleAbschnitt(MeetSession{4, u"", u"", u""});
    auto* sessions = child<QComboBox>("Abschnitt");
    QStringList before;
    for (int i = 0; i < sessions->count(); ++i) {
        before << sessions->itemText(i);
    }
    ASSERT_EQ(before.size(), 7);
    m_window.reset();

    open(std::nullopt);
    sessions = child<QComboBox>("Abschnitt");
    QStringList after;
    for (int i = 0; i < sessions->count(); ++i) {
        after << sessions->itemText(i);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(after[3], QString::fromUtf8("Abschnitt 4 – 17.12.2026 11:30 – Lauf 4"));
    // Index 3 is session 4, the one chosen last, although session 5 had the last check-in.
    EXPECT_EQ(sessions->currentIndex(), 3);
    EXPECT_EQ(m_window->anmeldung().session().startTime, u"11:30");
}

// What a code brings is shown with its control characters written out: a carriage return and
// an escape sequence neither break the panel's lines nor reach the list.
TEST_F(AttendanceWindowTest, ControlCharactersOfACodeAreShownWrittenOut) {
    const QString code = QString::fromUtf8(
        "KAMPFRICHTER;3;\r\x1B[2Kangemeldet;Tom;SC Nordheide;5120;KR-77;WKR;M;#;");
    {
        // Admitted from his code alone, as the command-line station does.
        CheckInDesk station(m_editor.table(), journal());
        station.openJournal();
        station.setSession(Morning);
        const CheckInResult stranger = station.scan(code.toStdU16String());
        ASSERT_TRUE(stranger.code.has_value());
        // The admission is journaled, so the window opens with him present.
        ASSERT_EQ(station.admit(0, *stranger.code).outcome, CheckInOutcome::CheckedIn);
    }
    open();
    const QString listed = child<QTableWidget>("Anwesende")->item(0, 1)->text();
    // Written out as backslash escapes, "\r" and "\x1B", instead of the characters themselves.
    EXPECT_EQ(listed, "\\r\\x1B[2Kangemeldet, Tom");
    // As pasted: typed keys bring no control characters.
    input()->setText(code);
    QTest::keyClick(input(), Qt::Key_Return);
    // Already admitted by the desk, so the headline is the repeat one.
    EXPECT_TRUE(headline().startsWith("schon angemeldet"));
    EXPECT_TRUE(details().startsWith("\\r\\x1B[2Kangemeldet, Tom\nSC Nordheide"))
        << details().toStdString();
    // Neither the details nor the table cell may hold any control character except the newline
    // between the details' lines.
    for (const QString& shown : {details(), listed}) {
        EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](QChar c) {
            return c.category() == QChar::Other_Control && c != u'\n';
        })) << shown.toStdString();
    }

    // A line longer than any code is none, however long it is.
    input()->setText(QString(100000, u'a'));
    // The input keeps one character more than the longest code, so a 100000-character paste is cut
    // there and still read as too long.
    EXPECT_EQ(input()->text().size(), static_cast<qsizetype>(LongestCode) + 1);
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(headline(), "kein Kampfrichter-Code");
}

// A journal that is not the station's, or that another station holds, keeps the window shut
// with a sentence that names it, and stays as it was.
TEST_F(AttendanceWindowTest, AJournalNotTheStationsKeepsTheWindowShut) {
    // A header that lacks one of the columns the station needs.
    const std::string header = "Zeit;Abschnitt;Abschnittsname;Familienname;Vorname;Verein;"
                               "Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool otherStation;
        const char* says;
    };
    const Case cases[] = {
        {"a column removed", header, false, "es fehlt die Spalte"},
        {"another station", "", true, "ist schon an einer anderen Anmeldestation"},
    };
    for (const Case& c : cases) {
        // Removed first so that the file holds exactly c.bytes; the other-station case starts from
        // an empty file.
        std::filesystem::remove(pathFromUtf8(journal()));
        writeBytes(journal(), c.bytes);
        std::unique_ptr<CheckInDesk> other;
        if (c.otherStation) {
            // This desk opens the journal first and holds it while zeige runs.
            other = std::make_unique<CheckInDesk>(m_editor.table(), journal());
            other->openJournal();
        }
        QString message;
        whileShown(
            [&] {
                // The refusal comes as a message answered below; the journal is then compared with
                // what was written.
                TAnwesenheit::zeige(
                    m_editor.table(), QString::fromStdString(listPath()), m_files,
                    [](const TableRow&) { return 0; }, {}, nullptr);
            },
            [&](THinweis& dialog) {
                message = messageText(dialog);
                press(dialog, Qt::Key_Return);
            });
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        // The refused journal is left byte for byte as it was written.
        EXPECT_EQ(readBytes(journal()), c.bytes) << c.name;
    }
}

TEST_F(AttendanceWindowTest, WithoutASavedListTheWindowSaysWhy) {
    QString message;
    whileShown(
        [&] {
            // An empty list path stands for a list never saved.
            TAnwesenheit::zeige(
                m_editor.table(), QString(), m_files, [](const TableRow&) { return 0; }, {},
                nullptr);
        },
        [&](THinweis& dialog) {
            message = dialog.findChild<QTextEdit*>()->toPlainText();
            press(dialog, Qt::Key_Return);
        });
    EXPECT_TRUE(message.contains("speichern Sie die Liste zuerst")) << message.toStdString();
}

} // namespace
} // namespace jurix::test
