#pragma once

#include "checkin/ScannerLineDetector.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <set>

class QKeyEvent;

namespace jurix {

// Watches every key of the program while the check-in window is open. A scanner's line, wherever
// the keyboard focus is, goes to the check-in instead of the focused control: a scan typed while
// another window has the focus neither presses its buttons nor becomes a file name. Every other
// key goes where it was going, held back at most a few tens of milliseconds while it might still
// begin a scanner's line.
class Scannerweiche final : public QObject {
    Q_OBJECT

public:
    using Zeile = std::function<void(const QString& zeile)>;

    // Watches from now on, until it is gone; `zeile` takes each scanner's line.
    Scannerweiche(Zeile zeile, QObject* parent);
    // What is still held goes on to where it was going.
    ~Scannerweiche() override;

    // The keys held have waited long enough (the timer's work, which a test may do at once).
    void zeitAbgelaufen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Gehalten {
        QPointer<QObject> ziel;
        std::unique_ptr<QKeyEvent> taste;
    };

    bool tastendruck(QObject* ziel, QKeyEvent& taste);
    bool loslassen(QObject* ziel, QKeyEvent& taste);
    // Carries out what the detector decided about `taste` (none for the timer); true when the
    // key is held or taken and so goes no further now.
    bool folge(const ScannerLineDetector::Decision& entscheidung, QObject* ziel,
               const QKeyEvent* taste);
    void halte(QObject* ziel, const QKeyEvent& taste);
    void gibZurueck();
    void stelleUhr();

    Zeile m_zeile;
    ScannerLineDetector m_erkennung;
    std::deque<Gehalten> m_gehalten;
    // Keys whose press a scanner's line took: their release is the line's as well.
    std::multiset<int> m_genommen;
    QTimer m_uhr;
    // Keys fed so far, so that the timer does not give back keys whose followers were only late
    // in being handled.
    unsigned m_gefuettert = 0;
    bool m_gibtZurueck = false;
};

} // namespace jurix
