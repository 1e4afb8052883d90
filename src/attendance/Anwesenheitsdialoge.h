#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace jurix {

// The file choices of the window "Anwesenheit" and what it says of a saved report, behind an
// interface so that the tests answer them as a user would. Nothing chosen: none.
class Anwesenheitsdialoge {
public:
    virtual ~Anwesenheitsdialoge() = default;
    // The meet's DSV or Lenex file, whose sessions the window reads.
    virtual std::optional<QString> meldedateiOeffnen(QWidget* eltern, const QString& ordner) = 0;
    // Where a report goes; a name ending in ".pdf" makes a PDF file, any other a CSV file.
    virtual std::optional<QString> berichtSpeichern(QWidget* eltern, const QString& vorschlag) = 0;
    // Tells the user which file the report went to.
    virtual void berichtGespeichert(QWidget* eltern, const QString& datei) = 0;
};

// The system's file dialogs.
class QtAnwesenheitsdialoge final : public Anwesenheitsdialoge {
public:
    std::optional<QString> meldedateiOeffnen(QWidget* eltern, const QString& ordner) override;
    std::optional<QString> berichtSpeichern(QWidget* eltern, const QString& vorschlag) override;
    void berichtGespeichert(QWidget* eltern, const QString& datei) override;
};

} // namespace jurix
