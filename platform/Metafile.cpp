// Rendering a metafile: the records read and checked, the picture's size found from the header
// (and refused before allocation when too large), then the records played onto white.
#include "Metafile.h"
#include "Bmp.h"
#include "MetafilePlay.h"
#include "PictureFiles.h"
#include <algorithm>
#include <cmath>

namespace bv {

namespace metafile {

// Puts a whole BMP file together in memory for decodeBmp(): 14 bytes of file header, the info
// header with its colour table, then the pixel data. The image stays null when the header is
// shorter than 12 bytes or the context refuses the bitmap.
Dib dibFromParts(const RecordBytes& header, const RecordBytes& bits, Dc& dc, long long maxPixels) {
    Dib dib;
    if (header.n < 12) return dib;
    const quint32 size = header.u32(0);
    dib.bottomUp = size == 12 ? true : header.i32(8) > 0;
    // A 12-byte header holds unsigned 16-bit sides and is bottom-up; longer ones hold signed
    // 32-bit sides, where a negative height means the rows run from the top down.
    const long long width = size == 12 ? header.u16(4) : header.i32(4), height = size == 12 ? header.u16(6) : header.i32(8);
    if (!dc.mayDecodeBitmap(width, height, maxPixels)) return dib;
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + header.n + bits.n), file.data() + 2);
    qToLittleEndian<quint32>(quint32(14 + header.n), file.data() + 10);
    file.append(reinterpret_cast<const char*>(header.p), header.n);
    if (bits.n) file.append(reinterpret_cast<const char*>(bits.p), bits.n);
    dib.image = decodeBmp(file, std::min(maxPixels, kMaxPicturePixels)).image;
    return dib;
}

// Splits a bitmap stored in one piece into its header with colour table and its pixels, which
// start where the table ends. With a 40-byte header, 8 bits per pixel and no stated colour count,
// the table is 256 * 4 = 1024 bytes and the pixels start at byte 1064.
Dib packedDib(const RecordBytes& dib, Dc& dc, long long maxPixels) {
    const quint32 size = dib.u32(0);
    qsizetype tableBytes = 0;
    if (size == 12) {
        const int bits = dib.u16(10);
        tableBytes = bits <= 8 ? 3LL << bits : 0;
    } else if (size >= 40) {
        const int bits = dib.u16(14);
        const quint32 compression = dib.u32(16), used = dib.u32(32);
        const qsizetype colours = used ? qsizetype(used) : bits <= 8 ? qsizetype(1) << bits : 0;
        // Colour masks follow the header only when it is exactly 40 bytes long, three of them for
        // compression 3 and four for 6; larger headers get no extra bytes.
        tableBytes = colours * 4 + (size == 40 && compression == 3 ? 12 : size == 40 && compression == 6 ? 16 : 0);
    } else {
        return {};
    }
    const qsizetype headerBytes = qsizetype(size) + tableBytes;
    if (!dib.has(0, headerBytes)) return {};
    return dibFromParts(dib.sub(0, headerBytes), dib.sub(headerBytes, dib.n - headerBytes), dc, maxPixels);
}

// Cuts out the top left of the bitmap, at most 64 x 64, and takes its pixels from a budget the
// calls share through pixelsLeft. A tile that does not fit comes back null and leaves the budget
// untouched.
QImage patternTile(const Dib& dib, qsizetype& pixelsLeft) {
    if (dib.image.isNull()) return {};
    const QImage tile = dib.image.copy(0, 0, std::min(dib.image.width(), 64), std::min(dib.image.height(), 64));
    const qsizetype pixels = qsizetype(tile.width()) * tile.height();
    if (pixels > pixelsLeft) return {};
    pixelsLeft -= pixels;
    return tile.convertToFormat(QImage::Format_RGB32);
}

// Reads five numbers, eight one-byte fields and then the face name; the second and fourth numbers
// are skipped. Narrow numbers take 2 bytes and wide ones 4, so the face begins 18 or 28 bytes
// after `at`.
MetaFont logFontAt(const RecordBytes& r, qsizetype at, bool wide) {
    const qsizetype field = wide ? 4 : 2;
    const auto number = [&](int i) { return wide ? r.i32(at + 4 * i) : r.i16(at + 2 * i); };
    MetaFont f;
    f.height = number(0);
    f.escapement = number(2);
    f.weight = number(4);
    const qsizetype flags = at + 5 * field, face = flags + 8;
    f.italic = r.u8(flags);
    f.underline = r.u8(flags + 1);
    f.strikeOut = r.u8(flags + 2);
    for (int i = 0; i < 32; ++i) {
        const quint16 c = wide ? r.u16(face + 2 * i) : r.u8(face + i);
        if (!c) break;
        f.face.append(QChar(c));
    }
    return f;
}

}  // namespace metafile

