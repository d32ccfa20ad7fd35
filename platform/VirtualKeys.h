// The window system's virtual key codes for the keys the program reacts to.
#pragma once
class QKeyEvent;

namespace bv {

enum VirtualKey {
    VK_ESCAPE = 27,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_F1 = 112, VK_F11 = 122, VK_F12 = 123,
};

// The virtual key code of a key event (letters and digits give their upper-case ASCII code),
// 0 for a key without one.
int virtualKeyCode(const QKeyEvent* e);

}  // namespace bv
