// The Windows metafile player. Parameters come as 16-bit words, most of them in reverse order
// (y before x, bottom before top); every object record takes the lowest free slot of the
// table, so records that make objects we do not draw (palettes, regions) still take theirs.
// The window always maps onto the whole picture: viewport records are passed over.
#include "MetafilePlay.h"

namespace bv::metafile {

namespace {

// The record's n-th parameter word.
qint16 w(const RecordBytes& r, int n) { return r.i16(6 + 2 * qsizetype(n)); }
// A rectangle given as bottom, right, top, left from parameter n.
QRectF boxAt(const RecordBytes& r, int n) { return QRectF(QPointF(w(r, n + 3), w(r, n + 2)), QPointF(w(r, n + 1), w(r, n))); }

// Points are stored x first, unlike the parameter words. A count that does not fit in the record
// gives an empty list before any memory is reserved for it.
QVector<QPointF> pointsAt(const RecordBytes& r, qsizetype o, qsizetype count) {
    QVector<QPointF> pts;
    if (!r.has(o, count * 4)) return pts;
    pts.reserve(count);
    for (qsizetype i = 0; i < count; ++i) pts.append(QPointF(r.i16(o + 4 * i), r.i16(o + 4 * i + 2)));
    return pts;
}

// All the point counts come first, then all the points. With two polygons the counts are at 8 and
// 10 and the points start at 12; if the first has 3 points, the second starts at 24.
QVector<QVector<QPointF>> polyPolygonAt(const RecordBytes& r) {
    const qsizetype polys = r.u16(6);
    QVector<QVector<QPointF>> out;
    if (!r.has(8, polys * 2)) return out;
    qsizetype at = 8 + polys * 2;
    for (qsizetype i = 0; i < polys; ++i) {
        const qsizetype n = r.u16(8 + 2 * i);
        const QVector<QPointF> pts = pointsAt(r, at, n);
        // One polygon that runs past the record drops the whole set, while a polygon with a count
        // of 0 passes as an empty list.
        if (pts.size() != n) return {};
        out.append(pts);
        at += n * 4;
    }
    return out;
}

// Each byte becomes one character, which keeps the spacings in extTextOut in step with the text by
// index.
QString latin1At(const RecordBytes& r, qsizetype o, qsizetype length) {
    if (!r.has(o, length)) return {};
    return QString::fromLatin1(reinterpret_cast<const char*>(r.p + o), length);
}

void extTextOut(const RecordBytes& r, Dc& dc) {
    const QPointF ref(w(r, 1), w(r, 0));
    const qsizetype length = r.u16(10);
    const quint16 options = r.u16(12);
    // Either of these two bits means that four rectangle words stand before the text, moving it
    // from 14 to 22.
    const bool hasRect = options & 0x6;
    const qsizetype at = hasRect ? 22 : 14;
    // Without a rectangle these offsets belong to what follows the options, so rect is passed on
    // only when hasRect is set.
    const QRectF rect(QPointF(r.i16(14), r.i16(16)), QPointF(r.i16(18), r.i16(20)));
    if (!r.has(at, length)) return;
    const QString s = latin1At(r, at, length);
    QVector<double> dx;
    // The text is padded to an even length: 5 bytes at 14 put the spacings at 20. They are taken
    // only if one for each character fits; otherwise dx stays empty.
    const qsizetype dxAt = at + length + (length & 1);
    if (r.has(dxAt, length * 2))
        for (qsizetype i = 0; i < length; ++i) dx.append(r.i16(dxAt + 2 * i));
    dc.text(ref, s, dx, options, hasRect ? &rect : nullptr);
}

// An old device-dependent bitmap (BITMAP16): only the layouts that need no palette.
// Like every bitmap in a record, its size is checked and charged before it is allocated.
QImage bitmap16At(const RecordBytes& r, qsizetype o, Dc& dc, long long maxPixels) {
    const int width = r.i16(o + 2), height = r.i16(o + 4), stride = r.u16(o + 6), planes = r.u8(o + 8), bits = r.u8(o + 9);
    if (width <= 0 || height <= 0 || planes != 1 || (bits != 1 && bits != 24 && bits != 32)) return {};
    // A row must hold all its pixels, so 9 pixels of 1 bit need a stride of at least 2. With all
    // rows inside the record, the loops below can read without further checks.
    if (stride < (qsizetype(width) * bits + 7) / 8 || !r.has(o + 10, qsizetype(stride) * height)) return {};
    // Asked after the layout checks, so a malformed bitmap is turned away without using up the
    // allowance.
    if (!dc.mayDecodeBitmap(width, height, maxPixels)) return {};
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull()) return {};
    for (int y = 0; y < height; ++y) {
        const uchar* row = r.p + o + 10 + qsizetype(stride) * y;
        QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1. Set bits become
            // white and clear ones black.
            if (bits == 1) out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFFFu : 0xFF000000u;
            else out[x] = qRgb(row[x * (bits / 8) + 2], row[x * (bits / 8) + 1], row[x * (bits / 8)]);
        }
    }
    return img;
}