namespace {

using metafile::RecordBytes;

struct Layout {
    long long width = 0, height = 0;
    QTransform deviceToPicture;    // EMF
    QRectF window;                 // WMF: the logical rectangle the picture shows
    double xPerMm = 0, yPerMm = 0;  // EMF: the reference device
    QString problem;
};

// Rounds a size to whole pixels without its sign, at least 1 and at most 1e12, so 0.3 becomes 1
// and -200.4 becomes 200; a value that is not finite gives 0.
long long pixels(double v) { return std::isfinite(v) ? std::max(1LL, (long long)std::llround(std::min(std::abs(v), 1e12))) : 0; }

Layout emfLayout(const RecordBytes& header) {
    Layout l;
    const qint32 devW = header.i32(72), devH = header.i32(76), mmW = header.i32(80), mmH = header.i32(84);
    l.xPerMm = devW > 0 && mmW > 0 ? double(devW) / mmW : 96 / 25.4;
    l.yPerMm = devH > 0 && mmH > 0 ? double(devH) / mmH : 96 / 25.4;
    if (header.n >= 108 && header.i32(100) > 0 && header.i32(104) > 0 && devW > 0 && devH > 0) {
        l.xPerMm = devW * 1000.0 / header.i32(100);
        l.yPerMm = devH * 1000.0 / header.i32(104);
    }
    const double fl = header.i32(24), ft = header.i32(28), fr = header.i32(32), fb = header.i32(36);
    QRectF device;  // what the picture shows, in reference device pixels
    if (fr > fl && fb > ft) {
        device = QRectF(fl * l.xPerMm / 100, ft * l.yPerMm / 100, (fr - fl) * l.xPerMm / 100, (fb - ft) * l.yPerMm / 100);
        // A frame 21000 hundredths of a millimetre wide comes to 21000 * 96 / 2540, which rounds
        // to 794 pixels.
        l.width = pixels((fr - fl) * 96 / 2540);
        l.height = pixels((fb - ft) * 96 / 2540);
    } else {
        const double bl = header.i32(8), bt = header.i32(12), br = header.i32(16), bb = header.i32(20);
        if (br < bl || bb < bt) {
            l.problem = QStringLiteral("its header gives no size");
            return l;
        }
        // The bounds include their last pixel, hence the added 1: 0 to 99 is 100 pixels wide, and
        // equal edges still give one.
        device = QRectF(bl, bt, br - bl + 1, bb - bt + 1);
        l.width = pixels(device.width() / l.xPerMm * 96 / 25.4);
        l.height = pixels(device.height() / l.yPerMm * 96 / 25.4);
    }
    // Moves the shown area to the origin first and scales second. Dividing the rounded sides by
    // the device sides makes the area fill the picture exactly.
    l.deviceToPicture = QTransform::fromTranslate(-device.left(), -device.top()) *
                        QTransform::fromScale(l.width / device.width(), l.height / device.height());
    return l;
}

Layout wmfLayout(const RecordBytes& file, const MetafileRecords& records, bool placeable) {
    Layout l;
    if (placeable) {
        const double left = file.i16(6), top = file.i16(8), right = file.i16(10), bottom = file.i16(12);
        const double inch = file.u16(14) ? file.u16(14) : 1440;
        if (right == left || bottom == top) {
            l.problem = QStringLiteral("its placeable header gives no size");
            return l;
        }
        // The box may run backwards: with right below left the window keeps its negative width,
        // which mirrors the drawing, while pixels() drops the sign for the size.
        l.window = QRectF(left, top, right - left, bottom - top);
        l.width = pixels((right - left) * 96 / inch);
        l.height = pixels((bottom - top) * 96 / inch);
        return l;
    }
    // No physical size: the first window the records set, as pixels, kept to a sensible size.
    QPointF org(0, 0), ext(0, 0);
    bool haveOrg = false, haveExt = false;
    for (const MetafileRecord& r : records.records) {
        const RecordBytes rec = file.sub(r.offset, r.size);
        if (r.type == 0x020B && !haveOrg && rec.n >= 10) org = QPointF(rec.i16(8), rec.i16(6)), haveOrg = true;
        if (r.type == 0x020C && !haveExt && rec.n >= 10) ext = QPointF(rec.i16(8), rec.i16(6)), haveExt = true;
        if (haveOrg && haveExt) break;
    }
    if (ext.x() == 0 || ext.y() == 0) ext = QPointF(kDefaultMetafileSide, kDefaultMetafileSide);
    l.window = QRectF(org, QSizeF(ext.x(), ext.y()));
    const double side = std::max(std::abs(ext.x()), std::abs(ext.y()));
    // Only the picture shrinks, not the window: an extent of 4096 x 1024 gives a scale of 0.5 and
    // a picture of 2048 x 512 that shows all of it.
    const double scale = side > kMaxGuessedMetafileSide ? kMaxGuessedMetafileSide / side : 1;
    l.width = pixels(ext.x() * scale);
    l.height = pixels(ext.y() * scale);
    return l;
}

}  // namespace

