#pragma once

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <string_view>

// What the two windows of the duty plan share to build their controls.
namespace jurix::planfenster {

// Up and down in the search line choose among the candidates, as at the check-in.
class Pfeiltasten final : public QObject {
public:
    Pfeiltasten(QListWidget* liste, QObject* eltern) : QObject(eltern), m_liste(liste) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress || m_liste->count() == 0) {
            return QObject::eventFilter(objekt, ereignis);
        }
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste != Qt::Key_Up && taste != Qt::Key_Down) {
            return QObject::eventFilter(objekt, ereignis);
        }
        const int schritt = taste == Qt::Key_Up ? -1 : 1;
        m_liste->setCurrentRow(
            std::clamp(m_liste->currentRow() + schritt, 0, m_liste->count() - 1));
        return true;
    }

private:
    QListWidget* m_liste;
};

} // namespace jurix::planfenster
