/*
 * Runs the copying, scaling, filling and line-drawing calls next to slow pixel-by-pixel reference
 * versions and compares the results. Most comparisons start from two equal surfaces: the reference
 * draws on one, the tested call on the other, and difference() names the first pixel that differs.
 * The pattern surfaces give each pixel a colour of its own, so a shifted or mirrored copy cannot
 * pass unseen. Where the changed area is checked too, takeDirty() has to be called before the
 * tested call, so that the second takeDirty() reports that call alone.
 */
#include "platform/Raster.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace bv;

// The copy covers columns 2 to 5 and rows 3 to 6. The second pixel checked lies just left of it
// and must stay white.
TEST(BitBlt, CopiesOpaqueRectangle) {
    Surface src(4, 4, RGB(10, 20, 30));
    Surface dst(8, 8, kWhite);
    EXPECT_TRUE(BitBlt(dst, 2, 3, 4, 4, src, 0, 0));
    EXPECT_EQ(GetPixel(dst, 2, 3), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dst, 1, 3), kWhite);
}

namespace {

// A surface whose every pixel tells where it came from.
Surface pattern(int w, int h, int seed) {
    // Red rises by 9 a column and green by 13 a row. Up to the 20 x 18 used here they reach 172
    // and 223, so both fit a byte and no two pixels of a surface are equal. Red starts at 1 and
    // green stays below 255, so the pattern contains no black, white or pure green, the colours
    // used as keys.
    Surface s(w, h, kBlack);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, RGB(x * 9 + 1, y * 13 + 2, seed * 40 + (x ^ y)));
    // Drops the changed area left by drawing the pattern, so a test sees only what its own call
    // changes.
    s.takeDirty();
    return s;
}

// The first pixel where two surfaces differ, or "" when they are the same.
std::string difference(const Surface& got, const Surface& want) {
    // The sizes have to agree first, as the loops below read both surfaces by the bounds of want.
    if (got.width() != want.width() || got.height() != want.height()) return "sizes differ";
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(got.pixel(x, y)) +
                       " instead of " + std::to_string(want.pixel(x, y));
    return "";
}

// What a copy should do, pixel by pixel: each destination pixel inside the destination whose
// source pixel lies inside the source takes that source pixel, read before anything is written.
// Gives the rectangle written (empty when none).
QRect referenceCopy(Surface& dst, long long x, long long y, long long w, long long h, const Surface& src,
                    long long sx, long long sy, const Color* key = nullptr) {
    // Callers pass the same surface as source and destination to test overlaps. The deep copy
    // keeps the old pixels, so the loops cannot read back what they have just written.
    const QImage before = src.image().copy();
    QRect written;
    // Only the steps that can land on the destination are walked, so huge rectangles stay cheap.
    for (long long j = std::max(0LL, -y); j < std::min(h, dst.height() - y); ++j)
        for (long long i = std::max(0LL, -x); i < std::min(w, dst.width() - x); ++i) {
            // Clipping on the left moves the source start along. With x = -2 and sx = 4 the first
            // step is i = 2, so destination column 0 takes source column 6. With x = -1000 and sx
            // = 0 it would be source column 1000, outside the source, so nothing is copied.
            const long long px = sx + i, py = sy + j;
            if (px < 0 || py < 0 || px >= before.width() || py >= before.height()) continue;
            const Color c = fromQRgb(before.pixel(int(px), int(py)));
            // Counted before the key is compared, so the rectangle also covers pixels that the key
            // leaves alone.
            written |= QRect(int(x + i), int(y + j), 1, 1);
            if (key && c == (*key & 0x00FFFFFF)) continue;
            dst.setPixel(int(x + i), int(y + j), c);
        }
    return written;
}

// The reference takes a width or height of zero or less as no copy at all, since its loops do not
// run. It computes in 64 bits because the cases reach INT_MIN and INT_MAX, where negating x or
// adding a width would overflow an int.
struct CopyCase {
    const char* what;
    int x, y, w, h, sx, sy;
};

