#pragma once

#include "app/Dateidrucker.h"
#include "app/Dialoge.h"
#include "app/StringGrid.h"
#include "app/Unit1.h"
#include "platform/LocalTextFiles.h"
#include "platform/Shell.h"

#include "RecordingCanvas.h"
#include "WhileModal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jurix::test {

inline QByteArray readAll(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

inline void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Five judges of three clubs, in no order.
inline const char* const Judges =
    "Brandstätter;Jürgen;SV Blautal;4711;KR-12;ja;ja;ja;ja;nein;M;\r\n"
    "Özkan;Leyla;TSV Grünwiesen;3802;KR-45;ja;ja;nein;nein;nein;W;\r\n"
    "Acar;Deniz;1. SC Lindenau;6031;KR-11;nein;ja;nein;nein;nein;D;\r\n"
    "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n"
    "Adam;Ida;SV Blautal;4711;KR-34;nein;nein;ja;nein;nein;W;\r\n";

// Answers the window's dialogs from queues, as a user would, and keeps the error boxes.
class AnswerDialogs final : public Dialoge {
public:
    std::optional<QString> csvOeffnen(QWidget*, const QString& ordner) override {
        openFolders.push_back(ordner);
        return next(openAnswers);
    }
    std::optional<QString> csvSpeichern(QWidget*, const QString& vorschlag) override {
        saveProposals.push_back(vorschlag);
        return next(saveAnswers);
    }
    std::optional<QString> pdfSpeichern(QWidget*) override {
        ++pdfQuestions;
        return next(pdfAnswers);
    }
    std::optional<QString> druckerEinrichten(QWidget*, const QString& drucker) override {
        setupShownFor.push_back(drucker);
        return next(setupAnswers);
    }
    void zeigeFehler(QWidget*, const QString& text) override { errors.push_back(text); }

    // A null string answers as the user who cancels.
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> pdfAnswers;
    std::deque<QString> setupAnswers;
    std::vector<QString> setupShownFor;
    // Where the open dialog started and what the save dialog proposed, each time.
    std::vector<QString> openFolders;
    std::vector<QString> saveProposals;
    std::vector<QString> errors;
    int pdfQuestions = 0;

private:
    static std::optional<QString> next(std::deque<QString>& answers) {
        if (answers.empty()) {
            ADD_FAILURE() << "a dialog nobody expected";
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }
};

inline const QString Cancel;

class FakeShell final : public Shell {
public:
    bool openFile(const std::filesystem::path& file) override {
        opened.push_back(file);
        return answer;
    }
    bool answer = true;
    std::vector<std::filesystem::path> opened;
};

// Hands every call to a RecordingPrinter and lets a test look at the window at each step of
// the job.
class WatchedPrinter final : public Printer {
public:
    explicit WatchedPrinter(RecordingPrinter& printer) : m_printer(printer) {}

    std::vector<std::u16string> printers() const override { return m_printer.printers(); }
    int printerIndex() const override { return m_printer.printerIndex(); }
    void setPrinterIndex(int index) override { m_printer.setPrinterIndex(index); }
    void setTitle(const std::u16string& title) override { m_printer.setTitle(title); }
    void beginDoc() override {
        watch("beginDoc");
        m_printer.beginDoc();
    }
    void endPage() override { m_printer.endPage(); }
    void startPage() override {
        watch("startPage");
        m_printer.startPage();
    }
    void endDoc() override {
        watch("endDoc");
        m_printer.endDoc();
    }
    void abortDoc() override { m_printer.abortDoc(); }
    bool printing() const override { return m_printer.printing(); }
    Canvas& canvas() override { return m_printer.canvas(); }

    std::function<void(const char* step)> onStep;

private:
    void watch(const char* step) {
        if (onStep) {
            onStep(step);
        }
    }
    RecordingPrinter& m_printer;
};

// The printer called "PDF-Datei" writes a file; the window says which.
class FakeFilePrinter final : public Dateidrucker {
public:
    explicit FakeFilePrinter(const Printer& printer) : m_printer(printer) {}
    bool schreibtDatei() const override {
        const auto names = m_printer.printers();
        const int index = m_printer.printerIndex();
        return index >= 0 && index < static_cast<int>(names.size()) &&
               names[static_cast<std::size_t>(index)] == u"PDF-Datei";
    }
    void setzeDatei(const QString& datei) override { files.push_back(datei); }

    std::vector<QString> files;

private:
    const Printer& m_printer;
};

// A main window in a working folder of its own, on a printer list held in memory.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_oldFolder = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }

    void TearDown() override {
        m_window.reset();
        QDir::setCurrent(m_oldFolder);
    }

    // Creates the window and shows it, on the given screen or the first one; the first
    // activation runs as on the desktop.
    TQRDruck& open(QScreen* screen = nullptr) {
        m_window = std::make_unique<TQRDruck>(*m_usedPrinter, *m_usedFilePrinter, m_shell,
                                              m_dialogs, m_files);
        if (screen != nullptr) {
            m_window->setScreen(screen);
            m_window->move(screen->geometry().topLeft());
        }
        if (!m_arguments.isEmpty()) {
            m_window->oeffneNachDemStart(m_arguments);
        }
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QApplication::processEvents();
        return *m_window;
    }

    template <typename T> T* child(const char* name) const {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    StringGrid& grid() const { return *child<StringGrid>("StringGrid1"); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    std::u16string cell(int column, int row) const {
        return m_window->tabelle().table().cell(column, row);
    }

    // Types into whatever has the focus, key by key, as the keyboard does. A letter beyond
    // ASCII has no key code in the test's keyboard and comes as the text of a key without one,
    // as an input method hands it on.
    static void type(const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() > 0x7F) {
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                    QString(c), Qt::NoModifier);
            } else {
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            }
        }
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    static void redo() { press(Qt::Key_Y, Qt::ControlModifier); }

    void clickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        StringGrid& g = grid();
        const QRect rect = g.visualRect(g.model()->index(row - 1, column - 1));
        QTest::mouseClick(g.viewport(), button, {}, rect.center());
    }

    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    QTemporaryDir m_folder;
    QString m_oldFolder;
    // The window's command line, handed over before it is shown.
    QStringList m_arguments;
    RecordingPrinter m_printer{{u"Etikettendrucker", u"Büro", u"PDF-Datei"}};
    FakeFilePrinter m_filePrinter{m_printer};
    // The printers the window gets; a test may put others in place before open().
    Printer* m_usedPrinter = &m_printer;
    Dateidrucker* m_usedFilePrinter = &m_filePrinter;
    FakeShell m_shell;
    AnswerDialogs m_dialogs;
    LocalTextFiles m_files;
    std::unique_ptr<TQRDruck> m_window;
};

} // namespace jurix::test
