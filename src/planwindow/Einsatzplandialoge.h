#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace jurix {

// The file choices of the window "Einsatzplan", behind an interface so that the tests answer
// them as a user would.
class Einsatzplandialoge {
public:
    virtual ~Einsatzplandialoge() = default;
    // The meet's entry files, whose swimmers are not proposed; empty when none was chosen.
    virtual QStringList meldedateienOeffnen(QWidget* eltern, const QString& ordner) = 0;
    // Where the plan goes: a name ending in ".pdf" makes the printout, ".lef" or ".lxf" a Lenex
    // file, any other a CSV file. Nothing chosen: none.
    virtual std::optional<QString> planSpeichern(QWidget* eltern, const QString& vorschlag) = 0;
};

// The system's file dialogs.
class QtEinsatzplandialoge final : public Einsatzplandialoge {
public:
    QStringList meldedateienOeffnen(QWidget* eltern, const QString& ordner) override;
    std::optional<QString> planSpeichern(QWidget* eltern, const QString& vorschlag) override;
};

} // namespace jurix