// Source 12 x 10, destination 16 x 14.
const CopyCase kCopyCases[] = {
    {"inside", 3, 2, 5, 4, 1, 1},
    {"whole source", 0, 0, 12, 10, 0, 0},
    {"over the left edge", -3, 2, 6, 4, 0, 0},
    {"over the top edge", 2, -4, 6, 6, 0, 0},
    {"over the right edge", 12, 3, 8, 4, 0, 0},
    {"over the bottom edge", 2, 11, 5, 8, 0, 0},
    {"over every edge", -5, -5, 30, 30, 0, 0},
    {"negative corner, source offset", -2, -3, 7, 7, 4, 3},
    {"far negative corner", -1000, -1000, 1005, 1004, 0, 0},
    {"wholly left", -20, 2, 10, 4, 0, 0},
    {"wholly below", 2, 14, 5, 5, 0, 0},
    {"zero width", 2, 2, 0, 5, 0, 0},
    {"zero height", 2, 2, 5, 0, 0, 0},
    {"negative width", 6, 2, -4, 5, 0, 0},
    {"negative height", 2, 6, 5, -4, 0, 0},
    {"oversized", 1, 1, INT_MAX, INT_MAX, 0, 0},
    {"oversized from far left", INT_MIN, 0, INT_MAX, 5, INT_MIN, 0},
    {"source over its left edge", 4, 4, 6, 4, -3, 0},
    {"source over its top edge", 4, 4, 6, 4, 0, -2},
    {"source over its right edge", 0, 0, 8, 4, 8, 0},
    {"source over its bottom edge", 0, 0, 4, 8, 0, 7},
    {"source over every edge", 0, 0, 16, 14, -2, -2},
    {"source wholly outside", 0, 0, 5, 5, 12, 0},
    {"source far negative", 0, 0, 5, 5, -1000000, -1000000},
    {"both corners negative", -2, -1, 6, 5, -1, -3},
};

}  // namespace

// The changed rectangle must be the part really written, not the one asked for. When nothing is
// copied it has to equal a default QRect, since the comparison looks at the coordinates and not
// just at emptiness.
TEST(BitBlt, ClipsToSourceAndDestinationLikeAPixelByPixelCopy) {
    const Surface src = pattern(12, 10, 1);
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.what);
        Surface dst = pattern(16, 14, 2), want = pattern(16, 14, 2);
        dst.takeDirty();
        const QRect written = referenceCopy(want, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        EXPECT_EQ(difference(dst, want), "");
        EXPECT_EQ(dst.takeDirty(), written) << "the changed rectangle";
    }
}

TEST(BitBlt, RefusesOtherRasterOperations) {
    const Surface src = pattern(4, 4, 1);
    Surface dst(4, 4, kWhite);
    // The last argument selects the raster operation. The source has no white pixel, so a copy
    // made in spite of the refusal would show at (1, 1).
    EXPECT_FALSE(BitBlt(dst, 0, 0, 4, 4, src, 0, 0, 0x00EE0086));
    EXPECT_EQ(GetPixel(dst, 1, 1), kWhite);
}

// Which rows and columns must be read first depends on the direction of the move, so all 81
// offsets are tried. The corner (11, 9) puts the 9 x 7 block flush with the right and bottom
// edges, and (0, 0) with the left and top, so moves outward from there are clipped. A copy in the
// wrong order would read pixels it has already overwritten.
TEST(BitBlt, OverlappingCopyWithinOneSurfaceInEveryDirection) {
    // A 9 x 7 block moved by up to four pixels every way, also partly off the surface; the
    // keyed copy likewise, over a surface with key pixels scattered in it.
    const Color key = RGB(0, 255, 0);
    Surface start = pattern(20, 16, 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            if ((x * 3 + y) % 5 == 0) start.setPixel(x, y, key);
    for (bool keyed : {false, true})
        for (int cornerX : {0, 5, 11})
            for (int cornerY : {0, 4, 9})
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        SCOPED_TRACE(std::string(keyed ? "TransparentBlt" : "BitBlt") + " from (" +
                                     std::to_string(cornerX) + ", " + std::to_string(cornerY) + ") by (" +
                                     std::to_string(dx) + ", " + std::to_string(dy) + ")");
                        Surface s = start, want = start;
                        const int x = cornerX + dx, y = cornerY + dy;
                        // Source and destination are the same surface here; the result is right
                        // only because referenceCopy() works from its own copy of the pixels.
                        referenceCopy(want, x, y, 9, 7, want, cornerX, cornerY, keyed ? &key : nullptr);
                        if (keyed) TransparentBlt(s, x, y, 9, 7, s, cornerX, cornerY, 9, 7, key);
                        else BitBlt(s, x, y, 9, 7, s, cornerX, cornerY);
                        ASSERT_EQ(difference(s, want), "");
                    }
}

