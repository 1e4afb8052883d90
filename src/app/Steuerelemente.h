#pragma once

#include "widgets/Fensterteile.h"

#include <QIcon>
#include <QString>

#include <string_view>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

// The small makers of the main window's controls, as its design has them.
namespace jurix {

// The window's font size in points before the scaling.
inline constexpr int EntwurfSchriftPunkte = 8;
// The grid's rows as designed, before the scaling.
inline constexpr int EntwurfZeilenhoehe = 16;

// Arial at the design's size, where it is installed, else its metric twin.
QFont entwurfsSchrift(bool fett);

// Labels lie under the controls they overlap and never take their clicks.
QLabel* beschriftung(QWidget* eltern, const char* name, std::u16string_view text);

// A button with an optional picture, which never takes the Return key of the window.
QPushButton* schalter(QWidget* eltern, const char* name, std::u16string_view text,
                      const QIcon& bild = {});

} // namespace jurix
