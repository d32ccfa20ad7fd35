#include "canvas/Grid.h"

namespace bv {

namespace {

// The one index i with 0 <= i <= extent / 20 and lo + 20i < c < hi + 20i, if there is one.
// Every band is at most a cell wide (hi - lo <= 20), so at most one index matches.
// Works in double throughout: a drag reports coordinates far off the canvas, which must
// neither overflow nor wrap, and a fractional coordinate is compared just as the scan does.
std::optional<int> bandIndex(float coord, double extent, int lo, int hi) {
    const double c = coord;
    // Rejects NaN, and anything past the last band before it is turned into an index.
    if (!(c > lo) || !(c < extent + hi + kCellSize)) return std::nullopt;
    // The last i with lo + 20i < c. Exact: c - lo is, and a float's worth of digits divided
    // by 20 rounds to a whole number only where it is one. The quotient is positive and, for
    // a canvas-sized extent, small, so truncating it is its floor.
    const double quotient = (c - lo) / kCellSize;
    auto i = static_cast<long long>(quotient);
    if (i == quotient) --i;
    if (!(c < hi + kCellSize * i)) return std::nullopt;  // between two bands
    if (!(i <= extent / kCellSize)) return std::nullopt;
    return static_cast<int>(i);
}

// Offsets of a segment's corner from 20k (across the line) and from 20j (along it).
int acrossLine(SegmentShape shape) { return shape == SegmentShape::Wall ? -2 : -3; }
int alongLine(SegmentShape shape) { return shape == SegmentShape::Wall ? -1 : 2; }

// Band limits relative to 20i: a cell, a cell's middle (away from its corners), a grid line.
constexpr int kCellLo = -1, kCellHi = 19;
constexpr int kMiddleLo = 3, kMiddleHi = 17;
constexpr int kLineLo = -3, kLineHi = 3;

std::optional<int> cellIndex(float coord, double extent) {
    return bandIndex(coord, extent, kCellLo, kCellHi);
}

// The segment across grid line `line`, at the cell under `along`; a corner of 0 stands for
// "no cell matched" (no segment ever lands at 0).
std::optional<SegmentHit> segmentOnLine(SegmentShape shape, bool vertical, int line, float along, double alongExtent) {
    const int snapAcross = kCellSize * line + acrossLine(shape);
    const auto cell = cellIndex(along, alongExtent);
    const int snapAlong = cell ? kCellSize * *cell + alongLine(shape) : 0;
    if (snapAcross == 0 || snapAlong == 0) return std::nullopt;
    return vertical ? segmentAt(shape, true, snapAcross, snapAlong) : segmentAt(shape, false, snapAlong, snapAcross);
}

}  // namespace

std::optional<int> cellBand(float coord, double outerExtent) {
    if (auto i = cellIndex(coord, outerExtent)) return kCellSize * *i;
    return std::nullopt;
}

bool placementGuard(float x, float y, int snapX, int snapY, double limit) {
    return (x <= limit || snapX != 0) && (y <= limit || snapY != 0);
}

std::optional<int> lineBand(float coord, double innerExtent) {
    return bandIndex(coord, innerExtent, kLineLo, kLineHi);
}

bool offCorner(float x, float y, double innerW, double innerH) {
    // The test runs over column-row pairs: with no columns or no rows there is no pair.
    if (!(0 <= innerW / kCellSize) || !(0 <= innerH / kCellSize)) return false;
    return bandIndex(x, innerW, kMiddleLo, kMiddleHi) || bandIndex(y, innerH, kMiddleLo, kMiddleHi);
}

SegmentHit segmentAt(SegmentShape shape, bool vertical, int x, int y) {
    const int thick = shape == SegmentShape::Wall ? 4 : 6;
    const int length = shape == SegmentShape::Wall ? 22 : 16;
    return vertical ? SegmentHit{true, x, y, thick, length} : SegmentHit{false, x, y, length, thick};
}

VerticalPass verticalPass(SegmentShape shape, float x, float y, double innerW, double innerH) {
    auto line = lineBand(x, innerW);
    if (!line) return {};
    return {true, segmentOnLine(shape, true, *line, y, innerH)};
}

std::optional<SegmentHit> horizontalPass(SegmentShape shape, float x, float y, double innerW, double innerH) {
    auto line = lineBand(y, innerH);
    if (!line) return std::nullopt;
    return segmentOnLine(shape, false, *line, x, innerW);
}

std::optional<SegmentHit> linePasses(SegmentShape shape, float x, float y, double innerW, double innerH) {
    auto vertical = verticalPass(shape, x, y, innerW, innerH);
    if (vertical.placedVertical) return vertical.segment;
    return horizontalPass(shape, x, y, innerW, innerH);
}

std::optional<SegmentHit> findSegment(SegmentShape shape, float x, float y, double innerW, double innerH) {
    if (!offCorner(x, y, innerW, innerH)) return std::nullopt;
    return linePasses(shape, x, y, innerW, innerH);
}

}  // namespace bv
