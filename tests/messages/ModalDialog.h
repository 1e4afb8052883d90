#pragma once

#include "messages/THinweis.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace jurix::test {

// Runs `act` on the message dialog as soon as `show` has it on screen modally. A dialog that
// `act` leaves open is closed with code 999, so a fault never hangs the test run.
inline void whileShown(const std::function<void()>& show,
                       const std::function<void(THinweis&)>& act) {
    bool seen = false;
    int attempts = 0;
    QTimer poll;
    poll.setInterval(5);
    // Polled, because the dialog lets pending events run before it goes modal.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<THinweis*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (++attempts > 400) {
                poll.stop();
                ADD_FAILURE() << "no message dialog shown";
            }
            return;
        }
        poll.stop();
        seen = true;
        act(*dialog);
        if (dialog->isVisible()) {
            dialog->done(999);
        }
    });
    poll.start();
    show();
    poll.stop();
    EXPECT_TRUE(seen);
}

// A key as the user presses it: it reaches the focused control first.
inline void press(THinweis& dialog, Qt::Key key) {
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key);
}

} // namespace jurix::test
