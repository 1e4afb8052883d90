#pragma once

#include "dutyplan/PositionTemplate.h"

#include <QDialog>

#include <string_view>

class QTableWidget;

namespace jurix {

// The dialog in which the organiser edits the template of positions: one line per position in
// the order they are filled, as the meet's announcement asks for them.
class TEinsatzplanVorlage final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::u16string_view Titel = u"Vorlage des Einsatzplans";

    TEinsatzplanVorlage(const PositionTemplate& vorlage, QWidget* parent = nullptr);

    // The template as edited, once "OK" found it sound.
    const PositionTemplate& vorlage() const { return m_vorlage; }

    void ZeileHinzufuegenClick();
    void ZeileEntfernenClick();
    void UeblicheVorlageClick();
    // Closes the dialog with the edited template, or says what is wrong and stays open.
    void OkClick();

private:
    void zeige(const PositionTemplate& vorlage);

    PositionTemplate m_vorlage;
    QTableWidget* m_tabelle = nullptr;
};

} // namespace jurix