namespace {

// Nearest-pixel scaling as a formula over real numbers: destination column i of |w| takes
// source column floor((i + 0.5) * |sw| / |w|) counted from the side the signs put first.
void referenceStretch(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                      const Color* key = nullptr) {
    // Taken before anything is written, for the calls that scale a surface onto itself.
    const QImage before = src.image().copy();
    // A negative size reaches back from the corner and leaves the corner's own column out: x = 8
    // with w = -8 covers columns 0 to 7.
    const int left = w < 0 ? x + w : x, top = h < 0 ? y + h : y;
    const int sleft = sw < 0 ? sx + sw : sx, stop = sh < 0 ? sy + sh : sy;
    const int W = std::abs(w), H = std::abs(h), SW = std::abs(sw), SH = std::abs(sh);
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
            // The half samples at the middle of each destination pixel. Shrinking 8 columns to 3
            // gives 1.33, 4 and 6.67, so source columns 1, 4 and 6 are taken.
            int u = int(std::floor((i + 0.5) * SW / W)), v = int(std::floor((j + 0.5) * SH / H));
            // Only differing signs mirror. When both are negative, both rectangles run backwards
            // and the picture comes out the right way round.
            if ((w < 0) != (sw < 0)) u = SW - 1 - u;
            if ((h < 0) != (sh < 0)) v = SH - 1 - v;
            const int px = sleft + u, py = stop + v, dx = left + i, dy = top + j;
            if (!dst.contains(dx, dy) || px < 0 || py < 0 || px >= before.width() || py >= before.height()) continue;
            const Color c = fromQRgb(before.pixel(px, py));
            if (key && c == (*key & 0x00FFFFFF)) continue;
            dst.setPixel(dx, dy, c);
        }
}

// A negative w, h, sw or sh is part of the case: it turns the rectangle to the other side of its
// corner. The source case with sy = 6 and sh = -6 thus names the same six rows as sy = 0 and sh =
// 6, only in reverse.
struct StretchCase {
    const char* what;
    int x, y, w, h, sx, sy, sw, sh;
};

// Source 8 x 6, destination 20 x 18.
const StretchCase kStretchCases[] = {
    {"twice the size", 0, 0, 16, 12, 0, 0, 8, 6},
    {"three times across, once down", 1, 2, 24, 6, 0, 0, 8, 6},
    {"half the size", 3, 3, 4, 3, 0, 0, 8, 6},
    {"odd shrink", 0, 0, 3, 5, 0, 0, 8, 6},
    {"odd growth", 0, 0, 19, 17, 1, 1, 7, 5},
    {"one pixel to many", 2, 2, 9, 9, 3, 3, 1, 1},
    {"same size", 5, 5, 8, 6, 0, 0, 8, 6},
    {"mirrored left to right", 8, 0, -8, 6, 0, 0, 8, 6},
    {"mirrored top to bottom by the source", 0, 0, 8, 6, 0, 6, 8, -6},
    {"both signs negative: no mirror", 8, 6, -8, -6, 8, 6, -8, -6},
    {"mirrored and scaled", 16, 12, -16, -12, 0, 0, 8, 6},
    {"scaled over the left and top edges", -3, -5, 16, 12, 0, 0, 8, 6},
    {"scaled over the right and bottom edges", 10, 10, 16, 12, 0, 0, 8, 6},
    {"source partly outside", 0, 0, 16, 16, -2, -2, 8, 8},
    {"mirrored over the edge", 4, 3, -16, -12, 0, 0, 8, 6},
    {"far outside", -100000, -100000, 50, 50, 0, 0, 8, 6},
};

}  // namespace

