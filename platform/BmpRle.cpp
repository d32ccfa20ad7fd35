// Run-length decoding of bitmap data. Every step consumes input and every write is clipped to
// the picture, so bad runs can neither overrun the image nor loop for long.
#include "BmpRle.h"
#include <algorithm>

namespace bv::bmp {

namespace {

struct Cursor {
    QImage& image;
    const int w, h;
    int x = 0, y = 0;  // y counts rows from the bottom, as the file does

    QRgb* row() { return reinterpret_cast<QRgb*>(image.scanLine(h - 1 - y)); }
    bool inside() const { return y < h; }
    // How many of n pixels from x fall inside the row.
    int room(int n) const { return std::clamp(w - x, 0, n); }
};

}  // namespace

bool decodeRle(const uchar* p, qsizetype size, RleKind kind, const QRgb* palette, QImage& image) {
    Cursor c{image, image.width(), image.height()};
    qsizetype i = 0;
    while (c.inside()) {
        if (size - i < 2) return c.y == c.h - 1 && c.x >= c.w;
        const int count = p[i], code = p[i + 1];
        if (count > 0) {
            // An encoded run: one pixel value (two alternating ones for RLE4) repeated.
            QRgb a, b;
            if (kind == RleKind::Rle24) {
                if (size - i < 4) return false;
                a = b = qRgb(p[i + 3], p[i + 2], p[i + 1]);
                i += 4;
            } else {
                a = palette[kind == RleKind::Rle8 ? code : code >> 4];
                b = palette[kind == RleKind::Rle8 ? code : code & 15];
                i += 2;
            }
            const int n = c.room(count);
            QRgb* d = c.row() + c.x;
            for (int k = 0; k < n; ++k) d[k] = (k & 1) ? b : a;
            c.x = std::min(c.x + count, c.w);
            continue;
        }
        i += 2;
        if (code == 0) {  // end of line
            c.x = 0;
            ++c.y;
        } else if (code == 1) {  // end of bitmap
            return true;
        } else if (code == 2) {  // delta: skip right and up
            if (size - i < 2) return false;
            c.x = std::min(c.x + p[i], c.w);
            c.y = std::min(c.y + p[i + 1], c.h);
            i += 2;
        } else {  // an absolute run of `code` literal pixels, padded to an even byte count
            const int n = code;
            const qsizetype bytes = kind == RleKind::Rle8 ? n : kind == RleKind::Rle4 ? (n + 1) / 2 : qsizetype(n) * 3;
            if (size - i < bytes) return false;
            const int m = c.room(n);
            QRgb* d = c.row() + c.x;
            const uchar* s = p + i;
            for (int k = 0; k < m; ++k) {
                if (kind == RleKind::Rle8) d[k] = palette[s[k]];
                else if (kind == RleKind::Rle4) d[k] = palette[(k & 1) ? (s[k / 2] & 15) : (s[k / 2] >> 4)];
                else d[k] = qRgb(s[3 * k + 2], s[3 * k + 1], s[3 * k]);
            }
            c.x = std::min(c.x + n, c.w);
            i += bytes + (bytes & 1);
        }
    }
    return true;
}

}  // namespace bv::bmp
