/*
 * Drives the main window's close path with scripted dialogs: an edit marks the list as changed,
 * and closing then raises a THinweis question whose answer decides whether the window ends, saves
 * first or stays open. The first test walks every answer through a table of cases, queuing the
 * save dialog's reply in m_dialogs.saveAnswers beforehand and answering the question from inside
 * whileShown. The second test checks that a list with nothing unsaved closes without a question,
 * by running the real event loop under a timer that turns a hang into exit code 1.
 */
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include <QTextEdit>

namespace jurix::test {
namespace {

// Finds the question's buttons by object name, numbered from 1 in the order Ja, Nein, Abbruch that
// the expectations below check; returns null if there is no such child.
QPushButton* button(THinweis& dialog, int number) {
    return dialog.findChild<QPushButton*>(QStringLiteral("Schalter%1").arg(number));
}

TEST_F(MainWindowTest, EndingWithUnsavedChangesAsksFirst) {
    enum class Answer { Ja, Nein, Abbruch, Esc };
    const struct {
        const char* name;
        Answer answer;
        QString saveAs; // the save dialog's answer after "Ja"
        bool ends;
    } cases[] = {
        {"Ja, saved", Answer::Ja, "gesichert.csv", true},
        {"Ja, save cancelled", Answer::Ja, Cancel, false},
        {"Ja, save failed", Answer::Ja, "kein/Ordner.csv", false},
        {"Nein", Answer::Nein, {}, true},
        {"Abbruch", Answer::Abbruch, {}, false},
        {"Esc", Answer::Esc, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh window and an empty error log, and the target file is
        // removed so that the existence check below sees only what this case saved.
        m_window.reset();
        m_dialogs.errors.clear();
        QFile::remove(path("gesichert.csv"));
        TQRDruck& window = open();
        clickCell(1, 1);
        type("Meier");
        press(Qt::Key_Return);
        if (c.answer == Answer::Ja) {
            // Only Ja leads to the save dialog, so only then is an answer queued, and it must be
            // consumed. A null saveAs stays Cancel; other names are placed in the test folder,
            // where "kein/Ordner.csv" lies in a folder that does not exist, so that save fails and
            // logs one error.
            m_dialogs.saveAnswers = {c.saveAs.isNull() ? Cancel : path(c.saveAs)};
        }

        bool closed = false;
        whileShown([&] { closed = window.close(); },
                   [&](THinweis& dialog) {
                       EXPECT_EQ(dialog.windowTitle(), "Frage");
                       EXPECT_EQ(dialog.findChild<QTextEdit*>("Textfeld")->toPlainText(),
                                 QString::fromUtf8("\n\n\nDie Liste der Kampfrichter wurde "
                                                   "geändert.\nSollen die Änderungen "
                                                   "gespeichert werden ?"));
                       EXPECT_EQ(button(dialog, 1)->text(), "Ja");
                       EXPECT_EQ(button(dialog, 2)->text(), "Nein");
                       EXPECT_EQ(button(dialog, 3)->text(), "Abbruch");
                       // Ja holds the focus, so the Return key pressed in the Ja case answers with
                       // this button.
                       EXPECT_EQ(dialog.focusWidget(), button(dialog, 1));
                       switch (c.answer) {
                       case Answer::Ja:
                           jurix::test::press(dialog, Qt::Key_Return);
                           break;
                       case Answer::Nein:
                           button(dialog, 2)->click();
                           break;
                       case Answer::Abbruch:
                           button(dialog, 3)->click();
                           break;
                       case Answer::Esc:
                           jurix::test::press(dialog, Qt::Key_Escape);
                           break;
                       }
                   });
        // close() returns false when the close was refused, and the window stays visible exactly
        // then; the file exists only after a save that ended the window.
        EXPECT_EQ(closed, c.ends);
        EXPECT_EQ(window.isVisible(), !c.ends);
        EXPECT_EQ(QFile::exists(path("gesichert.csv")), c.ends && c.answer == Answer::Ja);
        EXPECT_EQ(m_dialogs.errors.size(), c.saveAs.endsWith("Ordner.csv") ? 1u : 0u);
        // Empty in every case: nothing is queued without Ja, and with Ja the one answer must have
        // been taken.
        EXPECT_TRUE(m_dialogs.saveAnswers.empty());
        // Whatever the answer, the typed name is still in the cell afterwards.
        EXPECT_EQ(cell(1, 1), u"Meier");
    }
}

TEST_F(MainWindowTest, AListAsLoadedOrSavedEndsAtOnceWithExitCodeZero) {
    writeFile(path("judges.csv"), Judges);
    const struct {
        const char* name;
        std::function<void()> before;
        bool byButton;
    } cases[] = {
        {"fresh start", [] {}, true},
        {"edited and undone",
         [this] {
             // Edited and undone: the undo must leave the list as unchanged as a fresh one, so no
             // question comes.
             clickCell(2, 1);
             type("Anna");
             press(Qt::Key_Tab);
             undo();
         },
         false},
        {"imported",
         [this] {
             m_dialogs.openAnswers = {path("judges.csv")};
             click("SchalterDatei");
         },
         true},
        {"edited and saved",
         [this] {
             clickCell(1, 1);
             type("Meier");
             press(Qt::Key_Tab);
             m_dialogs.saveAnswers = {path("neu.csv")};
             click("SchalterSpeichern");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_window.reset();
        TQRDruck& window = open();
        c.before();
        // The close is queued with a zero delay so it runs inside QApplication::exec below;
        // byButton picks the OK button over a plain window close.
        QTimer::singleShot(0, &window, [&] {
            if (c.byButton) {
                click("SchalterOK");
            } else {
                window.close();
            }
        });
        // A question would be a modal dialog nobody answers: the loop would not end.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        // Ten seconds; a loop still running then is left with code 1, so a question nobody answers
        // fails the EXPECT instead of hanging.
        guard.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
} // namespace jurix::test