MetafileRender renderMetafile(const QByteArray& bytes, long long maxPixels) {
    MetafileRender out;
    const MetafileRecords records = readMetafileRecords(bytes);
    const bool emf = records.kind == MetafileKind::Emf;
    const QString kind = emf ? QStringLiteral("enhanced Windows metafile") : QStringLiteral("Windows metafile");
    if (records.kind == MetafileKind::None) {
        out.problem = QStringLiteral("is not a Windows metafile.");
        return out;
    }
    if (!records.problem.isEmpty()) {
        out.problem = QStringLiteral("is a damaged %1 (%2).").arg(kind, records.problem);
        return out;
    }
    const RecordBytes file{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()};
    const Layout l = emf ? emfLayout(file.sub(0, records.records.first().size))
                         : wmfLayout(file, records, records.kind == MetafileKind::PlaceableWmf);
    if (!l.problem.isEmpty()) {
        out.problem = QStringLiteral("is a damaged %1 (%2).").arg(kind, l.problem);
        return out;
    }
    out.width = l.width;
    out.height = l.height;
    // The sides are tested before they are multiplied; at up to 1e12 each, their product would
    // overflow. The size is already in `out` for the caller to report.
    if (l.width > kMaxPictureSide || l.height > kMaxPictureSide || l.width * l.height > std::min(maxPixels, kMaxPicturePixels)) {
        out.tooLarge = true;
        return out;
    }
    QImage picture(int(l.width), int(l.height), QImage::Format_RGB32);
    if (picture.isNull()) {
        out.problem = QStringLiteral("needs more memory than is free (%1 x %2 pixels).").arg(l.width).arg(l.height);
        return out;
    }
    picture.fill(Qt::white);
    {
        // The block ends the context's painter, in its destructor, before the picture is handed
        // out. For a WMF the last argument makes the map modes below 7 stretch the window over the
        // viewport.
        metafile::Dc dc(picture, l.deviceToPicture, !emf);
        if (emf) {
            dc.setDeviceResolution(l.xPerMm, l.yPerMm);
            metafile::playEmf(bytes, records, dc, maxPixels);
        } else {
            dc.setWindowOrg(l.window.topLeft());
            dc.setWindowExt(QPointF(l.window.width(), l.window.height()));
            dc.setViewportExt(QPointF(double(l.width), double(l.height)));
            metafile::playWmf(bytes, records, dc, maxPixels);
        }
        out.drawn = dc.drawn();
        out.leftOut = dc.leftOut();
        out.bitmapsRefused = dc.bitmapsRefused();
    }
    // Nothing drawn because the allowance ran out is told apart from a file with nothing to draw.
    // Once a single shape is drawn, the partial picture is returned.
    if (out.drawn == 0 && out.leftOut > 0) {
        out.problem = QStringLiteral("is %1 %2 that asks for more drawing than this program does for one picture.")
                          .arg(emf ? QStringLiteral("an") : QStringLiteral("a"), kind);
        return out;
    }
    if (out.drawn == 0) {
        out.problem = QStringLiteral("is an empty %1 (nothing in it draws).").arg(kind);
        return out;
    }
    out.image = picture;
    return out;
}

}  // namespace bv
