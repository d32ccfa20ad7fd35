#include "CanvasKeys.h"
#include "platform/VirtualKeys.h"

namespace bv {

void Canvas_KeyDown(const CanvasKeyActions& a, int keyCode, int shift) {
    const bool ctrl = (shift & 2) != 0;
    // Only M looks at the modifiers, and only at Ctrl: Shift+Right still rotates.
    auto run = [](const std::function<void()>& f) {
        if (f) f();
    };
    if (keyCode == VK_ESCAPE) run(a.disarmText);
    if (keyCode == VK_RIGHT) run(a.rotateRight);
    if (keyCode == VK_LEFT) run(a.rotateLeft);
    if (keyCode == VK_DOWN) run(a.flipHorizontal);
    if (keyCode == VK_UP) run(a.flipVertical);
    if (keyCode == VK_F11) run(a.open);
    if (keyCode == 'M' && ctrl) run(a.cycleMode);
}

}  // namespace bv
