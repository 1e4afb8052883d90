#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace jurix {

// The file choices of the window "Kampfrichtergestellung", behind an interface so that the tests
// answer them as a user would.
class Gestellungsdialoge {
public:
    virtual ~Gestellungsdialoge() = default;
    // The meet's entry files: one Lenex file, or the clubs' DSV lists with the definitions;
    // empty when none was chosen.
    virtual QStringList meldedateienOeffnen(QWidget* eltern, const QString& ordner) = 0;
    // Where the report goes, `vorschlag` proposed; a name ending in ".pdf" makes a PDF file, any
    // other a CSV file. Nothing chosen: none.
    virtual std::optional<QString> berichtSpeichern(QWidget* eltern, const QString& vorschlag) = 0;
};

// The system's file dialogs.
class QtGestellungsdialoge final : public Gestellungsdialoge {
public:
    QStringList meldedateienOeffnen(QWidget* eltern, const QString& ordner) override;
    std::optional<QString> berichtSpeichern(QWidget* eltern, const QString& vorschlag) override;
};

} // namespace jurix