TEST(StretchBlt, ScalesAndMirrorsByNearestPixel) {
    const Surface src = pattern(8, 6, 4);
    for (const StretchCase& c : kStretchCases) {
        SCOPED_TRACE(c.what);
        Surface dst = pattern(20, 18, 5), want = pattern(20, 18, 5);
        referenceStretch(want, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh);
        StretchBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh);
        EXPECT_EQ(difference(dst, want), "");
    }
}

// Checks mirroring by plain indices, independently of referenceStretch(), so an error shared by
// the formula and the tested code would still show. Destination column 0 takes source column 7,
// and row 0 takes row 5.
TEST(StretchBlt, MirrorImagesPixelByPixel) {
    const Surface src = pattern(8, 6, 4);
    Surface across(8, 6, kWhite), down(8, 6, kWhite);
    StretchBlt(across, 8, 0, -8, 6, src, 0, 0, 8, 6);
    StretchBlt(down, 0, 6, 8, -6, src, 0, 0, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(across.pixel(x, y), src.pixel(7 - x, y)) << x << ", " << y;
            ASSERT_EQ(down.pixel(x, y), src.pixel(x, 5 - y)) << x << ", " << y;
        }
}

// The enlarged picture overlaps its source, so pixels still to be read get overwritten. The
// mirrored one lies exactly on its source: column 0 takes column 11 and column 11 takes column 0,
// which fails without a copy of the old pixels.
TEST(StretchBlt, ScalingWithinOneSurfaceReadsTheSourceFirst) {
    Surface s = pattern(20, 18, 6), want = pattern(20, 18, 6);
    referenceStretch(want, 2, 1, 16, 15, want, 0, 0, 8, 6);
    StretchBlt(s, 2, 1, 16, 15, s, 0, 0, 8, 6);
    EXPECT_EQ(difference(s, want), "");
    Surface m = pattern(20, 18, 6), wantM = pattern(20, 18, 6);
    referenceStretch(wantM, 12, 0, -12, 10, wantM, 0, 0, 12, 10);
    StretchBlt(m, 12, 0, -12, 10, m, 0, 0, 12, 10);
    EXPECT_EQ(difference(m, wantM), "");
}

// Every third pixel of a row is the key, at a place that shifts from row to row, so copied and
// kept pixels alternate closely. Source and destination sizes are equal in each case, which lets
// the unscaled reference serve.
TEST(TransparentBlt, KeepsTheDestinationUnderTheKeyColour) {
    const Color key = RGB(0, 255, 0);
    Surface src = pattern(12, 10, 7);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if ((x + 2 * y) % 3 == 0) src.setPixel(x, y, key);
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.what);
        Surface dst = pattern(16, 14, 8), want = pattern(16, 14, 8);
        referenceCopy(want, c.x, c.y, c.w, c.h, src, c.sx, c.sy, &key);
        TransparentBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.w, c.h, key);
        EXPECT_EQ(difference(dst, want), "");
    }
}

