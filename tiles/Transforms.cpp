#include "Transforms.h"
#include "assets/assets.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include <QLabel>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bv {

namespace {

// What GetPixel gives outside a surface (CLR_INVALID), as SetPixelV stores it: white.
constexpr QRgb kOutside = toQRgb(CLR_INVALID);
constexpr QRgb kOpaque = 0xFF000000u;

#if defined(__SSE2__)
// Four pixels stored; for a result far larger than the cache, past the cache where the place
// allows it, so the store does not first read the memory it overwrites.
inline void store4(QRgb* p, __m128i v, bool past) {
    if (past && (reinterpret_cast<quintptr>(p) & 15) == 0) _mm_stream_si128(reinterpret_cast<__m128i*>(p), v);
    else _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

// Results of more than this many bytes are stored past the cache.
constexpr qsizetype kLargeResult = 4 << 20;

// One row copied forwards or backwards, every pixel made opaque as SetPixelV makes it.
void copyRow(QRgb* d, const QRgb* s, int n, bool backwards, bool past) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(kOpaque));
    // The source is read forwards in both directions: memory fetched ahead serves rising
    // addresses best.
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (backwards) v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
        store4(backwards ? d + n - 4 - i : d + i, _mm_or_si128(v, opaque), past);
    }
#else
    (void)past;
#endif
    for (; i < n; ++i) (backwards ? d[n - 1 - i] : d[i]) = s[i] | kOpaque;
}

// A flip row by row: result row y shows source row y mirrored (Flip Horizontal) or source row
// h-1-y (Flip Vertical). Pixels the source surface does not have read as kOutside.
void mirrorRows(const Surface& from, int w, int h, QImage& to, bool horizontal) {
    const int haveW = std::min(w, from.width());
    const bool past = to.sizeInBytes() > kLargeResult;
    for (int y = 0; y < h; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(to.scanLine(y));
        const int sy = horizontal ? y : h - 1 - y;
        if (sy >= from.height()) {
            std::fill(d, d + w, kOutside);
        } else if (horizontal) {
            // Result column x shows source column w-1-x.
            std::fill(d, d + (w - haveW), kOutside);
            copyRow(d + (w - haveW), from.scanLine(sy), haveW, true, past);
        } else {
            copyRow(d, from.scanLine(sy), haveW, false, past);
            std::fill(d + haveW, d + w, kOutside);
        }
    }
}

// A quarter turn as one pass over the h x w result: result pixel (x, y) shows source pixel
// (y, h-1-x) for a turn to the right and (w-1-y, x) for a turn to the left, which is what the
// transposition and the mirror after it give. Source rows are read a few pixels at a time,
// result rows written likewise, in squares small enough that the rows a square reads stay in
// the cache while it is written.
template <bool right_>
class Turn {
public:
    Turn(const Surface& from, int w, int h, QImage& to)
        : src_(from.image().constBits()), srcStride_(from.image().bytesPerLine()), dst_(to.bits()),
          dstStride_(to.bytesPerLine()), w_(w), h_(h), past_(to.sizeInBytes() > kLargeResult) {}

