// Metafiles and other picture files built byte by byte, for the tests and the benchmarks: the
// record builders, and the crafted inputs that once cost far more than their size (a small file
// that asks for a huge picture, a huge pen, overlapping glyphs, a bitmap claiming a huge size).
#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <initializer_list>

namespace bvtest {

inline void put16(QByteArray& b, int v) {
    const quint16 le = qToLittleEndian<quint16>(quint16(v));
    b.append(reinterpret_cast<const char*>(&le), 2);
}
inline void put32(QByteArray& b, qint64 v) {
    const quint32 le = qToLittleEndian<quint32>(quint32(v));
    b.append(reinterpret_cast<const char*>(&le), 4);
}

// A Windows metafile built record by record; parameters are the 16-bit words in file order.
struct Wmf {
    QByteArray records;
    Wmf& rec(int function, std::initializer_list<int> words, const QByteArray& tail = {}) {
        put32(records, 3 + qsizetype(words.size()) + (tail.size() + 1) / 2);
        put16(records, function);
        for (int w : words) put16(records, w);
        records += tail;
        if (tail.size() & 1) records += '\0';
        return *this;
    }
    QByteArray file(bool placeable, int right = 1000, int bottom = 1000, int inch = 1000) const {
        QByteArray out;
        if (placeable) {
            put32(out, 0x9AC6CDD7u);
            for (int v : {0, 0, 0, right, bottom, inch}) put16(out, v);
            put32(out, 0);
            put16(out, 0);
        }
        for (int v : {1, 9, 0x300}) put16(out, v);
        put32(out, 9 + (records.size() + 6) / 2);
        put16(out, 8);
        put32(out, 64);
        put16(out, 0);
        out += records;
        put32(out, 3);
        put16(out, 0);
        return out;
    }
};

// An enhanced metafile whose reference device has 96 pixels per inch, so that a device pixel
// is a picture pixel when the frame covers the device from its origin.
struct Emf {
    QByteArray records;
    int count = 0;
    Emf& rec(quint32 type, std::initializer_list<qint64> fields, const QByteArray& tail = {}) {
        put32(records, type);
        put32(records, 8 + 4 * qsizetype(fields.size()) + tail.size());
        for (qint64 f : fields) put32(records, f);
        records += tail;
        ++count;
        return *this;
    }
    // The frame in 0.01 mm.
    QByteArray file(qint64 frameRight = 2540, qint64 frameBottom = 2540) const {
        QByteArray out;
        put32(out, 1);
        put32(out, 108);
        for (qint64 v : {0LL, 0LL, 95LL, 95LL, 0LL, 0LL, frameRight, frameBottom}) put32(out, v);
        out += " EMF";
        put32(out, 0x10000);
        put32(out, 108 + records.size() + 20);
        put32(out, count + 2);
        put16(out, 16);
        put16(out, 0);
        for (int v : {0, 0, 0, 960, 960, 254, 254, 0, 0, 0, 254000, 254000}) put32(out, v);
        out += records;
        for (int v : {14, 20, 0, 0, 20}) put32(out, v);
        return out;
    }
    // A picture `side` pixels square: device pixels are picture pixels.
    QByteArray square(int side) const {
        const qint64 frame = std::llround(side * 2540.0 / 96);
        return file(frame, frame);
    }
};

// The largest square picture the loader takes: 8192 x 8192, all of the pixel limit.
constexpr int kWholeLimitSide = 8192;

// One polygon of `points` corners on a circle filling the picture, each corner joined to the one
// almost opposite, so that every edge crosses nearly every other.
inline QByteArray crossingStarEmf(int points, int side = kWholeLimitSide) {
    QByteArray pts;
    const int step = points / 2 - 1;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * double((qint64(i) * step) % points) / points;
        put32(pts, std::lround(side / 2.0 + side * 0.49 * std::cos(a)));
        put32(pts, std::lround(side / 2.0 + side * 0.49 * std::sin(a)));
    }
    Emf e;
    e.rec(39, {1, 0, 0x0000FF, 0}).rec(37, {1});  // a solid red brush
    e.rec(3, {0, 0, side, side, points}, pts);
    return e.square(side);
}

// One polyline of `points` points zigzagging across the picture under a pen `penWidth` wide.
inline QByteArray hugePenPolylineEmf(int points, int penWidth, int side = kWholeLimitSide) {
    QByteArray pts;
    quint32 seed = 12345;
    for (int i = 0; i < points; ++i) {
        seed = seed * 1103515245u + 12345u;
        put32(pts, (seed >> 8) % quint32(side));
        seed = seed * 1103515245u + 12345u;
        put32(pts, (seed >> 8) % quint32(side));
    }
    Emf e;
    e.rec(38, {1, 0, penWidth, 0, 0x000000}).rec(37, {1});  // a solid black pen
    e.rec(4, {0, 0, side, side, points}, pts);
    return e.square(side);
}