TEST(TransparentBlt, ComparesTheKeyAsRgbOnly) {
    // Stored with a cleared alpha byte, and a key with its high byte set: both are still green.
    // Wide enough that some pixels go four at a time and some one by one.
    Surface src(7, 1, kBlack), dst(7, 1, kWhite);
    // Scan lines hold the pixel as stored, with red above green above blue, while a Color has red
    // in its low byte. Green looks the same in both, but the 0x00030201 stored below reads back as
    // RGB(3, 2, 1).
    src.scanLine(0)[0] = 0x0000FF00u;
    src.setPixel(1, 0, RGB(0, 255, 0));
    src.setPixel(2, 0, RGB(0, 254, 0));
    src.scanLine(0)[3] = 0x00030201u;
    src.scanLine(0)[4] = 0x0000FF00u;
    src.setPixel(5, 0, RGB(1, 255, 0));
    src.setPixel(6, 0, RGB(0, 255, 0));
    TransparentBlt(dst, 0, 0, 7, 1, src, 0, 0, 7, 1, 0x7F00FF00);
    // Columns 0, 1, 4 and 6 match the key and stay white. Green 254 in column 2 and red 1 in
    // column 5 are one step off and must be copied: there is no tolerance.
    const Color want[] = {kWhite, kWhite, RGB(0, 254, 0), RGB(3, 2, 1), kWhite, RGB(1, 255, 0), kWhite};
    for (int x = 0; x < 7; ++x) EXPECT_EQ(GetPixel(dst, x, 0), want[x]) << x;
}

TEST(TransparentBlt, WhiteKeyOverAText) {
    // The text tool's case: everything that is not exactly white lands on the map.
    Surface text(5, 3, kWhite), map = pattern(10, 8, 9), want = pattern(10, 8, 9);
    text.setPixel(1, 1, kBlack);
    text.setPixel(3, 2, RGB(254, 255, 255));
    // The first copy is placed so that only white pixels of the text fall on the map, which must
    // therefore stay as it was.
    TransparentBlt(map, -2, 6, 5, 3, text, 0, 0, 5, 3, kWhite);
    EXPECT_EQ(difference(map, want), "") << "both marks land outside, at (-1, 7) and (1, 8)";
    TransparentBlt(map, 2, 2, 5, 3, text, 0, 0, 5, 3, kWhite);
    want.setPixel(3, 3, kBlack);
    want.setPixel(5, 4, RGB(254, 255, 255));
    EXPECT_EQ(difference(map, want), "");
}

// The key is compared with source pixels, and each one covers a 2 x 2 block here. The key at (2,
// 2) leaves columns 3 and 4 of rows 5 and 6 as they were, the target starting at (-1, 1).
TEST(TransparentBlt, ScaledCopyKeepsTheKeyRule) {
    const Color key = kWhite;
    Surface src = pattern(8, 6, 10);
    src.setPixel(2, 2, key);
    src.setPixel(5, 1, key);
    Surface dst = pattern(20, 18, 11), want = pattern(20, 18, 11);
    referenceStretch(want, -1, 1, 16, 12, src, 0, 0, 8, 6, &key);
    TransparentBlt(dst, -1, 1, 16, 12, src, 0, 0, 8, 6, key);
    EXPECT_EQ(difference(dst, want), "");
}

// Negative sizes count as empty here even when source and destination have the same sign;
// StretchBlt() would copy in that case.
TEST(TransparentBlt, EmptyRectanglesChangeNothing) {
    const Surface src = pattern(4, 4, 12);
    for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-4, 4}, {4, -4}}) {
        Surface dst(6, 6, kWhite);
        // Taken beforehand, so that an empty area afterwards speaks for the call alone.
        dst.takeDirty();
        TransparentBlt(dst, 1, 1, w, h, src, 0, 0, w, h, kBlack);
        EXPECT_EQ(difference(dst, Surface(6, 6, kWhite)), "") << w << " x " << h;
        EXPECT_TRUE(dst.takeDirty().isEmpty());
    }
}

