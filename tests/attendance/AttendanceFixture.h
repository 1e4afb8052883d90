/*
 * Shared setup for the attendance-window tests: sample judge lines are written to a temporary file
 * and imported into a TableEditor through the real judge-file reader, the window's file dialogs
 * are replaced by a queue of scripted answers, and codes are typed key by key as a scanner types
 * them. The fixture builds a TAnwesenheit over that table with open(), which must come before any
 * of its lookup helpers, since they search m_window's children. Tests reset and reopen the window
 * to see what the journal beside liste.csv carries over.
 */
#pragma once

#include "attendance/Anwesenheitsdialoge.h"
#include "attendance/TAnwesenheit.h"
#include "checkin/Attendance.h"
#include "checkin/CheckInDesk.h"
#include "checkin/Journal.h"
#include "checkin/ScannedCode.h"
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "printing/QrPayload.h"
#include "shared/AnsiText.h"
#include "shared/Utf8.h"
#include "table/TableEditor.h"

#include "FakeCameras.h"
#include "ModalDialog.h"
#include "TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>

namespace jurix::test {

// Three judges of two clubs; Weber is the one a label of another meet brings along.
inline const char* const Judges =
    "Brandstätter;Jürgen;SV Blautal;4711;KR-12;ja;ja;ja;ja;nein;M;\r\n"
    "Özkan;Leyla;TSV Grünwiesen;3802;KR-45;ja;ja;nein;nein;nein;W;\r\n"
    "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n";
// A judge who is in none of the sample rows, used for the payload of a label the list does not
// know.
inline const char* const Stranger =
    "Weber;Tom;SC Nordheide;5120;KR-77;ja;nein;nein;nein;nein;M;\r\n";

// Two sessions on one day; their numbers 1 and 2 tell them apart in the journal and in the session
// box.
inline const MeetSession Morning{1, u"17.12.2026", u"09:00", u"Vormittag"};
inline const MeetSession Afternoon{2, u"17.12.2026", u"15:00", u"Nachmittag"};

// The panel colours the tests compare with the Window role of the "Anzeige" frame: checked in,
// already checked in, and refused.
inline const QColor Green(27, 124, 44);
inline const QColor Yellow(250, 204, 21);
inline const QColor Red(192, 28, 40);

// Each open or save prompt takes the next answer from the front of answers and returns nullopt
// once the queue is empty. Save prompts also record the suggested name in proposals, and each
// saved report's path goes into saved, for checks after the click.
class AnswerDialogs final : public Anwesenheitsdialoge {
public:
    std::optional<QString> meldedateiOeffnen(QWidget*, const QString&) override { return next(); }
    std::optional<QString> berichtSpeichern(QWidget*, const QString& vorschlag) override {
        proposals.push_back(vorschlag);
        return next();
    }
    void berichtGespeichert(QWidget*, const QString& datei) override { saved.push_back(datei); }
    std::deque<QString> answers;
    std::vector<QString> proposals;
    std::vector<QString> saved;

private:
    std::optional<QString> next() {
        if (answers.empty()) {
            return std::nullopt;
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The CSV goes to liste-tmp.csv, a file apart from listPath(), and is read back through
// readJudgeFile, so the rows hold whatever the real reader makes of the bytes.
inline TableEditor tableOf(const TempFolder& folder, const char* csv) {
    const std::string file = folder.file("liste-tmp.csv");
    writeBytes(file, csv);
    TableEditor editor;
    LocalTextFiles files;
    appendJudges(editor, readJudgeFile(files, file));
    return editor;
}

// A throwaway table of one CSV line; returns the QR payload of its data row 1, as a label printed
// for that judge carries it. Only the string outlives the call.
inline std::u16string payloadOf(const char* csvLine) {
    TempFolder folder;
    TableEditor editor = tableOf(folder, csvLine);
    return qrPayload(editor.table().row(1));
}

// Typed key by key as a scanner types; QTest names keys for ASCII only, so the other characters
// come as what their keys type.
inline void type(QWidget* widget, const QString& text) {
    // Characters below 0x80 go through keyClick, which maps them to keys; any other is sent as a
    // click of Qt::Key_unknown carrying the character as its text. For "Jürgen", J, r, g, e, n are
    // keys and ü is text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Splits at '\n' with getline: "a\nb\n" gives {"a", "b"}, a final newline adds no empty entry, and
// a '\r' before it stays on its line.
inline std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> result;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

class AttendanceWindowTest : public testing::Test {
protected:
    AttendanceWindowTest() : m_editor(tableOf(m_folder, Judges)) {
        // The choice of the camera is kept in a folder of the case's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
    }

    // The window over the list, its journal read and shown, the morning session chosen.
    TAnwesenheit& open(std::optional<MeetSession> session = Morning) {
        // This callback is how the window admits a judge: it appends a blank row, moves the
        // judge's cells into it and returns the new row's number, which is 4 after the three
        // sample judges.
        m_window = std::make_unique<TAnwesenheit>(
            m_editor.table(), listPath(), m_files,
            [this](const TableRow& row) {
                m_editor.table().appendNewRow();
                TableRow cells = row;
                JudgeTable::moveCells(m_editor.table().row(m_editor.table().lastRow()), cells);
                return m_editor.table().lastRow();
            },
            m_dialogs, m_cameras);
        // The journal is read before a session is chosen; with std::nullopt nothing is chosen and
        // the session the journal restores stays current, as the reopening tests expect.
        m_window->liesJournal();
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // The window is made active because the tests check keyboard focus on the input, which
        // hasFocus reports only for the active window.
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        if (session) {
            m_window->waehleAbschnitt(*session);
        }
        return *m_window;
    }

    std::string listPath() const { return m_folder.file("liste.csv"); }
    std::string journal() const { return journalPathFor(listPath()); }

    // On a missing child it records a failure naming it and returns null.
    template <typename T> T* child(const char* name) {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* input() { return child<QLineEdit>("Eingabe"); }
    QString headline() { return child<QLabel>("AnzeigeKopf")->text(); }
    QString details() { return child<QLabel>("AnzeigeText")->text(); }
    // The panel's state is read from the Window colour of its palette.
    QColor colour() { return child<QFrame>("Anzeige")->palette().color(QPalette::Window); }
    // One row per judge checked in to the current session.
    int present() { return child<QTableWidget>("Anwesende")->rowCount(); }

    // As a scanner does it: the characters, then Enter.
    void scan(const std::u16string& line) {
        type(input(), QString::fromStdU16String(line));
        QTest::keyClick(input(), Qt::Key_Return);
    }

    // After each code the window must have emptied the input and kept focus on it, so the next
    // code can be scanned at once.
    void expectReadyForTheNext() {
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_TRUE(input()->hasFocus());
    }

    // Order matters: m_folder is built before m_editor, whose initializer writes the list into it,
    // and m_window is destroyed first, before the table, files, dialogs and cameras it was given.
    TempFolder m_folder;
    TempFolder m_settings;
    TableEditor m_editor;
    FakeCameras m_cameras;
    LocalTextFiles m_files;
    AnswerDialogs m_dialogs;
    std::unique_ptr<TAnwesenheit> m_window;
};

} // namespace jurix::test