// One ExtTextOutW of `glyphs` capital Ws, every one at the same place (all advances 0), in a
// font `pixels` high.
inline QByteArray overlappingGlyphsEmf(int glyphs, int pixels, int side = kWholeLimitSide) {
    QByteArray font;
    for (int v : {-pixels, 0, 0, 0, 400}) put32(font, v);
    font.append(8, '\0');
    for (QChar c : QStringLiteral("Arial")) put16(font, c.unicode());
    font.append(332 - 12 - font.size(), '\0');
    QByteArray tail;
    for (int i = 0; i < glyphs; ++i) put16(tail, 'W');
    const qint64 dxAt = 76 + tail.size();
    for (int i = 0; i < glyphs; ++i) put32(tail, 0);
    Emf e;
    e.rec(82, {1}, font).rec(37, {1}).rec(18, {1});
    e.rec(84, {0, 0, -1, -1, 1, 0, 0, side / 4, side / 4, glyphs, 76, 0, 0, 0, -1, -1, dxAt}, tail);
    return e.square(side);
}

// A BITMAPINFOHEADER for an RLE8 bitmap of the given size with a one-colour table, and its
// pixels: one run and the end of the bitmap.
inline QByteArray rle8Header(int width, int height) {
    QByteArray h;
    put32(h, 40);
    put32(h, width);
    put32(h, height);
    put16(h, 1);
    put16(h, 8);
    put32(h, 1);  // BI_RLE8
    put32(h, 0);
    put32(h, 2835);
    put32(h, 2835);
    put32(h, 1);
    put32(h, 0);
    put32(h, 0x000000FF);  // the one colour
    return h;
}
inline QByteArray rle8Pixels() { return QByteArray("\x02\x00\x00\x01", 4); }

// `records` StretchDIBits records, each an RLE8 bitmap claiming width x height, in a picture
// 96 pixels square.
inline QByteArray claimingBitmapEmf(int records, int width, int height) {
    const QByteArray header = rle8Header(width, height), bits = rle8Pixels();
    Emf e;
    for (int i = 0; i < records; ++i)
        e.rec(81, {0, 0, 95, 95, 0, 0, 0, 0, width, height, 80, header.size(), 80 + header.size(), bits.size(), 0, 0x00CC0020, 96, 96},
              header + bits);
    return e.file();
}

// `pens` CreatePenIndirect records in a row (six bytes each: a solid black pen without
// parameters), none deleted, then a line.
inline QByteArray manyPensWmf(int pens) {
    Wmf w;
    w.rec(0x020C, {96, 96});
    for (int i = 0; i < pens; ++i) w.rec(0x02FA, {});
    w.rec(0x012D, {0}).rec(0x0213, {90, 90});
    return w.file(false);
}

// A StretchBlt with a monochrome BITMAP16 of width x height, all of its pixels in the file.
inline QByteArray bitmap16Wmf(int width, int height) {
    const int stride = ((width + 15) / 16) * 2;
    QByteArray bitmap;
    for (int v : {0, width, height, stride}) put16(bitmap, v);
    bitmap += char(1);  // planes
    bitmap += char(1);  // bits per pixel
    bitmap.append(qsizetype(stride) * height, char(0x55));
    Wmf w;
    w.rec(0x020C, {96, 96});
    // rop SRCCOPY, source height, width, y, x, destination height, width, y, x, then the bitmap
    w.rec(0x0B23, {0x0020, 0x00CC, height, width, 0, 0, 96, 96, 0, 0}, bitmap);
    return w.file(false);
}

// A one-rectangle EMF whose frame asks for the whole picture limit.
inline QByteArray wholeLimitEmf() {
    Emf e;
    e.rec(43, {10, 10, 100, 100});
    return e.square(kWholeLimitSide);
}

// A bitmap file with an RLE8 bitmap claiming width x height.
inline QByteArray claimingRle8Bmp(int width, int height) {
    const QByteArray header = rle8Header(width, height), bits = rle8Pixels();
    QByteArray file("BM");
    put32(file, 14 + header.size() + bits.size());
    put32(file, 0);
    put32(file, 14 + header.size());
    return file + header + bits;
}

// A GIF whose screen and only image claim width x height, with a few bytes of image data.
inline QByteArray claimingGif(int width, int height) {
    QByteArray g("GIF89a");
    put16(g, width);
    put16(g, height);
    g += char(0x80);  // a two-colour global table
    g += char(0);
    g += char(0);
    g += QByteArray("\xFF\x00\x00\x00\x00\x00", 6);
    g += char(0x2C);
    put16(g, 0);
    put16(g, 0);
    put16(g, width);
    put16(g, height);
    g += char(0);
    g += char(2);  // LZW minimum code size
    g += QByteArray("\x02\x44\x01\x00", 4);
    g += char(0x3B);
    return g;
}

}  // namespace bvtest
