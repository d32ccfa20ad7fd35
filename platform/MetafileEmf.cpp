// The enhanced metafile player: each record's fields checked against its size, then handed to
// the drawing context. Records we do not draw (palettes, colour management, comments, the
// rarer blits) are passed over.
#include "MetafilePlay.h"
#include <cmath>

namespace bv::metafile {

namespace {

// Offsets count from the start of the record, whose first 8 bytes are its type and size, so a
// record's own fields begin at 8.
QPointF pointAt(const RecordBytes& r, qsizetype o) { return QPointF(r.i32(o), r.i32(o + 4)); }
// Four edges become two corners. The differences are taken in double, so extreme edges cannot
// overflow an int. The result is not normalised: right < left gives a negative width.
QRectF rectAt(const RecordBytes& r, qsizetype o) {
    const double left = r.i32(o), top = r.i32(o + 4), right = r.i32(o + 8), bottom = r.i32(o + 12);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// `count` points of 32 or 16 bits each coordinate from `o`; empty when they do not fit.
QVector<QPointF> pointsAt(const RecordBytes& r, qsizetype o, quint32 count, bool small) {
    const qsizetype step = small ? 4 : 8;
    QVector<QPointF> pts;
    // The count comes from the record, so it is widened before the multiplication and checked
    // against the record before reserve() allocates for it. Three small points at 28 need 12
    // bytes, 28 to 39.
    if (!r.has(o, qsizetype(count) * step)) return pts;
    pts.reserve(count);
    for (quint32 i = 0; i < count; ++i, o += step)
        pts.append(small ? QPointF(r.i16(o), r.i16(o + 2)) : pointAt(r, o));
    return pts;
}

// The polygons of a poly-poly record: counts, then all the points.
QVector<QVector<QPointF>> polysAt(const RecordBytes& r, bool small) {
    const quint32 polys = r.u32(24), total = r.u32(28);
    QVector<QVector<QPointF>> out;
    if (!r.has(32, qsizetype(polys) * 4)) return out;
    const QVector<QPointF> pts = pointsAt(r, 32 + qsizetype(polys) * 4, total, small);
    // pointsAt reports a misfit as an empty list, so comparing sizes tells that apart from a total
    // that really is 0.
    if (pts.size() != qsizetype(total)) return out;
    qsizetype at = 0;
    for (quint32 i = 0; i < polys; ++i) {
        const quint32 n = r.u32(32 + 4 * qsizetype(i));
        // `at` never passes `total`, so the subtraction stays non-negative. Counts that add up to
        // less than `total` are accepted and the spare points ignored.
        if (n > quint64(total - at)) return {};
        out.append(pts.mid(at, n));
        at += n;
    }
    return out;
}

// Six floats in the order m11, m12, m21, m22, dx, dy, which is also QTransform's order: x' = m11·x
// + m21·y + dx. They take 24 bytes, so in the modify record, where they start at 8, the mode
// follows at 32.
QTransform xformAt(const RecordBytes& r, qsizetype o) {
    return QTransform(r.f32(o), r.f32(o + 4), r.f32(o + 8), r.f32(o + 12), r.f32(o + 16), r.f32(o + 20));
}

// The rectangles of region data (a 32-byte header, then the rectangles), or nullopt.
std::optional<QVector<QRectF>> regionAt(const RecordBytes& r, qsizetype o, quint32 bytes) {
    const RecordBytes data = r.sub(o, bytes);
    if (data.n < 32) return std::nullopt;
    const quint32 headerBytes = data.u32(0), count = data.u32(8);
    // The rectangles start where the header says it ends, so a header longer than 32 bytes is
    // stepped over.
    if (headerBytes < 32 || !data.has(headerBytes, qsizetype(count) * 16)) return std::nullopt;
    QVector<QRectF> rects;
    rects.reserve(std::min<quint32>(count, 4096));
    // At most 4096 rectangles are kept; a longer region is cut short there, not rejected.
    for (quint32 i = 0; i < count && i < 4096; ++i) rects.append(rectAt(data, headerBytes + 16 * qsizetype(i)));
    return rects;
}

// `fields` is the offset of four consecutive values: offset and size of the bitmap header, then
// offset and size of the pixels. Both offsets count from the start of the record. A header size of
// 0 or a part that does not fit gives an empty Dib.
Dib dibAt(const RecordBytes& r, qsizetype fields, Dc& dc, long long maxPixels) {
    const quint32 offBmi = r.u32(fields), cbBmi = r.u32(fields + 4), offBits = r.u32(fields + 8), cbBits = r.u32(fields + 12);
    if (cbBmi == 0 || !r.has(offBmi, cbBmi) || !r.has(offBits, cbBits)) return {};
    return dibFromParts(r.sub(offBmi, cbBmi), r.sub(offBits, cbBits), dc, maxPixels);
}

void text(const RecordBytes& r, Dc& dc, bool wide) {
    // The last fixed field, the offset of the advances, occupies bytes 72 to 75.
    if (r.n < 76) return;
    const QPointF ref = pointAt(r, 36);
    const quint32 chars = r.u32(44), offString = r.u32(48), options = r.u32(52), offDx = r.u32(72);
    if (chars > 65536 || !r.has(offString, qsizetype(chars) * (wide ? 2 : 1))) return;
    QString s;
    // Narrow characters are taken as the code point of the same value; no code page is applied.
    for (quint32 i = 0; i < chars; ++i) s.append(wide ? QChar(r.u16(offString + 2 * qsizetype(i))) : QChar(r.u8(offString + i)));
    QVector<double> dx;
    const int step = (options & 0x2000) ? 8 : 4;  // ETO_PDY: a vertical advance after each one
    // Advances that are absent or do not fit leave dx empty, and the text is still drawn. With
    // 8-byte steps only the horizontal half is read: character 2 takes its advance from offDx +
    // 16.
    if (offDx && r.has(offDx, qsizetype(chars) * step))
        for (quint32 i = 0; i < chars; ++i) dx.append(r.i32(offDx + step * qsizetype(i)));
    const QRectF rect = rectAt(r, 56);
    // 0x2 (opaque) and 0x4 (clipped) are the options that use the rectangle. It is a local, so the
    // pointer is good only during the call.
    dc.text(ref, s, dx, options, (options & 0x6) ? &rect : nullptr);
}

// The compact text record: the characters sit directly behind the fixed fields, so their place
// depends on whether the 16-byte rectangle at 36 is there, at 52 with it and at 36 without. No
// advances are read.
void smallText(const RecordBytes& r, Dc& dc) {
    const QPointF ref = pointAt(r, 8);
    const quint32 chars = r.u32(16), options = r.u32(20);
    const bool noRect = options & 0x100, narrow = options & 0x200;
    const qsizetype at = noRect ? 36 : 52;
    if (chars > 65536 || !r.has(at, qsizetype(chars) * (narrow ? 1 : 2))) return;
    QString s;
    for (quint32 i = 0; i < chars; ++i) s.append(narrow ? QChar(r.u8(at + i)) : QChar(r.u16(at + 2 * qsizetype(i))));
    // When the record has no rectangle these bytes belong to the characters, so the value is then
    // not passed on.
    const QRectF rect = rectAt(r, 36);
    dc.text(ref, s, {}, options, !noRect && (options & 0x6) ? &rect : nullptr);
}

// Vertices of 16 bytes start at 36, followed by the shapes as vertex indices: two per rectangle
// (modes 0 and 1), three per triangle (mode 2). A shape naming a vertex outside the table is
// skipped and the rest are still drawn.
void gradient(const RecordBytes& r, Dc& dc) {
    const quint32 vertices = r.u32(24), shapes = r.u32(28), mode = r.u32(32);
    if (mode > 2 || !r.has(36, qsizetype(vertices) * 16)) return;
    const auto colour = [&](quint32 v) {
        const qsizetype o = 36 + 16 * qsizetype(v);
        // Channels are 16 bits wide and the high byte is kept: 0xFF00 becomes 255, 0x8000 becomes
        // 128. The fourth channel, alpha, is not read.
        return QColor(r.u16(o + 8) >> 8, r.u16(o + 10) >> 8, r.u16(o + 12) >> 8);
    };
    const auto point = [&](quint32 v) { return pointAt(r, 36 + 16 * qsizetype(v)); };
    const qsizetype at = 36 + 16 * qsizetype(vertices), each = mode == 2 ? 12 : 8;
    if (!r.has(at, qsizetype(shapes) * each)) return;
    for (quint32 i = 0; i < shapes; ++i) {
        const qsizetype o = at + each * qsizetype(i);
        const quint32 a = r.u32(o), b = r.u32(o + 4);
        if (a >= vertices || b >= vertices) continue;
        if (mode < 2) {
            dc.gradientRect(QRectF(point(a), point(b)), colour(a), colour(b), mode == 1);
        } else {
            // Triangles get the mean of their corners' colours.
            const quint32 c = r.u32(o + 8);
            if (c >= vertices) continue;
            const QColor ca = colour(a), cb = colour(b), cc = colour(c);
            // Integer division rounds down: reds of 255, 0 and 0 give 85.
            const QColor mean((ca.red() + cb.red() + cc.red()) / 3, (ca.green() + cb.green() + cc.green()) / 3,
                              (ca.blue() + cb.blue() + cc.blue()) / 3);
            dc.fillPolygon({point(a), point(b), point(c)}, MetaBrush{0, fromQRgb(mean.rgb()), 0, {}});
        }
    }
}

// Maps one record to one or a few calls on dc. Records that carry a bounding rectangle hold it at
// 8 to 23, unread here, so their fields start at 24. In the paired cases the higher number is the
// form with 16-bit coordinates. A point list that does not fit reaches dc as an empty list.
void play(const RecordBytes& r, quint32 type, Dc& dc, long long maxPixels) {
    switch (type) {
    case 2: case 85: dc.polyBezier(pointsAt(r, 28, r.u32(24), type == 85)); break;
    case 3: case 86: dc.polygon(pointsAt(r, 28, r.u32(24), type == 86)); break;
    case 4: case 87: dc.polyline(pointsAt(r, 28, r.u32(24), type == 87)); break;
    case 5: case 88: dc.polyBezierTo(pointsAt(r, 28, r.u32(24), type == 88)); break;
    case 6: case 89: dc.polylineTo(pointsAt(r, 28, r.u32(24), type == 89)); break;
    case 7: case 90: dc.polyPolyline(polysAt(r, type == 90)); break;
    case 8: case 91: dc.polyPolygon(polysAt(r, type == 91)); break;
    case 9: dc.setWindowExt(pointAt(r, 8)); break;
    case 10: dc.setWindowOrg(pointAt(r, 8)); break;
    case 11: dc.setViewportExt(pointAt(r, 8)); break;
    case 12: dc.setViewportOrg(pointAt(r, 8)); break;
    case 15: dc.setPixel(pointAt(r, 8), colorAt(r, 16)); break;
    case 17: dc.setMapMode(r.i32(8)); break;
    case 18: dc.setBkMode(r.i32(8)); break;
    case 19: dc.setPolyFillMode(r.i32(8)); break;
    case 20: dc.setRop2(r.i32(8)); break;
    case 22: dc.setTextAlign(r.u32(8)); break;
    case 24: dc.setTextColor(colorAt(r, 8)); break;
    case 25: dc.setBkColor(colorAt(r, 8)); break;
    case 26: dc.offsetClip(pointAt(r, 8)); break;
    case 27: dc.moveTo(pointAt(r, 8)); break;
    case 29: dc.excludeClipRect(rectAt(r, 8)); break;
    case 30: dc.intersectClipRect(rectAt(r, 8)); break;
    case 31: dc.scaleViewportExt(r.i32(8), r.i32(12), r.i32(16), r.i32(20)); break;
    case 32: dc.scaleWindowExt(r.i32(8), r.i32(12), r.i32(16), r.i32(20)); break;
    case 33: dc.save(); break;
    case 34: dc.restore(r.i32(8)); break;
    case 35: dc.setWorldTransform(xformAt(r, 8)); break;
    case 36: dc.modifyWorldTransform(xformAt(r, 8), r.u32(32)); break;
    case 37: dc.selectObject(r.u32(8)); break;
    case 38: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        // The width is stored as a point; its x at 16 is used, and the y at 20 is passed over to
        // reach the colour at 24.
        o.pen = MetaPen{r.u32(12), double(r.i32(16)), colorAt(r, 24)};
        dc.putObject(r.u32(8), o);
        break;
    }
    case 39: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush = MetaBrush{r.u32(12), colorAt(r, 16), r.u32(20), {}};
        dc.putObject(r.u32(8), o);
        break;
    }
    case 40: dc.deleteObject(r.u32(8)); break;
    case 41: dc.angleArc(pointAt(r, 8), r.u32(16), r.f32(20), r.f32(24)); break;
    case 42: dc.ellipse(rectAt(r, 8)); break;
    case 43: dc.rectangle(rectAt(r, 8)); break;
    case 44: dc.roundRect(rectAt(r, 8), QSizeF(r.i32(24), r.i32(28))); break;
    case 45: dc.arc(Dc::ArcKind::Arc, rectAt(r, 8), pointAt(r, 24), pointAt(r, 32)); break;
    case 46: dc.arc(Dc::ArcKind::Chord, rectAt(r, 8), pointAt(r, 24), pointAt(r, 32)); break;
    case 47: dc.arc(Dc::ArcKind::Pie, rectAt(r, 8), pointAt(r, 24), pointAt(r, 32)); break;
    // A palette takes a slot in the same table as pens and brushes, so the slot is filled with a
    // kind that is none of the drawable ones.
    case 49: {
        GdiObject o;
        o.kind = GdiObject::Other;
        dc.putObject(r.u32(8), o);
        break;
    }
    case 54: dc.lineTo(pointAt(r, 8)); break;
    case 55: dc.arc(Dc::ArcKind::ArcTo, rectAt(r, 8), pointAt(r, 24), pointAt(r, 32)); break;
    case 57: dc.setArcDirection(r.i32(8)); break;
    case 58: dc.setMiterLimit(r.u32(8)); break;
    case 59: dc.beginPath(); break;
    case 60: dc.endPath(); break;
    case 61: dc.closeFigure(); break;
    case 62: dc.fillPath(); break;
    case 63: dc.strokeAndFillPath(); break;
    case 64: dc.strokePath(); break;
    case 67: dc.selectClipPath(r.i32(8)); break;
    case 68: dc.abortPath(); break;
    case 71: {  // FillRgn with a brush from the table
        const auto rects = regionAt(r, 32, r.u32(24));
        const auto brush = dc.brushObject(r.u32(28));
        // Without a brush in the slot nothing is filled. Passing the empty optional on would make
        // this the same call as the next case, which names no brush.
        if (rects && brush) dc.fillRegion(*rects, brush);
        break;
    }
    case 74: {
        const auto rects = regionAt(r, 28, r.u32(24));
        if (rects) dc.fillRegion(*rects, std::nullopt);
        break;
    }
    // A data size of 0 means no region was given; nullopt with copy mode then removes the clip.
    case 75: dc.selectClipRegion(r.u32(8) ? regionAt(r, 16, r.u32(8)) : std::nullopt, r.i32(12)); break;
    case 76:
    case 77: {  // BitBlt, StretchBlt: a source bitmap or, without one, a pattern fill
        // These are position and size, not two corners, so rectAt does not fit here.
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        const quint32 rop = r.u32(40);
        const Dib dib = dibAt(r, 84, dc, maxPixels);
        // Only StretchBlt stores a source size, behind the bitmap fields; BitBlt copies at the
        // size of the destination.
        const double sw = type == 77 ? r.i32(100) : dest.width(), sh = type == 77 ? r.i32(104) : dest.height();
        // The recorded header size decides, not whether the image could be read. A bitmap that is
        // present but unreadable must not turn into a pattern fill.
        if (r.u32(88) == 0) dc.patBlt(dest, rop);
        else dc.bitmap(dest, dib.image, QRectF(r.i32(44), r.i32(48), sw, sh), rop);
        break;
    }
    case 80: {  // SetDIBitsToDevice
        const Dib dib = dibAt(r, 48, dc, maxPixels);
        const double w = r.i32(40), h = r.i32(44);
        // The record has one size, used for source and destination alike, and no raster operation,
        // so plain copy (SRCCOPY) is passed.
        dc.bitmap(QRectF(r.i32(24), r.i32(28), w, h), dib.image, dib.source(r.i32(32), r.i32(36), w, h), 0x00CC0020u);
        break;
    }
    case 81: {  // StretchDIBits
        const Dib dib = dibAt(r, 48, dc, maxPixels);
        // The destination size lies at 72 and 76, behind the bitmap fields, apart from its
        // position at 24; the size at 40 and 44 is the source's.
        dc.bitmap(QRectF(r.i32(24), r.i32(28), r.i32(72), r.i32(76)), dib.image, dib.source(r.i32(32), r.i32(36), r.i32(40), r.i32(44)),
                  r.u32(68));
        break;
    }
    case 82: {
        GdiObject o;
        o.kind = GdiObject::Font;
        o.font = logFontAt(r, 12, true);
        dc.putObject(r.u32(8), o);
        break;
    }
    case 83: case 84: text(r, dc, type == 84); break;
    case 93:
    case 94: {  // CreateMonoBrush, CreateDIBPatternBrushPt
        GdiObject o;
        o.kind = GdiObject::Brush;
        // All pattern brushes of the table draw on one pixel allowance kept by dc, so it is handed
        // over by reference.
        o.brush = MetaBrush{type == 93 ? 3u : 6u, kBlack, 0, patternTile(dibAt(r, 16, dc, maxPixels), dc.patternPixelsLeft())};
        dc.putObject(r.u32(8), o);
        break;
    }
    case 95: {  // ExtCreatePen: a hatched or pattern pen draws in its colour
        GdiObject o;
        o.kind = GdiObject::Pen;
        // The width is unsigned here, unlike in the plain pen record. The brush style at 36 and
        // any dash lengths at the end are not read.
        o.pen = MetaPen{r.u32(28), double(r.u32(32)), colorAt(r, 40)};
        dc.putObject(r.u32(8), o);
        break;
    }
    case 108: smallText(r, dc); break;
    case 118: gradient(r, dc); break;
    default: break;
    }
}

}  // namespace

// Records run strictly in order, because selected objects, mapping, clip and current point stay in
// dc from one to the next. Each record gets a view cut to its own extent, so offsets and size
// checks are relative to that record. The views point into `bytes`, which must stay unchanged
// meanwhile.
void playEmf(const QByteArray& bytes, const MetafileRecords& records, Dc& dc, long long maxPixels) {
    const RecordBytes file{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    for (const MetafileRecord& rec : records.records) play(file.sub(rec.offset, rec.size), rec.type, dc, maxPixels);
}

}  // namespace bv::metafile
