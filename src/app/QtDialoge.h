#pragma once

#include "app/Dialoge.h"

#include <QFileDialog>

#include <memory>

namespace jurix {

// The dialogs of the desktop: the toolkit's file dialogs, its printer dialog and message box.
class QtDialoge final : public Dialoge {
public:
    std::optional<QString> csvOeffnen(QWidget* parent, const QString& ordner) override;
    std::optional<QString> csvSpeichern(QWidget* parent, const QString& vorschlag) override;
    std::optional<QString> pdfSpeichern(QWidget* parent) override;
    std::optional<QString> druckerEinrichten(QWidget* parent, const QString& drucker) override;
    void zeigeFehler(QWidget* parent, const QString& text) override;
};

// The dialogs as they are set up before each showing; apart so their settings can be checked.
std::unique_ptr<QFileDialog> csvOeffnenDialog(QWidget* parent, const QString& ordner = {});
std::unique_ptr<QFileDialog> csvSpeichernDialog(QWidget* parent, const QString& vorschlag = {});
std::unique_ptr<QFileDialog> pdfSpeichernDialog(QWidget* parent);

} // namespace jurix
