#include "Raster.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bv {

namespace {

// Clips the w x h copy from (sx, sy) to (x, y) against both surfaces, in place.
bool clipCopy(int& x, int& y, int& w, int& h, int& sx, int& sy, int dw, int dh, int srcw, int srch) {
    if (w <= 0 || h <= 0) return false;
    // Work in 64 bits: callers may pass corners far outside either surface.
    long long lx = x, ly = y, lsx = sx, lsy = sy, lw = w, lh = h;
    auto cut = [](long long& d, long long& s, long long& len, long long dlimit, long long slimit) {
        long long shift = std::max({0LL, -d, -s});
        d += shift; s += shift; len -= shift;
        len = std::min({len, dlimit - d, slimit - s});
    };
    cut(lx, lsx, lw, dw, srcw);
    cut(ly, lsy, lh, dh, srch);
    if (lw <= 0 || lh <= 0) return false;
    x = int(lx); y = int(ly); sx = int(lsx); sy = int(lsy); w = int(lw); h = int(lh);
    return true;
}

// Source index for destination step i of n over a source span of m, nearest pixel.
inline long long nearest(long long i, long long n, long long m) { return (2 * i + 1) * m / (2 * n); }

template <typename PixelFn>
bool scaledCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                PixelFn put) {
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return false;
    const bool mirrorX = (w < 0) != (sw < 0), mirrorY = (h < 0) != (sh < 0);
    const long long dl = w < 0 ? (long long)x + w : x, dt = h < 0 ? (long long)y + h : y;
    const long long sl = sw < 0 ? (long long)sx + sw : sx, st = sh < 0 ? (long long)sy + sh : sy;
    const long long W = std::llabs(w), H = std::llabs(h), SW = std::llabs(sw), SH = std::llabs(sh);
    const long long i0 = std::max(0LL, -dl), i1 = std::min(W, (long long)dst.width() - dl);
    const long long j0 = std::max(0LL, -dt), j1 = std::min(H, (long long)dst.height() - dt);
    if (i0 >= i1 || j0 >= j1) return true;
    for (long long j = j0; j < j1; ++j) {
        long long v = nearest(j, H, SH);
        long long syy = st + (mirrorY ? SH - 1 - v : v);
        if (syy < 0 || syy >= src.height()) continue;
        const QRgb* s = src.scanLine(int(syy));
        QRgb* d = dst.scanLine(int(dt + j));
        for (long long i = i0; i < i1; ++i) {
            long long u = nearest(i, W, SW);
            long long sxx = sl + (mirrorX ? SW - 1 - u : u);
            if (sxx < 0 || sxx >= src.width()) continue;
            put(d[dl + i], s[sxx]);
        }
    }
    dst.markDirty(QRect(int(dl + i0), int(dt + j0), int(i1 - i0), int(j1 - j0)));
    return true;
}

// One row of a keyed copy. A select, not a branch (text and wall pictures mix key and ink too
// finely to predict), four pixels at a time. s and d may overlap only when they are equal.
void keyedRow(QRgb* d, const QRgb* s, int w, QRgb key) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four alpha = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u}, k = {key, key, key, key};
    int c = 0;
    for (; c + 4 <= w; c += 4) {
        Four sv, dv;
        std::memcpy(&sv, s + c, sizeof sv);
        std::memcpy(&dv, d + c, sizeof dv);
        const Four keep = (Four)((sv | alpha) == k);
        dv = (dv & keep) | (sv & ~keep);
        std::memcpy(d + c, &dv, sizeof dv);
    }
    for (; c < w; ++c) d[c] = (s[c] | 0xFF000000u) != key ? s[c] : d[c];
}

}  // namespace

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, std::uint32_t rop) {
    if (rop != SRCCOPY) return false;
    if (!clipCopy(x, y, w, h, sx, sy, dst.width(), dst.height(), src.width(), src.height())) return false;
    const size_t bytes = size_t(w) * sizeof(QRgb);
    if (&dst == &src && y > sy) {
        // Copying down within one surface: go bottom-up so no row is overwritten before it is read.
        for (int r = h - 1; r >= 0; --r)
            std::memmove(dst.scanLine(y + r) + x, src.scanLine(sy + r) + sx, bytes);
    } else {
        for (int r = 0; r < h; ++r)
            std::memmove(dst.scanLine(y + r) + x, src.scanLine(sy + r) + sx, bytes);
    }
    dst.markDirty(QRect(x, y, w, h));
    return true;
}

bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                std::uint32_t rop) {
    if (rop != SRCCOPY) return false;
    if (w == sw && h == sh && w > 0 && h > 0 && &dst != &src) return BitBlt(dst, x, y, w, h, src, sx, sy);
    if (&dst == &src) {
        Surface copy = src;
        return scaledCopy(dst, x, y, w, h, copy, sx, sy, sw, sh, [](QRgb& d, QRgb s) { d = s; });
    }
    return scaledCopy(dst, x, y, w, h, src, sx, sy, sw, sh, [](QRgb& d, QRgb s) { d = s; });
}

