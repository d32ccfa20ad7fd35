// Grid rules of the map canvas: which 20-pixel cell, which grid line and which wall or door
// position lies under the pointer. Pure functions, computed arithmetically; GridScan.h holds
// the column-by-column scans they must equal for every coordinate.
//
// Extents are the canvas's sizes in pixels (outer size for tiles, inner size for walls and
// doors); a band exists for every index i = 0, 1, ... while i <= extent / 20, a fraction.
// Coordinates may be anything a float holds: far off the canvas, fractional, even NaN.
#pragma once
#include <optional>

namespace bv {

inline constexpr int kCellSize = 20;

// Left (or top) pixel 20i of the cell whose band 20i - 1 < coord < 20i + 19 holds coord.
// The last pixel of each cell, 20i + 19, is where a new map draws its grid line, and so it
// matches no cell; neither does anything before cell 0 or past the last one.
std::optional<int> cellBand(float coord, double outerExtent);

// Whether a stamp or an erase goes ahead at the cell found by cellBand (0 where none matched).
// An unmatched coordinate still lands in column or row 0 while it is at most `limit`.
inline constexpr double kPlacementLimit = 40;  // stamping, and erasing with a click
inline constexpr double kDragEraseLimit = 20;  // erasing during a drag
bool placementGuard(float x, float y, int snapX, int snapY, double limit);

// Index k of the grid line whose band 20k - 3 < coord < 20k + 3 holds coord. Line 0 is the
// canvas's left or top edge.
std::optional<int> lineBand(float coord, double innerExtent);

// True when x lies in the middle of some column (offsets 4 to 16) or y in the middle of some
// row: the pointer is away from every grid intersection and a segment may be placed.
bool offCorner(float x, float y, double innerW, double innerH);

// Doors and secret doors share one size and one position rule.
enum class SegmentShape { Wall, Door };

// A wall or door segment: its top-left corner on the canvas (may be negative on line 0, where
// the canvas clips it) and its size.
struct SegmentHit {
    bool vertical = false;
    int x = 0, y = 0;
    int width = 0, height = 0;
    friend bool operator==(const SegmentHit&, const SegmentHit&) = default;
};

// The vertical pass. Being near a vertical line at all counts as placed, even where no cell
// along the line matched and nothing is drawn: that still keeps the horizontal pass from running.
struct VerticalPass {
    bool placedVertical = false;
    std::optional<SegmentHit> segment;
    friend bool operator==(const VerticalPass&, const VerticalPass&) = default;
};
VerticalPass verticalPass(SegmentShape shape, float x, float y, double innerW, double innerH);

// The horizontal pass, on its own (the caller decides whether it runs).
std::optional<SegmentHit> horizontalPass(SegmentShape shape, float x, float y, double innerW, double innerH);

// The vertical pass, then the horizontal one unless the vertical pass placed.
std::optional<SegmentHit> linePasses(SegmentShape shape, float x, float y, double innerW, double innerH);

// The segment a wall or door click draws at (x, y): nothing near an intersection, else the passes.
std::optional<SegmentHit> findSegment(SegmentShape shape, float x, float y, double innerW, double innerH);

// Drawn size of a segment: walls 4 x 22, doors 6 x 16, turned for the horizontal form.
SegmentHit segmentAt(SegmentShape shape, bool vertical, int x, int y);

}  // namespace bv
