#pragma once

#include <QString>
#include <QWidget>

#include <string>

// What the main window's source files (Unit1*.cpp) share.
namespace jurix {

// Captions the buttons get when made and again after the scaling.
inline constexpr char16_t SchalterDateiText[] = u"csv-Datei\neinlesen";
inline constexpr char16_t SchalterSpeichernText[] = u"csv-Datei\nspeichern";
inline constexpr char16_t SchalterSortierenText[] = u"Liste\nsortieren";

// Stops the window's redrawing for a long change of the table and repaints it once at the end.
class ZeichnenAus {
public:
    explicit ZeichnenAus(QWidget& fenster) : m_fenster(fenster) {
        m_fenster.setUpdatesEnabled(false);
    }
    ~ZeichnenAus() {
        m_fenster.setUpdatesEnabled(true);
        m_fenster.update();
    }
    ZeichnenAus(const ZeichnenAus&) = delete;
    ZeichnenAus& operator=(const ZeichnenAus&) = delete;

private:
    QWidget& m_fenster;
};

} // namespace jurix