bool TransparentBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                    Color key) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
    if (&dst == &src) {
        // Within one surface the rectangles may overlap: read the source as it was.
        const Surface before = src;
        return TransparentBlt(dst, x, y, w, h, before, sx, sy, sw, sh, key);
    }
    const QRgb k = toQRgb(key);
    auto put = [k](QRgb& d, QRgb s) {
        if ((s | 0xFF000000u) != k) d = s;
    };
    if (w == sw && h == sh) {
        if (!clipCopy(x, y, w, h, sx, sy, dst.width(), dst.height(), src.width(), src.height())) return true;
        for (int r = 0; r < h; ++r) {
            const QRgb* s = src.scanLine(sy + r) + sx;
            QRgb* d = dst.scanLine(y + r) + x;
            keyedRow(d, s, w, k);
        }
        dst.markDirty(QRect(x, y, w, h));
        return true;
    }
    return scaledCopy(dst, x, y, w, h, src, sx, sy, sw, sh, put);
}

Color GetPixel(const Surface& s, int x, int y) { return s.contains(x, y) ? s.pixel(x, y) : CLR_INVALID; }

bool SetPixelV(Surface& s, int x, int y, Color c) {
    if (!s.contains(x, y)) return false;
    s.setPixel(x, y, c);
    return true;
}

void FillBox(Surface& s, int x1, int y1, int x2, int y2, Color c) {
    int l = std::max(std::min(x1, x2), 0), r = std::min(std::max(x1, x2), s.width() - 1);
    int t = std::max(std::min(y1, y2), 0), b = std::min(std::max(y1, y2), s.height() - 1);
    if (l > r || t > b) return;
    const QRgb p = toQRgb(c);
    for (int y = t; y <= b; ++y) std::fill(s.scanLine(y) + l, s.scanLine(y) + r + 1, p);
    s.markDirty(QRect(l, t, r - l + 1, b - t + 1));
}

void DrawLine(Surface& s, int x1, int y1, int x2, int y2, Color c) {
    if (x1 == x2 && y1 == y2) return;
    const QRgb p = toQRgb(c);
    if (x1 == x2 || y1 == y2) {
        // Straight lines, the common case: clip first, so a line far longer than the surface costs nothing.
        int step = (x1 == x2) ? (y2 > y1 ? 1 : -1) : (x2 > x1 ? 1 : -1);
        int a = (x1 == x2) ? y1 : x1, b = (x1 == x2) ? y2 - step : x2 - step;  // b: last point drawn
        int lo = std::min(a, b), hi = std::max(a, b);
        if (x1 == x2) {
            if (x1 < 0 || x1 >= s.width()) return;
            lo = std::max(lo, 0); hi = std::min(hi, s.height() - 1);
            for (int y = lo; y <= hi; ++y) s.scanLine(y)[x1] = p;
            if (lo <= hi) s.markDirty(QRect(x1, lo, 1, hi - lo + 1));
        } else {
            if (y1 < 0 || y1 >= s.height()) return;
            lo = std::max(lo, 0); hi = std::min(hi, s.width() - 1);
            for (int x = lo; x <= hi; ++x) s.scanLine(y1)[x] = p;
            if (lo <= hi) s.markDirty(QRect(lo, y1, hi - lo + 1, 1));
        }
        return;
    }
    // The rest: the pixel at step k along the longer axis follows from k alone (the same pixels
    // as stepping an error term), so only the steps that land on the surface are visited.
    const unsigned long long dx = std::llabs((long long)x2 - x1), dy = std::llabs((long long)y2 - y1);
    const bool xMajor = dx >= dy;
    const unsigned long long steps = xMajor ? dx : dy, minorSpan = xMajor ? dy : dx;
    const long long major0 = xMajor ? x1 : y1, minor0 = xMajor ? y1 : x1;
    const int majorDir = (xMajor ? x1 < x2 : y1 < y2) ? 1 : -1, minorDir = (xMajor ? y1 < y2 : x1 < x2) ? 1 : -1;
    const long long limit = xMajor ? s.width() : s.height();
    long long k0 = majorDir > 0 ? -major0 : major0 - (limit - 1);
    long long k1 = majorDir > 0 ? limit - major0 : major0 + 1;
    k0 = std::max(k0, 0LL);
    k1 = std::min(k1, (long long)steps);
    for (long long k = k0; k < k1; ++k) {
        // The minor offset is k * minorSpan / steps rounded, halves away from the start; the
        // product fits 64 bits unsigned for any two int end points.
        const unsigned long long p = (unsigned long long)k * minorSpan;
        const long long off = (long long)(p / steps + (2 * (p % steps) >= steps ? 1 : 0));
        // Both lie between the end points, so within int.
        const int major = int(major0 + majorDir * k), minor = int(minor0 + minorDir * off);
        if (xMajor) SetPixelV(s, major, minor, c);
        else SetPixelV(s, minor, major, c);
    }
}

}  // namespace bv
