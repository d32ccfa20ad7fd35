// Drives a modal window from inside its own event loop: `open` shows the window and waits until
// it is closed (as the menu handlers do), while `drive` works the window as the user would.
// A window that the driver leaves open is closed and the test fails, so a test never hangs.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace bvtest {

template <class W>
void whileModal(QWidget& owner, const std::function<void()>& open, const std::function<void(W&)>& drive) {
    bool ran = false;
    QTimer::singleShot(0, &owner, [&] {
        ran = true;
        W* window = owner.findChild<W*>();
        if (!window || !window->isVisible() || !window->isModal()) {
            ADD_FAILURE() << "no modal window was shown";
            return;
        }
        drive(*window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the modal window is still open";
            window->reject();
        }
    });
    open();
    if (!ran) {
        QCoreApplication::processEvents();
        ADD_FAILURE() << "the command returned without waiting for a modal window";
    }
    EXPECT_EQ(owner.findChild<W*>(), nullptr) << "the window outlived its closing";
}

// A key pressed where the keyboard focus is, as the user presses it.
inline void pressKey(QWidget& window, Qt::Key key) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
}

}  // namespace bvtest