// The blit records: with a bitmap, or (one word shorter than its number says) without one.
void blit(const RecordBytes& r, quint16 function, Dc& dc, long long maxPixels) {
    const quint32 rop = r.u32(6);
    // The function's high byte plus the three words of size and function gives the length without
    // a bitmap: 0x0940 gives 9 + 3 = 12 words, or 24 bytes.
    const bool noBitmap = r.n / 2 == (function >> 8) + 3;
    const bool stretch = function == 0x0B41 || function == 0x0B23;
    if (noBitmap) {
        // rop, [source size,] source origin, a reserved word, then the destination.
        const int d = stretch ? 7 : 5;
        dc.patBlt(QRectF(w(r, d + 3), w(r, d + 2), w(r, d + 1), w(r, d)), rop);
        return;
    }
    const int d = stretch ? 6 : 4;  // destination height, width, y, x
    const QRectF dest(w(r, d + 3), w(r, d + 2), w(r, d + 1), w(r, d));
    // The records that do not stretch give no source size, so the destination's is used and pixels
    // map one to one.
    const double sw = stretch ? w(r, 3) : dest.width(), sh = stretch ? w(r, 2) : dest.height();
    const double sx = stretch ? w(r, 5) : w(r, 3), sy = stretch ? w(r, 4) : w(r, 2);
    // The bitmap follows the four destination words: at 26 when stretching, at 22 otherwise.
    const qsizetype at = 6 + 2 * qsizetype(d + 4);
    if (function == 0x0B41 || function == 0x0940) {
        const Dib dib = packedDib(r.sub(at, r.n - at), dc, maxPixels);
        dc.bitmap(dest, dib.image, dib.source(sx, sy, sw, sh), rop);
    } else {
        // bitmap16At reads its rows from the top down, so the source rectangle needs no flipping
        // as it does for a Dib.
        dc.bitmap(dest, bitmap16At(r, at, dc, maxPixels), QRectF(sx, sy, sw, sh), rop);
    }
}

