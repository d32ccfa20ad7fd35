// Double-clicks as the window system delivers them, through Qt's own double-click detection:
// QTest::mouseDClick on a window sends press, release, press, release, and Qt turns the second
// press into a double-click event. Here the button can also stay down after the second press.
#pragma once
#include <QTest>
#include <QWindow>

namespace bvtest {

// A click, then a second press of the same button at the same place in time for a double-click;
// the button stays down.
inline void clickThenPressAgain(QWindow* window, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(window, button, {}, at);
    // QTest spaces each release from the next press by the double-click time: take that back.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(window, button, {}, at);
}

}  // namespace bvtest
