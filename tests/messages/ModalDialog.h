#pragma once

#include "messages/THinweis.h"

#include "WhileModal.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace jurix::test {

// Runs `act` on the message dialog as soon as `show` has it on screen modally.
inline void whileShown(const std::function<void()>& show,
                       const std::function<void(THinweis&)>& act) {
    whileModal<THinweis>(show, act);
}

// A key as the user presses it: it reaches the focused control first.
inline void press(THinweis& dialog, Qt::Key key) {
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key);
}

} // namespace jurix::test