// Plays one record. The functions not listed, the end record's 0 among them, do nothing.
void play(const RecordBytes& r, quint16 function, Dc& dc, long long maxPixels) {
    switch (function) {
    case 0x001E: dc.save(); break;
    case 0x0102: dc.setBkMode(w(r, 0)); break;
    case 0x0103: dc.setMapMode(w(r, 0)); break;
    case 0x0104: dc.setRop2(w(r, 0)); break;
    case 0x0106: dc.setPolyFillMode(w(r, 0)); break;
    case 0x0127: dc.restore(w(r, 0)); break;
    // w is signed, so a table index is cast back: 40000 would otherwise arrive as -25536.
    case 0x012D: dc.selectObject(quint16(w(r, 0))); break;
    case 0x012E: dc.setTextAlign(quint16(w(r, 0))); break;
    case 0x01F0: dc.deleteObject(quint16(w(r, 0))); break;
    case 0x0201: dc.setBkColor(colorAt(r, 6)); break;
    case 0x0209: dc.setTextColor(colorAt(r, 6)); break;
    case 0x020B: dc.setWindowOrg(QPointF(w(r, 1), w(r, 0))); break;
    case 0x020C: dc.setWindowExt(QPointF(w(r, 1), w(r, 0))); break;
    case 0x020F: dc.offsetWindowOrg(QPointF(w(r, 1), w(r, 0))); break;
    case 0x0410: dc.scaleWindowExt(w(r, 3), w(r, 2), w(r, 1), w(r, 0)); break;
    case 0x0213: dc.lineTo(QPointF(w(r, 1), w(r, 0))); break;
    case 0x0214: dc.moveTo(QPointF(w(r, 1), w(r, 0))); break;
    case 0x0220: dc.offsetClip(QPointF(w(r, 1), w(r, 0))); break;
    case 0x0324: dc.polygon(pointsAt(r, 8, r.u16(6))); break;
    case 0x0325: dc.polyline(pointsAt(r, 8, r.u16(6))); break;
    case 0x0538: dc.polyPolygon(polyPolygonAt(r)); break;
    case 0x0415: dc.excludeClipRect(boxAt(r, 0)); break;
    case 0x0416: dc.intersectClipRect(boxAt(r, 0)); break;
    case 0x0418: dc.ellipse(boxAt(r, 0)); break;
    case 0x041B: dc.rectangle(boxAt(r, 0)); break;
    // The colour fills words 0 and 1, which puts y and x in words 2 and 3.
    case 0x041F: dc.setPixel(QPointF(w(r, 3), w(r, 2)), colorAt(r, 6)); break;
    case 0x061C: dc.roundRect(boxAt(r, 2), QSizeF(w(r, 1), w(r, 0))); break;
    case 0x0817:
    case 0x081A:
    // The two points that bound the arc take the first four words, so the box starts at parameter
    // 4.
    case 0x0830: {
        const Dc::ArcKind kind = function == 0x0817 ? Dc::ArcKind::Arc : function == 0x081A ? Dc::ArcKind::Pie : Dc::ArcKind::Chord;
        dc.arc(kind, boxAt(r, 4), QPointF(w(r, 3), w(r, 2)), QPointF(w(r, 1), w(r, 0)));
        break;
    }
    case 0x0521: {
        const qsizetype length = r.u16(6);
        // The position comes after the padded text: with 3 characters, y is at 12 and x at 14. If
        // those four bytes fit, the text before them does too.
        const qsizetype after = 8 + length + (length & 1);
        if (r.has(after, 4)) dc.text(QPointF(r.i16(after + 2), r.i16(after)), latin1At(r, 8, length), {}, 0, nullptr);
        break;
    }
    case 0x0A32: extTextOut(r, dc); break;
    case 0x061D: dc.patBlt(QRectF(w(r, 5), w(r, 4), w(r, 3), w(r, 2)), r.u32(6)); break;
    case 0x0922:
    case 0x0940:
    case 0x0B23:
    case 0x0B41: blit(r, function, dc, maxPixels); break;
    case 0x0F43: {  // StretchDIB
        // Words 0 and 1 are the raster operation, 3 to 6 the source and 7 to 10 the destination;
        // the bitmap follows at 6 + 2 * 11 = 28.
        const Dib dib = packedDib(r.sub(28, r.n - 28), dc, maxPixels);
        dc.bitmap(QRectF(w(r, 10), w(r, 9), w(r, 8), w(r, 7)), dib.image, dib.source(w(r, 6), w(r, 5), w(r, 4), w(r, 3)), r.u32(6));
        break;
    }
    case 0x02FA: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        // The width is a point of which only x is used; its y at offset 10 is skipped, so the
        // colour is at 12.
        o.pen = MetaPen{r.u16(6), double(r.i16(8)), colorAt(r, 12)};
        dc.addObject(o);
        break;
    }
    case 0x02FC: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush = MetaBrush{r.u16(6), colorAt(r, 8), r.u16(12), {}};
        dc.addObject(o);
        break;
    }
    case 0x02FB: {
        GdiObject o;
        o.kind = GdiObject::Font;
        o.font = logFontAt(r, 6, false);
        dc.addObject(o);
        break;
    }
    case 0x0142: {  // DIBCreatePatternBrush
        GdiObject o;
        o.kind = GdiObject::Brush;
        // When the first word is 3 nothing is decoded and the tile is made from a null image, but
        // the brush still takes its slot.
        const Dib dib = r.u16(6) == 3 ? Dib{} : packedDib(r.sub(10, r.n - 10), dc, maxPixels);
        o.brush = MetaBrush{5, kBlack, 0, patternTile(dib, dc.patternPixelsLeft())};
        dc.addObject(o);
        break;
    }
    case 0x01F9: {  // CreatePatternBrush: an old bitmap, shown as grey
        GdiObject o;
        o.kind = GdiObject::Brush;
        // The record's pixels are not read. The brush is added all the same, so that later objects
        // get the slots the file expects.
        o.brush = MetaBrush{3, kBlack, 0, {}};
        dc.addObject(o);
        break;
    }
    case 0x00F7:
    case 0x06FF: {  // palettes and regions take a slot
        // If slots 0 and 1 are taken, a palette gets 2 and the next pen 3. Without this entry the
        // pen would get 2, and later selections would pick the wrong objects.
        GdiObject o;
        o.kind = GdiObject::Other;
        dc.addObject(o);
        break;
    }
    default: break;
    }
}

}  // namespace

void playWmf(const QByteArray& bytes, const MetafileRecords& records, Dc& dc, long long maxPixels) {
    const RecordBytes file{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    // Each record gets a view of its own, so offsets count from its start and r.n is its own
    // length, which blit relies on. File order matters because records build on the state and
    // objects left by earlier ones.
    for (const MetafileRecord& rec : records.records) play(file.sub(rec.offset, rec.size), quint16(rec.type), dc, maxPixels);
}

}  // namespace bv::metafile