    void run(int haveW, int haveH) {
        // The result pixels whose source lies on the surface form one rectangle; the rest
        // read as kOutside.
        const int x0 = right_ ? std::max(0, h_ - haveH) : 0, x1 = right_ ? h_ : std::min(h_, haveH);
        const int y0 = right_ ? 0 : std::max(0, w_ - haveW), y1 = right_ ? std::min(w_, haveW) : w_;
        for (int y = 0; y < w_; ++y) {
            QRgb* d = row(y);
            if (y < y0 || y >= y1 || x0 >= x1) {
                std::fill(d, d + h_, kOutside);
            } else {
                std::fill(d, d + x0, kOutside);
                std::fill(d + x1, d + h_, kOutside);
            }
        }
        if (x0 >= x1 || y0 >= y1) return;
        constexpr int kSquare = 128;
        for (int by = y0; by < y1; by += kSquare)
            for (int bx = x0; bx < x1; bx += kSquare) square(bx, std::min(bx + kSquare, x1), by, std::min(by + kSquare, y1));
    }

private:
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(dst_ + y * dstStride_); }
    const QRgb* sourceRow(int x) const { return reinterpret_cast<const QRgb*>(src_ + (right_ ? h_ - 1 - x : x) * srcStride_); }
    int sourceColumn(int y) const { return right_ ? y : w_ - 1 - y; }

    void square(int x0, int x1, int y0, int y1) const {
        int y4 = y0, x4 = x0;
#if defined(__SSE2__)
        // Four by four: four source rows read four pixels each, transposed in registers.
        x4 = x0 + ((x1 - x0) & ~3);
        y4 = y0 + ((y1 - y0) & ~3);
        const __m128i opaque = _mm_set1_epi32(int(kOpaque));
        for (int y = y0; y < y4; y += 4) {
            // The four source columns in memory order: ascending for a right turn, where
            // element j belongs to result row y+j; descending for a left turn, row y+3-j.
            const int column = right_ ? y : w_ - 4 - y;
            for (int x = x0; x < x4; x += 4) {
                const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow(x) + column));
                const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow(x + 1) + column));
                const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow(x + 2) + column));
                const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow(x + 3) + column));
                const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
                const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
                const __m128i c[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
                                      _mm_unpackhi_epi64(t2, t3)};
                for (int j = 0; j < 4; ++j) store4(row(right_ ? y + j : y + 3 - j) + x, _mm_or_si128(c[j], opaque), past_);
            }
        }
#endif
        // What is left over: the last columns of the square's rows, then its last rows.
        for (int y = y0; y < y4; ++y) {
            QRgb* d = row(y);
            const int sx = sourceColumn(y);
            for (int x = x4; x < x1; ++x) d[x] = sourceRow(x)[sx] | kOpaque;
        }
        for (int y = y4; y < y1; ++y) {
            QRgb* d = row(y);
            const int sx = sourceColumn(y);
            for (int x = x0; x < x1; ++x) d[x] = sourceRow(x)[sx] | kOpaque;
        }
    }

    const uchar* src_;
    qsizetype srcStride_;
    uchar* dst_;
    qsizetype dstStride_;
    int w_, h_;
    bool past_;
};

bool isFlip(Transform t) { return t == Transform::FlipHorizontal || t == Transform::FlipVertical; }

}  // namespace

QImage transformedTile(const Surface& from, int w, int h, Transform t) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    const bool flip = isFlip(t);
    QImage to(flip ? w : h, flip ? h : w, QImage::Format_RGB32);
    if (to.isNull() || w == 0 || h == 0) return to;
    if (flip) mirrorRows(from, w, h, to, t == Transform::FlipHorizontal);
    else if (t == Transform::RotateRight) Turn<true>(from, w, h, to).run(from.width(), from.height());
    else Turn<false>(from, w, h, to).run(from.width(), from.height());
#if defined(__SSE2__)
    _mm_sfence();  // the stores past the cache are seen before the picture is used
#endif
    return to;
}

void transformSelectedTile(TransformContext& c, Transform t) {
    // The selected-tile box: its stamp area, Width x Height, whatever its surface holds beyond.
    // It gets a picture of its own, so a palette's picture it shared never changes; a turn
    // swaps its sides.
    const int w = c.Picture1.Width(), h = c.Picture1.Height();
    const Picture tile(transformedTile(c.Picture1.hDC(), w, h, t));
    c.Picture1.setWidth(tile.width());
    c.Picture1.setHeight(tile.height());
    c.Picture1.setPicture(tile);
    c.Shape1.setWidth(c.Picture1.Width());
    c.Shape1.setHeight(c.Picture1.Height());
    if (c.tileSetIndex() == kCustomTileSet) {
        // The full-size custom tile; the box sizes itself to its new picture.
        c.Custom.setPicture(Picture(transformedTile(c.Custom.hDC(), c.Custom.ScaleWidth(), c.Custom.ScaleHeight(), t)));
        c.Shape1.setWidth(c.Custom.ScaleWidth());
        c.Shape1.setHeight(c.Custom.ScaleHeight());
    } else {
        c.preview.shown = false;  // the turned preview is now a picture of Picture1's own
    }
    returnToTileMode(c.mode);
    c.status.set(c.Label2.text() + (isFlip(t) ? QStringLiteral(" tile flipped") : QStringLiteral(" tile rotated")));
}

}  // namespace bv
