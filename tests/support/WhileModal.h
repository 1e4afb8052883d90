#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace jurix::test {

// Runs `act` on the modal dialog of type T as soon as `show` has it on screen. A dialog that
// `act` leaves open is closed with code 999, so a fault never hangs the test run.
template <typename T>
void whileModal(const std::function<void()>& show, const std::function<void(T&)>& act) {
    bool seen = false;
    int attempts = 0;
    QTimer poll;
    poll.setInterval(5);
    // Polled, because a dialog may let pending events run before it goes modal.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (++attempts > 2000) { // ten seconds, also on a busy machine
                poll.stop();
                ADD_FAILURE() << "no dialog shown";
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

} // namespace jurix::test
