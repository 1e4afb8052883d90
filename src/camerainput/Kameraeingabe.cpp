/*
 * Lets the user choose the scanner or a camera, and keeps the choice in the settings. While a
 * camera runs, its CameraReading is wired to the widget: codes go out as codeGelesen, each read
 * frame moves the outline in Kamerabild, and a fault closes the camera and shows a sentence.
 * Frames for the live picture arrive on the sink's thread. The newest one is kept under a mutex,
 * and at most one drawing call is queued at a time. Every start first ends the running camera
 * through beendeKamera, which the destructor also calls.
 */
#include "camerainput/Kameraeingabe.h"

#include "Kamerabild.h"

#include "camera/qt/VideoFrames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>
#include <QVideoSink>

namespace jurix {
namespace {

const char* const TextEingabe = "&Eingabe:";
const char* const TextScanner = "Scanner";
const char* const TextKamera = "Kamera %1";

// Where the choice is kept from one start of the program to the next.
const char* const SchluesselKamera = "Anwesenheit/Kamera";

// Each call builds its own settings object over the same INI file in the user's scope.
QSettings einstellungen() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Jurix-QR"),
                     QStringLiteral("Jurix-QR"));
}

QPolygonF eckenVon(const FoundCode& code) {
    QPolygonF ecken;
    // The corners are copied in the order the reader gives them; drawPolygon closes the shape back
    // to the first corner.
    for (const CodeCorner& ecke : code.corners) {
        ecken << QPointF(ecke.x, ecke.y);
    }
    return ecken;
}

} // namespace

