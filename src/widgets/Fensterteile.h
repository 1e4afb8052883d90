#pragma once

#include <QString>

#include <span>
#include <string>
#include <string_view>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The small pieces every window of the program builds its controls from.
namespace jurix {

// A German text as the source writes it, in UTF-8.
QString text(const char* utf8);
// Wide text as Qt holds it.
QString qs(std::u16string_view text);
// The folder of a file named as the file system has it.
QString ordnerVon(const std::string& pfad);
// The path of a chosen file as the file system has it.
std::string dateiPfad(const QString& datei);

// A table of the given column captions without a row header.
QTableWidget* tabelleMit(QWidget* eltern, const char* name, std::span<const char* const> spalten);
// A button that Enter in a table or an input line does not press.
QPushButton* knopf(QWidget* eltern, const char* name, const char* beschriftung);
// A cell the user reads but does not edit; a number stands at the right, under its digits.
QTableWidgetItem* zelle(const QString& inhalt, bool zahl = false);

} // namespace jurix
