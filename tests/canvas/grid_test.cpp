// The grid rules: tables of cells, lines and segments, and the arithmetic forms held against the
// scans for every coordinate, on and well off the canvas.
#include "canvas/Grid.h"
#include "canvas/GridScan.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace bv {
void PrintTo(const SegmentHit& p, std::ostream* os) {
    *os << (p.vertical ? "vertical " : "horizontal ") << p.width << "x" << p.height << " at (" << p.x << ", "
        << p.y << ")";
}
}  // namespace bv

using namespace bv;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The designed canvas: outer 617 x 484, inner 613 x 480 (a 2-pixel border).
constexpr double kOuterW = 617, kOuterH = 484, kInnerW = 613, kInnerH = 480;

// Extents with every kind of last band: a fraction of a cell, an exact multiple, one pixel
// short of one, a single cell, none at all, no bands, and a fraction that is not exact in binary.
const std::vector<double> kExtents = {617, 613, 619, 620, 621, 484, 480, 40, 39.5, 20, 19, 1, 0, -1, 30.85 * 20};
// The same kinds for the inner sizes that walls and doors scan over.
const std::vector<double> kInnerExtents = {613, 619, 620, 480, 40, 39.5, 20, 19, 1, 0, -1, 30.85 * 20};

// Whole coordinates from lo to hi, each with fractional neighbours: halves, quarters and
// the nearest floats on either side, which sit right against every band edge.
std::vector<float> coordinates(int lo, int hi) {
    std::vector<float> out;
    for (int n = lo; n <= hi; ++n) {
        const float f = static_cast<float>(n);
        out.insert(out.end(), {f, f - 0.5f, f + 0.25f, std::nextafter(f, -kInf), std::nextafter(f, kInf)});
    }
    return out;
}

// Far outside any canvas, as a drag reports them, and values no pointer gives but a float may hold.
const std::vector<float> kFarCoordinates = {-5000, -32768, -32769, -65536, 32767, 32768, 40000, 65536, 1e9f, -1e9f,
                                            3e38f, -3e38f, kInf, -kInf, kNaN};

}  // namespace

// ---- cells and the placement guard ----

TEST(CellBand, FindsTheCellUnderThePointer) {
    struct Case { float coord; std::optional<int> cell; };
    const Case cases[] = {
        {0, 0}, {18, 0}, {19, std::nullopt}, {20, 20}, {38, 20}, {39, std::nullopt}, {40, 40}, {45, 40},
        {59, std::nullopt}, {79, std::nullopt}, {600, 600}, {618, 600},   // 617 / 20 = 30.85: column 30 is the last
        {619, std::nullopt}, {620, std::nullopt}, {5000, std::nullopt},   // beyond the last column
        {-0.5f, 0}, {-1, std::nullopt}, {-5, std::nullopt}, {-5000, std::nullopt}, {kNaN, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellBand(c.coord, kOuterW), c.cell) << "coord " << c.coord;
        EXPECT_EQ(scan::cellBand(c.coord, kOuterW), c.cell) << "coord " << c.coord;
    }
    EXPECT_EQ(cellBand(620, 620), 620);  // an exact multiple keeps its last column
    EXPECT_EQ(cellBand(5, 19), 0);
    EXPECT_EQ(cellBand(5, -1), std::nullopt);
}

TEST(PlacementGuard, LetsUnmatchedCoordinatesLandInTheFirstCellOnly) {
    // x with y in the middle of row 0; snapX as the cell bands of a 617-pixel canvas give it.
    struct Case { float x; bool click; bool dragErase; };
    const Case cases[] = {
        {19, true, true},   {20, true, true},   {38, true, true},   {39, true, false}, {40, true, true},
        {45, true, true},   {59, false, false}, {79, false, false}, {618, true, true}, {619, false, false},
        {700, false, false}, {-5, true, true},  {-5000, true, true},
    };
    for (const auto& c : cases) {
        const int snapX = cellBand(c.x, kOuterW).value_or(0);
        const int snapY = cellBand(10, kOuterH).value_or(0);
        EXPECT_EQ(placementGuard(c.x, 10, snapX, snapY, kPlacementLimit), c.click) << "x " << c.x;
        EXPECT_EQ(placementGuard(c.x, 10, snapX, snapY, kDragEraseLimit), c.dragErase) << "x " << c.x;
        // The same rule holds for rows.
        EXPECT_EQ(placementGuard(10, c.x, snapY, snapX, kPlacementLimit), c.click) << "y " << c.x;
        EXPECT_EQ(placementGuard(10, c.x, snapY, snapX, kDragEraseLimit), c.dragErase) << "y " << c.x;
    }
    EXPECT_FALSE(placementGuard(45, 59, 40, 0, kPlacementLimit));
    EXPECT_FALSE(placementGuard(59, 45, 0, 40, kPlacementLimit));
    EXPECT_TRUE(placementGuard(-3, -3, 0, 0, kDragEraseLimit));
}