Kameraeingabe::Kameraeingabe(CameraProvider& kameras, QWidget* parent, SinkReader::Clock uhr)
    : QWidget(parent), m_kameras(kameras), m_uhr(std::move(uhr)) {
    setObjectName(QStringLiteral("Kameraeingabe"));
    m_wahl = new QComboBox(this);
    m_wahl->setObjectName(QStringLiteral("Eingabewahl"));
    m_bild = new Kamerabild(this);
    m_bild->hide();
    m_hinweis = new QLabel(this);
    m_hinweis->setObjectName(QStringLiteral("Kamerahinweis"));
    m_hinweis->setWordWrap(true);
    m_hinweis->hide();

    auto* wahlZeile = new QHBoxLayout;
    auto* beschriftung = new QLabel(QString::fromUtf8(TextEingabe), this);
    beschriftung->setBuddy(m_wahl);
    wahlZeile->addWidget(beschriftung);
    wahlZeile->addWidget(m_wahl, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(wahlZeile);
    spalte->addWidget(m_bild, 1);
    spalte->addWidget(m_hinweis);

    // Filled before the remembered choice is applied, because waehleKamera looks the id up among
    // these entries.
    fuelleWahl();
    // `activated` also comes for the entry already chosen: choosing a failed camera again
    // tries it again.
    connect(m_wahl, &QComboBox::activated, this, [this](int eintrag) { EingabeChange(eintrag); });

    const QByteArray gemerkt =
        einstellungen().value(QString::fromUtf8(SchluesselKamera)).toByteArray();
    // With nothing remembered, the first entry, the scanner, stays chosen and no camera is opened.
    if (!gemerkt.isEmpty()) {
        waehleKamera(gemerkt);
    }
}

Kameraeingabe::~Kameraeingabe() {
    // Runs the same shutdown as a change of input, so the reading is released before the members
    // are destroyed.
    beendeKamera();
}

void Kameraeingabe::fuelleWahl() {
    m_liste = m_kameras.cameras();
    // The list is read when the widget is built; a camera plugged in later shows up only once the
    // list is filled again.
    m_wahl->clear();
    // The scanner entry carries an empty id, which waehleKamera takes to mean the scanner.
    m_wahl->addItem(QString::fromUtf8(TextScanner), QByteArray());
    for (const CameraInfo& kamera : m_liste) {
        m_wahl->addItem(QString::fromUtf8(TextKamera).arg(kamera.name), kamera.id);
    }
}

void Kameraeingabe::EingabeChange(int eintrag) {
    waehleKamera(m_wahl->itemData(eintrag).toByteArray());
}

void Kameraeingabe::waehleKamera(const QByteArray& kamera) {
    // Ends any running camera first, even when the same camera is chosen again, so that camera
    // gets a fresh start.
    beendeKamera();
    m_kamera = kamera;
    // A camera not plugged in at the moment stays the choice for when it is back.
    einstellungen().setValue(QString::fromUtf8(SchluesselKamera), kamera);
    const int eintrag = m_wahl->findData(kamera);
    // An id that is no longer in the list (findData gives -1) shows the scanner entry, while
    // m_kamera and the setting keep the camera.
    m_wahl->setCurrentIndex(std::max(eintrag, 0));
    if (kamera.isEmpty()) {
        zeigeHinweis({});
        return;
    }
    // A remembered camera that is not in the list gets the missing-camera sentence and is not
    // opened.
    if (eintrag < 0) {
        zeigeHinweis(cameraFaultText(CameraFault::Missing));
        return;
    }
    starteKamera();
}

void Kameraeingabe::starteKamera() {
    std::unique_ptr<CameraSource> quelle = m_kameras.open(m_kamera);
    if (!quelle) {
        zeigeHinweis(cameraFaultText(CameraFault::Missing));
        return;
    }
    // The clock given to the widget goes to every reading it creates.
    m_lesen = std::make_unique<CameraReading>(std::move(quelle), m_uhr);
    connect(m_lesen.get(), &CameraReading::codeRead, this, &Kameraeingabe::codeGelesen);
    connect(m_lesen.get(), &CameraReading::frameRead, this, &Kameraeingabe::zeigeGefunden);
    connect(m_lesen.get(), &CameraReading::faulted, this, [this](CameraFault fehler) {
        const QString satz = cameraFaultText(fehler);
        // Handed over as a call of its own: the camera that reports is closed by it.
        QMetaObject::invokeMethod(
            this,
            [this, satz] {
                beendeKamera();
                zeigeHinweis(satz);
            },
            Qt::QueuedConnection);
    });
    // The sink may hand frames over in the media backend's thread.
    connect(
        m_lesen->source().sink(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            {
                // The sink may call this on another thread, so the frame is swapped in under the
                // mutex that zeigeVorschau and beendeKamera also take.
                const QMutexLocker sperre(&m_bildSperre);
                m_neuestesBild = frame;
            }
            // Only the frame that finds the flag clear queues a drawing. Later frames just replace
            // m_neuestesBild until zeigeVorschau clears the flag, so the picture shows the newest
            // frame and no backlog builds up.
            if (!m_vorschauUnterwegs.exchange(true)) {
                QMetaObject::invokeMethod(
                    this, [this] { zeigeVorschau(); }, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    // Clears the last sentence, picture and outline, so nothing from an earlier camera shows
    // before the first frame.
    zeigeHinweis({});
    m_bild->zeigeBild({});
    m_bild->zeigeRahmen({}, {});
    m_bild->show();
    // Started only after every connection is in place, so the first frames and faults reach the
    // widget.
    m_lesen->start();
}

void Kameraeingabe::beendeKamera() {
    // Destroying the reading ends its signals into this widget; the kept frame is then dropped, so
    // no later drawing finds it.
    m_lesen.reset();
    m_bild->hide();
    const QMutexLocker sperre(&m_bildSperre);
    m_neuestesBild = {};
}

void Kameraeingabe::zeigeVorschau() {
    QVideoFrame frame;
    {
        const QMutexLocker sperre(&m_bildSperre);
        frame = m_neuestesBild;
    }
    // The flag is cleared after the frame is taken, so any frame arriving from now on queues a new
    // drawing.
    m_vorschauUnterwegs = false;
    // A drawing queued before the camera ended finds m_lesen empty or the frame invalid, and draws
    // nothing.
    if (m_lesen && frame.isValid()) {
        m_bild->zeigeBild(previewOfFrame(frame, m_bild->size()));
    }
}

void Kameraeingabe::zeigeGefunden(const FrameCodes& ergebnis) {
    // Only the first code found is outlined; a frame without codes takes the outline away.
    m_bild->zeigeRahmen(ergebnis.codes.empty() ? QPolygonF() : eckenVon(ergebnis.codes.front()),
                        ergebnis.frameSize);
}

void Kameraeingabe::zeigeHinweis(const QString& satz) {
    // Nothing changes and no signal goes out when the same sentence is already showing, or when an
    // empty one is already hidden.
    if (satz == m_hinweis->text() && m_hinweis->isVisible() == !satz.isEmpty()) {
        return;
    }
    m_hinweis->setText(satz);
    m_hinweis->setVisible(!satz.isEmpty());
    emit hinweisGeaendert(satz);
}

QString Kameraeingabe::hinweis() const {
    return m_hinweis->text();
}

} // namespace jurix
