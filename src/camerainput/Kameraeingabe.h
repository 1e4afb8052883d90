#pragma once

#include "camera/qt/CameraReading.h"
#include "camera/qt/CameraSource.h"
#include "camera/qt/SinkReader.h"

#include <QByteArray>
#include <QMutex>
#include <QVideoFrame>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace jurix {

class Kamerabild;

// Where the codes at the check-in come from: the scanner (and the names typed), or one of the
// machine's cameras. With a camera chosen, its live picture shows beside the result, and each
// label held up is handed on once, as the line a scanner would have typed. When the camera
// cannot be read, a sentence says why; the scanner and the input line keep working.
class Kameraeingabe final : public QWidget {
    Q_OBJECT

public:
    // `kameras` lists and opens the cameras and must outlive the widget; `uhr` says when a
    // frame arrived.
    explicit Kameraeingabe(CameraProvider& kameras, QWidget* parent = nullptr,
                           SinkReader::Clock uhr = SinkReader::arrivalClock());
    ~Kameraeingabe() override;

    // The id of the chosen camera; empty for the scanner.
    QByteArray gewaehlteKamera() const { return m_kamera; }
    // Chooses a camera by its id, or the scanner with an empty id, and keeps the choice for
    // the next start.
    void waehleKamera(const QByteArray& kamera);
    // The sentence about the camera that is showing; empty while all is well.
    QString hinweis() const;

signals:
    // A label's code was read: the text as a scanner types it, the byte-order mark at its start
    // where the label has it. Hand it to the check-in as a scanned line.
    void codeGelesen(const QString& zeile);
    // The sentence about the camera changed; empty when the camera works again or is not used.
    void hinweisGeaendert(const QString& satz);

private:
    void EingabeChange(int eintrag);
    void fuelleWahl();
    void starteKamera();
    void beendeKamera();
    void zeigeHinweis(const QString& satz);
    void zeigeVorschau();
    void zeigeGefunden(const FrameCodes& ergebnis);

    CameraProvider& m_kameras;
    SinkReader::Clock m_uhr;
    std::vector<CameraInfo> m_liste;
    QByteArray m_kamera;
    std::unique_ptr<CameraReading> m_lesen;
    // The newest frame for the picture, and whether drawing it is already on its way: frames
    // that come faster than the window draws replace each other instead of queueing.
    QMutex m_bildSperre;
    QVideoFrame m_neuestesBild;
    std::atomic<bool> m_vorschauUnterwegs{false};

    QComboBox* m_wahl = nullptr;
    Kamerabild* m_bild = nullptr;
    QLabel* m_hinweis = nullptr;
};

} // namespace jurix
