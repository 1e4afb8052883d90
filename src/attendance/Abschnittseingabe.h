#pragma once

#include "judgefiles/MeetSession.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QSpinBox;

namespace jurix {

// A session added by hand: number, date, start time and name. It opens with the proposal
// filled in, so that Enter alone takes it.
class TAbschnittseingabe final : public QDialog {
    Q_OBJECT

public:
    TAbschnittseingabe(const MeetSession& vorschlag, QWidget* parent = nullptr);

    MeetSession abschnitt() const;

    void accept() override;

private:
    QSpinBox* m_nummer = nullptr;
    QLineEdit* m_datum = nullptr;
    QLineEdit* m_beginn = nullptr;
    QLineEdit* m_name = nullptr;
};

// Whether a text is a date "TT.MM.JJJJ" or a time "HH:MM" as the sessions keep them; empty
// passes, since a session may lack either.
bool istDatum(const std::u16string& text);
bool istUhrzeit(const std::u16string& text);

} // namespace jurix