// ---- grid lines and the corner test ----

TEST(LineBand, HoldsFivePixelsAroundEachLine) {
    struct Case { float coord; std::optional<int> line; };
    const Case cases[] = {
        {-3, std::nullopt}, {-2, 0}, {0, 0}, {2, 0}, {3, std::nullopt}, {17, std::nullopt}, {18, 1}, {22, 1},
        {23, std::nullopt}, {-2.5f, 0}, {2.9f, 0}, {598, 30}, {602, 30}, {612, std::nullopt},
        {617, std::nullopt},  // line 31 lies past 613 / 20 = 30.65
        {kNaN, std::nullopt}, {40000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(lineBand(c.coord, kInnerW), c.line) << "coord " << c.coord;
    EXPECT_EQ(lineBand(618, 620), 31);
}

TEST(OffCorner, HoldsInTheMiddleOfAColumnOrARow) {
    struct Case { float x, y; bool off; };
    const Case cases[] = {
        {24, 0, true},  {36, 0, true},   {23, 0, false}, {37, 0, false}, {0, 24, true},  {41, 41, false},
        {43, 43, false}, {50, 50, true}, {40, 50, true}, {50, 41, true}, {-10, 50, true}, {-10, -10, false},
        {604, 700, true}, {620, 700, false},  // column 30 is the last of a 613-pixel width
        {kNaN, 50, true}, {kNaN, kNaN, false},
    };
    for (const auto& c : cases) EXPECT_EQ(offCorner(c.x, c.y, kInnerW, kInnerH), c.off) << c.x << ", " << c.y;
    EXPECT_FALSE(offCorner(50, 50, kInnerW, -1));  // no rows: no pair to test
}

// ---- wall and door segments ----

TEST(FindSegment, PlacesWallsAndDoorsAlongTheLineUnderThePointer) {
    struct Case { SegmentShape shape; float x, y; std::optional<SegmentHit> segment; };
    const auto W = SegmentShape::Wall, D = SegmentShape::Door;
    const Case cases[] = {
        {W, 40, 50, SegmentHit{true, 38, 39, 4, 22}},
        {W, 50, 41, SegmentHit{false, 39, 38, 22, 4}},
        {W, 41, 41, std::nullopt}, {W, 43, 50, std::nullopt}, {W, 50, 50, std::nullopt},
        {D, 40, 50, SegmentHit{true, 37, 42, 6, 16}},
        {D, 50, 41, SegmentHit{false, 42, 37, 16, 6}},
        // Line 0 is the canvas edge: the segment starts left of or above the canvas.
        {W, 0, 50, SegmentHit{true, -2, 39, 4, 22}}, {W, 2, 50, SegmentHit{true, -2, 39, 4, 22}},
        {D, 1, 50, SegmentHit{true, -3, 42, 6, 16}}, {W, 50, 0, SegmentHit{false, 39, -2, 22, 4}},
        {D, 50, 2, SegmentHit{false, 42, -3, 16, 6}},
        // A drag off the left edge still finds line 0 for two pixels.
        {W, -2, 50, SegmentHit{true, -2, 39, 4, 22}}, {W, -3, 50, std::nullopt},
        // The last pixel row of a cell near a vertical line, and offsets 3 and 17.
        {W, 40, 59, std::nullopt}, {D, 40, 59, std::nullopt}, {W, 43, 44, std::nullopt},
        {W, 57, 50, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findSegment(c.shape, c.x, c.y, kInnerW, kInnerH), c.segment) << c.x << ", " << c.y;
        EXPECT_EQ(scan::findSegment(c.shape, c.x, c.y, kInnerW, kInnerH), c.segment) << c.x << ", " << c.y;
    }
    // With an inner width of 619 the line at 620 lies beyond the scan: x = 618 draws nothing.
    EXPECT_EQ(findSegment(W, 618, 50, 619, kInnerH), std::nullopt);
    EXPECT_EQ(findSegment(W, 618, 50, 620, kInnerH), (SegmentHit{true, 618, 39, 4, 22}));
}

TEST(FindSegment, ALineWithoutACellAlongItStillBlocksTheHorizontalPass) {
    // (40, 59): near vertical line 2, on the last pixel row of row 2, and near horizontal line 3.
    for (auto pass : {verticalPass, scan::verticalPass}) {
        EXPECT_EQ(pass(SegmentShape::Wall, 40, 59, kInnerW, kInnerH), (VerticalPass{true, std::nullopt}));
    }
    EXPECT_EQ(horizontalPass(SegmentShape::Wall, 40, 59, kInnerW, kInnerH), (SegmentHit{false, 39, 58, 22, 4}));
    EXPECT_EQ(linePasses(SegmentShape::Wall, 40, 59, kInnerW, kInnerH), std::nullopt);
    EXPECT_EQ(scan::linePasses(SegmentShape::Wall, 40, 59, kInnerW, kInnerH), std::nullopt);
}

// What a click draws by its offsets r = x mod 20 and s = y mod 20 within the canvas.
std::optional<SegmentHit> byClickOffsets(SegmentShape shape, int x, int y, double innerW, double innerH) {
    const int r = x % 20, s = y % 20;
    const auto nearLine = [](int offset) { return offset >= 18 || offset <= 2; };
    const auto mid = [](int offset) { return offset >= 4 && offset <= 16; };
    const bool wall = shape == SegmentShape::Wall;
    if (nearLine(r) && mid(s)) {
        const int k = (x + 2) / 20, j = y / 20;
        if (k > innerW / 20) return std::nullopt;
        return segmentAt(shape, true, wall ? 20 * k - 2 : 20 * k - 3, wall ? 20 * j - 1 : 20 * j + 2);
    }
    if (mid(r) && nearLine(s)) {
        const int k = (y + 2) / 20, j = x / 20;
        if (k > innerH / 20) return std::nullopt;
        return segmentAt(shape, false, wall ? 20 * j - 1 : 20 * j + 2, wall ? 20 * k - 2 : 20 * k - 3);
    }
    return std::nullopt;
}

TEST(FindSegment, FollowsTheClickOffsetTableOverTheWholeCanvas) {
    const struct { double w, h; } canvases[] = {{kInnerW, kInnerH}, {619, 499}, {620, 480}};
    for (const auto& canvas : canvases) {
        for (auto shape : {SegmentShape::Wall, SegmentShape::Door}) {
            for (int y = 0; y < canvas.h; ++y) {
                for (int x = 0; x < canvas.w; ++x) {
                    const auto expected = byClickOffsets(shape, x, y, canvas.w, canvas.h);
                    const auto got = findSegment(shape, float(x), float(y), canvas.w, canvas.h);
                    if (got != expected) {
                        ADD_FAILURE() << "(" << x << ", " << y << ") on " << canvas.w << "x" << canvas.h;
                        return;
                    }
                }
            }
        }
    }
}

// ---- arithmetic against the scans ----

namespace {

// The first (x, y) where two functions disagree, as a test failure.
template <typename A, typename B>
void expectSameEverywhere(const std::vector<float>& xs, const std::vector<float>& ys, A arithmetic, B scanned,
                          const char* what) {
    for (float y : ys) {
        for (float x : xs) {
            if (!(arithmetic(x, y) == scanned(x, y))) {
                ADD_FAILURE() << what << " differs from the scan at (" << x << ", " << y << ")";
                return;
            }
        }
    }
}

// A pass or the segment search against its scan, for one segment shape and canvas size.
template <typename Result>
using SegmentRule = Result (*)(SegmentShape, float, float, double, double);

template <typename Result>
void expectSameAsScan(SegmentRule<Result> arithmetic, SegmentRule<Result> scanned, const char* what,
                      const std::vector<float>& xs, const std::vector<float>& ys, double w, double h) {
    for (auto shape : {SegmentShape::Wall, SegmentShape::Door}) {
        expectSameEverywhere(xs, ys, [&](float x, float y) { return arithmetic(shape, x, y, w, h); },
                             [&](float x, float y) { return scanned(shape, x, y, w, h); }, what);
    }
}

std::vector<float> wholeCoordinates(int lo, int hi) {
    std::vector<float> out;
    for (int n = lo; n <= hi; ++n) out.push_back(static_cast<float>(n));
    return out;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(GridArithmetic, CellBandEqualsTheScan) {
    for (double extent : kExtents) {
        SCOPED_TRACE(extent);
        const auto xs = joined(coordinates(-60, int(extent) + 60), kFarCoordinates);
        expectSameEverywhere(xs, {0}, [&](float x, float) { return cellBand(x, extent); },
                             [&](float x, float) { return scan::cellBand(x, extent); }, "cellBand");
    }
    // Every whole position a drag may report far off the canvas.
    expectSameEverywhere(wholeCoordinates(-5000, 40000), {0}, [](float x, float) { return cellBand(x, kOuterW); },
                         [](float x, float) { return scan::cellBand(x, kOuterW); }, "cellBand far off");
}

TEST(GridArithmetic, CornerTestAndPassesEqualTheScansIn1D) {
    // One coordinate swept finely over each extent, the other at a few telling positions of a
    // small canvas: mid-cell, on a line, on a cell's last pixel, past the edge.
    const std::vector<float> others = {-60, -2, 0, 3, 10, 19, 21, 39, 50, 59, 98, 99, 700, kNaN};
    constexpr double kOther = 99;
    for (double extent : kInnerExtents) {
        SCOPED_TRACE(extent);
        const auto sweep = joined(coordinates(-60, int(extent) + 60), kFarCoordinates);
        expectSameAsScan(verticalPass, scan::verticalPass, "verticalPass", sweep, others, extent, kOther);
        expectSameAsScan(horizontalPass, scan::horizontalPass, "horizontalPass", others, sweep, kOther, extent);
        expectSameAsScan(findSegment, scan::findSegment, "findSegment", sweep, others, extent, kOther);
        expectSameAsScan(findSegment, scan::findSegment, "findSegment", others, sweep, kOther, extent);
        expectSameEverywhere(sweep, others, [&](float x, float y) { return offCorner(x, y, extent, kOther); },
                             [&](float x, float y) { return scan::offCorner(x, y, extent, kOther); }, "offCorner");
    }
}

TEST(GridArithmetic, CornerTestAndPassesEqualTheScansOverWholeCanvases) {
    // Every whole position from 60 pixels before to 60 past each edge; small canvases also at
    // fractional positions, from 25 pixels (over a cell) before to 25 past.
    const struct { double w, h; bool fractions; } canvases[] = {
        {kInnerW, kInnerH, false}, {219, 160, false}, {93.5, 61, true}, {40, 19, true}};
    for (const auto& canvas : canvases) {
        SCOPED_TRACE(testing::Message() << canvas.w << "x" << canvas.h);
        const int margin = canvas.fractions ? 25 : 60;
        const int right = int(canvas.w) + margin, bottom = int(canvas.h) + margin;
        const auto xs = canvas.fractions ? coordinates(-margin, right) : wholeCoordinates(-margin, right);
        const auto ys = canvas.fractions ? coordinates(-margin, bottom) : wholeCoordinates(-margin, bottom);
        expectSameEverywhere(xs, ys, [&](float x, float y) { return offCorner(x, y, canvas.w, canvas.h); },
                             [&](float x, float y) { return scan::offCorner(x, y, canvas.w, canvas.h); }, "offCorner");
        expectSameAsScan(linePasses, scan::linePasses, "linePasses", xs, ys, canvas.w, canvas.h);
        // The segment search is the corner test, then the passes; with both proven over the large
        // canvas, it is run itself (with its costly scan) over the smaller ones.
        if (canvas.w * canvas.h < 50000) {
            expectSameAsScan(findSegment, scan::findSegment, "findSegment", xs, ys, canvas.w, canvas.h);
        }
    }
}
