// The keys of the map canvas while it has the focus: Esc disarms the text tool, the arrows turn
// and mirror the selected tile, F11 opens a map and Ctrl+M cycles the editing mode.
#pragma once
#include <functional>

namespace bv {

struct CanvasKeyActions {
    std::function<void()> disarmText;    // Esc
    std::function<void()> rotateRight;   // Right arrow
    std::function<void()> rotateLeft;    // Left arrow
    std::function<void()> flipHorizontal;  // Down arrow
    std::function<void()> flipVertical;  // Up arrow
    std::function<void()> open;          // F11
    std::function<void()> cycleMode;     // Ctrl+M
};

void Canvas_KeyDown(const CanvasKeyActions& actions, int keyCode, int shift);

}  // namespace bv
