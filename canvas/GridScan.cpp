#include "canvas/GridScan.h"
#include <cstdint>

namespace bv::scan {

// The snapped corners are 16-bit, 0 until a band matches, as in the editor's first form.
using Snap = std::int16_t;

std::optional<int> cellBand(float coord, double outerExtent) {
    std::optional<int> snap;
    for (int i = 0; i <= outerExtent / 20; ++i) {
        // Every column is tested; the last match would win.
        if (coord > 20 * i - 1 && coord < 20 * (i + 1) - 1) snap = 20 * i;
    }
    return snap;
}

bool offCorner(float x, float y, double innerW, double innerH) {
    bool off = false;
    for (int i = 0; i <= innerW / 20; ++i) {
        for (int j = 0; j <= innerH / 20; ++j) {
            if ((x > 20 * i + 3 && x < 20 * (i + 1) - 3) || (y > 20 * j + 3 && y < 20 * (j + 1) - 3)) off = true;
        }
    }
    return off;
}

namespace {

// One pass: every grid line across one axis and, for the line the pointer is near, every cell
// along it. Both passes read alike but for the axes.
struct Pass {
    bool lineMatched = false;
    std::optional<SegmentHit> segment;
};

Pass pass(SegmentShape shape, bool vertical, float across, float along, double acrossExtent, double alongExtent) {
    const bool wall = shape == SegmentShape::Wall;
    Pass result;
    Snap snapAcross = 0, snapAlong = 0;
    for (int k = 0; k <= acrossExtent / 20; ++k) {
        if (across > 20 * k - 3 && across < 20 * k + 3) {
            snapAcross = static_cast<Snap>(wall ? 20 * k - 2 : 20 * k - 3);
            for (int j = 0; j <= alongExtent / 20; ++j) {
                if (along > 20 * j - 1 && along < 20 * (j + 1) - 1) snapAlong = static_cast<Snap>(wall ? 20 * j - 1 : 20 * j + 2);
            }
            if (snapAcross != 0 && snapAlong != 0) {
                result.segment = vertical ? segmentAt(shape, true, snapAcross, snapAlong) : segmentAt(shape, false, snapAlong, snapAcross);
            }
            result.lineMatched = true;
        }
    }
    return result;
}

}  // namespace

VerticalPass verticalPass(SegmentShape shape, float x, float y, double innerW, double innerH) {
    auto result = pass(shape, true, x, y, innerW, innerH);
    return {result.lineMatched, result.segment};
}

std::optional<SegmentHit> horizontalPass(SegmentShape shape, float x, float y, double innerW, double innerH) {
    return pass(shape, false, y, x, innerH, innerW).segment;
}

std::optional<SegmentHit> linePasses(SegmentShape shape, float x, float y, double innerW, double innerH) {
    auto vertical = scan::verticalPass(shape, x, y, innerW, innerH);
    if (!vertical.placedVertical) return scan::horizontalPass(shape, x, y, innerW, innerH);
    return vertical.segment;
}

std::optional<SegmentHit> findSegment(SegmentShape shape, float x, float y, double innerW, double innerH) {
    if (!scan::offCorner(x, y, innerW, innerH)) return std::nullopt;
    return scan::linePasses(shape, x, y, innerW, innerH);
}

}  // namespace bv::scan