TEST(Pixels, GetPixelOutsideGivesInvalidAndSetPixelVOutsideChangesNothing) {
    Surface s = pattern(5, 4, 13);
    const Surface before = pattern(5, 4, 13);
    // The valid range is 0 to 4 across and 0 to 3 down, so -1, 5 and 4 are the first coordinates
    // past the edges. The extreme values would turn up a bounds check that overflows.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {-1, -1},
                                           {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};
    for (auto [x, y] : outside) {
        EXPECT_EQ(GetPixel(s, x, y), CLR_INVALID) << x << ", " << y;
        EXPECT_FALSE(SetPixelV(s, x, y, kWhite)) << x << ", " << y;
    }
    EXPECT_EQ(difference(s, before), "");
    EXPECT_TRUE(s.takeDirty().isEmpty());

    // (4, 3) is the last pixel inside, the counterpart of (5, 4) above.
    EXPECT_TRUE(SetPixelV(s, 4, 3, 0x12345678));
    EXPECT_EQ(GetPixel(s, 4, 3), 0x00345678u) << "the high byte of a colour means nothing";
    EXPECT_EQ(s.takeDirty(), QRect(4, 3, 1, 1));
    EXPECT_EQ(GetPixel(s, 0, 0), before.pixel(0, 0));
}

// Both corners belong to the box and may come in either order: (2, 3) to (5, 7) fills 4 x 5
// pixels, and equal corners fill one. For INT_MIN to INT_MAX the width does not fit an int, so the
// corners have to be clipped before a size is computed.
TEST(FillBox, IncludesBothCornersAndClips) {
    struct Case { int x1, y1, x2, y2; };
    const Case cases[] = {
        {2, 3, 5, 7}, {5, 7, 2, 3}, {4, 4, 4, 4}, {-5, -5, 2, 2}, {10, 8, 100, 100},
        {-3, 2, 30, 2}, {20, 0, 30, 5}, {0, -9, 5, -1}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + ", " + std::to_string(c.y1) + " - " + std::to_string(c.x2) + ", " +
                     std::to_string(c.y2));
        Surface s = pattern(16, 12, 14), want = pattern(16, 12, 14);
        // Stays a default QRect when the box misses the surface, and that is what takeDirty() must
        // then return.
        QRect changed;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                if (x >= std::min(c.x1, c.x2) && x <= std::max(c.x1, c.x2) && y >= std::min(c.y1, c.y2) &&
                    y <= std::max(c.y1, c.y2)) {
                    want.setPixel(x, y, RGB(200, 100, 50));
                    changed |= QRect(x, y, 1, 1);
                }
        FillBox(s, c.x1, c.y1, c.x2, c.y2, RGB(200, 100, 50));
        EXPECT_EQ(difference(s, want), "");
        EXPECT_EQ(s.takeDirty(), changed);
    }
}

namespace {

// The step-by-step line: one pixel per step along the longer axis, the error term deciding
// the steps along the other; the end point itself is not drawn.
std::vector<std::pair<long long, long long>> linePoints(long long x1, long long y1, long long x2, long long y2) {
    std::vector<std::pair<long long, long long>> out;
    const long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy, x = x1, y = y1;
    // The end point is tested before a pixel is added, so it is left out, and equal end points
    // give no pixels.
    while (!(x == x2 && y == y2)) {
        out.push_back({x, y});
        // Both tests use the value from before either step, which is what allows a diagonal move.
        // From (0, 0) to (6, 3), dx = 6, dy = -3 and err = 3: e2 = 6 passes both tests and leads
        // to (1, 1); then e2 = 12 passes only the first and leads to (2, 1).
        const long long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    return out;
}

// Takes the surface by value, so the caller's blank one can be used again. The whole line is
// walked and clipped pixel by pixel; cutting its end points at the edges first would change the
// error term and with it the pixels chosen.
Surface referenceLine(Surface s, long long x1, long long y1, long long x2, long long y2, Color c) {
    for (auto [x, y] : linePoints(x1, y1, x2, y2))
        if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.setPixel(int(x), int(y), c);
    return s;
}

}  // namespace

// Which end is left out depends on the direction. Drawn upwards from row 6 to row 1, the line
// includes row 6 and stops at row 2.
TEST(DrawLine, LeavesOutTheEndPoint) {
    Surface s(8, 8, kWhite);
    DrawLine(s, 1, 2, 6, 2, kBlack);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(s, x, 2), x >= 1 && x <= 5 ? kBlack : kWhite) << x;
    Surface up(8, 8, kWhite);
    DrawLine(up, 3, 6, 3, 1, kBlack);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(GetPixel(up, 3, y), y >= 2 && y <= 6 ? kBlack : kWhite) << y;
    Surface diagonal(8, 8, kWhite);
    DrawLine(diagonal, 0, 0, 4, 4, kBlack);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(GetPixel(diagonal, i, i), i < 4 ? kBlack : kWhite) << i;
    Surface none(8, 8, kWhite);
    DrawLine(none, 3, 3, 3, 3, kBlack);
    EXPECT_EQ(difference(none, Surface(8, 8, kWhite)), "") << "a line of no length draws nothing";
}

