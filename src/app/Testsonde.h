#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QWidget;

namespace jurix {

// Lets the test of the installed program press "Hilfe" in the real program and see which page
// the desktop was asked to open, without starting a browser. Only the environment variable
// JURIX_QR_TESTSONDE turns it on; it names the file that receives one line per opened file.
// Without it the program behaves as always.
class Testsonde final : public QObject {
    Q_OBJECT
public:
    static constexpr char Umgebungsvariable[] = "JURIX_QR_TESTSONDE";

    // Once the event loop runs: presses "Hilfe" of the main window, then ends the program,
    // also when an error message is open.
    static void starteFallsVerlangt(QWidget& hauptfenster);

    ~Testsonde() override;

public slots:
    void open(const QUrl& url);

private:
    Testsonde(QWidget& hauptfenster, QString protokoll);

    QString m_protokoll;
};

} // namespace jurix
