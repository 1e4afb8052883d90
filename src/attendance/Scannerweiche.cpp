#include "Scannerweiche.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace jurix {
namespace {

bool istUmschalter(int taste) {
    switch (taste) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// A key that types a character, as a scanner's keys do: with Shift or AltGr, but not with Ctrl
// or Alt alone (Ctrl and Alt together are AltGr where the system says so).
bool tipptZeichen(const QKeyEvent& taste) {
    const QString text = taste.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) {
        return false;
    }
    const Qt::KeyboardModifiers tasten = taste.modifiers();
    const bool strg = tasten.testFlag(Qt::ControlModifier);
    const bool alt = tasten.testFlag(Qt::AltModifier);
    return strg == alt && !tasten.testFlag(Qt::MetaModifier);
}

bool beendetZeile(const QKeyEvent& taste) {
    const int k = taste.key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab) &&
           !taste.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

Scannerweiche::Scannerweiche(Zeile zeile, QObject* parent)
    : QObject(parent), m_zeile(std::move(zeile)) {
    m_uhr.setSingleShot(true);
    connect(&m_uhr, &QTimer::timeout, this, [this] { zeitAbgelaufen(); });
    QCoreApplication::instance()->installEventFilter(this);
}

Scannerweiche::~Scannerweiche() {
    QCoreApplication::instance()->removeEventFilter(this);
    gibZurueck();
}

bool Scannerweiche::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Keys reach a window first, which hands them to its focused control: taken there, no
    // control sees them, and each key is seen once.
    if (m_gibtZurueck || !objekt->isWindowType()) {
        return false;
    }
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        return tastendruck(objekt, *static_cast<QKeyEvent*>(ereignis));
    case QEvent::KeyRelease:
        return loslassen(objekt, *static_cast<QKeyEvent*>(ereignis));
    default:
        return false;
    }
}

bool Scannerweiche::tastendruck(QObject* ziel, QKeyEvent& taste) {
    if (istUmschalter(taste.key())) {
        // Not part of what is typed; while keys are held it keeps its place among them.
        if (!m_gehalten.empty()) {
            halte(ziel, taste);
            return true;
        }
        return false;
    }
    ++m_gefuettert;
    const std::uint64_t zeit = taste.timestamp();
    if (beendetZeile(taste)) {
        return folge(m_erkennung.lineEnd(zeit), ziel, &taste);
    }
    if (tipptZeichen(taste)) {
        return folge(m_erkennung.character(taste.text().toStdU16String(), zeit), ziel, &taste);
    }
    return folge(m_erkennung.otherKey(zeit), ziel, &taste);
}

bool Scannerweiche::loslassen(QObject* ziel, QKeyEvent& taste) {
    if (!m_gehalten.empty()) {
        halte(ziel, taste);
        return true;
    }
    if (const auto genommen = m_genommen.find(taste.key()); genommen != m_genommen.end()) {
        m_genommen.erase(genommen);
        return true;
    }
    return false;
}

bool Scannerweiche::folge(const ScannerLineDetector::Decision& entscheidung, QObject* ziel,
                          const QKeyEvent* taste) {
    using Fate = ScannerLineDetector::Fate;
    if (entscheidung.giveBack) {
        gibZurueck();
    }
    bool behalten = false;
    if (taste != nullptr) {
        switch (entscheidung.fate) {
        case Fate::Pass:
            break;
        case Fate::Hold:
            halte(ziel, *taste);
            behalten = true;
            break;
        case Fate::Take:
            m_genommen.insert(taste->key());
            behalten = true;
            break;
        }
    }
    if (entscheidung.fate == Fate::Take) {
        // The keys held were the line's beginning; their releases still to come are its too.
        for (const Gehalten& gehalten : m_gehalten) {
            if (gehalten.taste->type() == QEvent::KeyPress) {
                m_genommen.insert(gehalten.taste->key());
            } else if (const auto frei = m_genommen.find(gehalten.taste->key());
                       frei != m_genommen.end()) {
                m_genommen.erase(frei);
            }
        }
        m_gehalten.clear();
    }
    stelleUhr();
    if (entscheidung.line) {
        m_zeile(QString::fromStdU16String(*entscheidung.line));
    }
    return behalten;
}

void Scannerweiche::halte(QObject* ziel, const QKeyEvent& taste) {
    m_gehalten.push_back({ziel, std::unique_ptr<QKeyEvent>(taste.clone())});
}

void Scannerweiche::gibZurueck() {
    std::deque<Gehalten> gehalten = std::exchange(m_gehalten, {});
    m_gibtZurueck = true;
    for (const Gehalten& taste : gehalten) {
        if (taste.ziel) {
            QCoreApplication::sendEvent(taste.ziel, taste.taste.get());
        }
    }
    m_gibtZurueck = false;
}

void Scannerweiche::stelleUhr() {
    if (const std::optional<std::uint64_t> warten = m_erkennung.waitTime()) {
        m_uhr.start(static_cast<int>(*warten));
    } else {
        m_uhr.stop();
    }
}

void Scannerweiche::zeitAbgelaufen() {
    // A busy program may not yet have handled keys pressed in time: those come first, and then
    // the wait begins anew.
    const unsigned vorher = m_gefuettert;
    QCoreApplication::processEvents();
    if (m_gefuettert != vorher || !m_erkennung.waitTime()) {
        return;
    }
    folge(m_erkennung.timeUp(), nullptr, nullptr);
}

} // namespace jurix