TEST(DrawLine, ShallowLineStepsAtTheHalfPixel) {
    Surface s(8, 4, kWhite);
    DrawLine(s, 0, 0, 6, 3, kBlack);
    // The ideal line passes halfway between two rows at columns 1, 3 and 5, at heights 0.5, 1.5
    // and 2.5. Such ties go towards the end point, to rows 1, 2 and 3.
    const std::pair<int, int> drawn[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    Surface want(8, 4, kWhite);
    for (auto [x, y] : drawn) want.setPixel(x, y, kBlack);
    EXPECT_EQ(difference(s, want), "");
}

// The 168 points give 28,224 lines, with every slope and direction in that range, lines that miss
// the surface and lines of no length. Each pair is drawn both ways, since the reversed line leaves
// out the other end and may settle ties differently.
TEST(DrawLine, EveryLineAroundASmallSurfaceMatchesTheStepByStepLine) {
    // Every pair of end points from three pixels outside to three beyond, on every side.
    std::vector<std::pair<int, int>> ends;
    for (int y = -3; y <= 8; ++y)
        for (int x = -3; x <= 10; ++x) ends.push_back({x, y});
    const Surface blank(7, 5, kWhite);
    for (auto [x1, y1] : ends)
        for (auto [x2, y2] : ends) {
            Surface s = blank;
            DrawLine(s, x1, y1, x2, y2, kBlack);
            const std::string d = difference(s, referenceLine(blank, x1, y1, x2, y2, kBlack));
            ASSERT_EQ(d, "") << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
        }
}

TEST(DrawLine, LongLinesFarOutsideDrawWhatFallsOnTheSurface) {
    const Surface blank(16, 14, kWhite);
    // The first four numbers go to DrawLine(), the last four to the reference, which visits every
    // point and would need billions of steps for the long line. Both lines run the same way, as
    // the direction decides which end is left out and how ties fall.
    struct Case { const char* what; long long x1, y1, x2, y2; long long sx1, sy1, sx2, sy2; };
    // Each long line lies on the same ideal line as a short one from a point on it, so both
    // put the same pixels on the surface.
    const Case cases[] = {
        {"diagonal", -1000000000, -999999997, 1000000000, 1000000003, -100, -97, 100, 103},
        {"corner to corner of the coordinate range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, -50, -50, 50, 50},
        {"one in three", -1800000000, -600000000, 1800000000, 600000000, -1800, -600, 1800, 600},
        {"steep, backwards", 600000000, 1800000000, -600000000, -1800000000, 600, 1800, -600, -1800},
        {"horizontal", INT_MIN, 5, INT_MAX, 5, -20, 5, 30, 5},
        {"vertical, upwards", 9, INT_MAX, 9, INT_MIN, 9, 30, 9, -20},
        {"passing by the surface", -1000000000, 20, 1000000000, 2000000020, -100, 20, 100, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s = blank;
        // Several of these lines span more than an int can hold: from INT_MIN to INT_MAX is
        // 4294967295 steps. The differences must be formed in a wider type, and only the stretch
        // near the surface can be walked in reasonable time.
        DrawLine(s, int(c.x1), int(c.y1), int(c.x2), int(c.y2), kBlack);
        EXPECT_EQ(difference(s, referenceLine(blank, c.sx1, c.sy1, c.sx2, c.sy2, kBlack)), "");
    }
}
