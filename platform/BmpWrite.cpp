// Writing Windows bitmap files: 24-bit for maps, palettised for the program's own art.
#include "Bmp.h"
#include <QtEndian>
#include <cstring>

namespace bv {

namespace {

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// File header and BITMAPINFOHEADER for a bottom-up, uncompressed picture.
QByteArray header(int w, int h, int bits, int colours, qsizetype imageBytes) {
    const int offset = 14 + 40 + colours * 4;
    QByteArray b(offset, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(offset + imageBytes));
    put32(b, 10, quint32(offset));
    put32(b, 14, 40);
    put32(b, 18, quint32(w));
    put32(b, 22, quint32(h));
    put16(b, 26, 1);
    put16(b, 28, quint16(bits));
    put32(b, 30, 0);  // BI_RGB
    put32(b, 34, quint32(imageBytes));
    put32(b, 38, 3780);  // 96 dots per inch
    put32(b, 42, 3780);
    put32(b, 46, quint32(colours));
    put32(b, 50, 0);
    return b;
}

}  // namespace

QByteArray encodeBmp24(const QImage& source) {
    const QImage img = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const qsizetype stride = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    QByteArray out = header(w, h, 24, 0, stride * h);
    const qsizetype start = out.size();
    out.resize(start + stride * h);
    char* dst = out.data() + start;
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        unsigned char* d = reinterpret_cast<unsigned char*>(dst);
        for (int x = 0; x < w; ++x) {
            const QRgb p = s[x];
            d[0] = uchar(p);
            d[1] = uchar(p >> 8);
            d[2] = uchar(p >> 16);
            d += 3;
        }
        std::memset(d, 0, size_t(stride - qsizetype(w) * 3));
        dst += stride;
    }
    return out;
}

QByteArray encodeBmpIndexed(const QImage& source, int bits) {
    if (bits != 1 && bits != 4 && bits != 8) return {};
    const QImage img = source.format() == QImage::Format_Indexed8 ? source : source.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = img.colorTable();
    const int colours = 1 << bits;
    if (table.size() > colours) return {};
    const int w = img.width(), h = img.height();
    const qsizetype stride = ((qsizetype(w) * bits + 31) / 32) * 4;
    QByteArray out = header(w, h, bits, colours, stride * h);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        const int at = 54 + i * 4;
        out[at] = char(qBlue(c));
        out[at + 1] = char(qGreen(c));
        out[at + 2] = char(qRed(c));
        out[at + 3] = 0;
    }
    const qsizetype start = out.size();
    out.resize(start + stride * h);
    std::memset(out.data() + start, 0, size_t(stride * h));
    for (int y = h - 1, row = 0; y >= 0; --y, ++row) {
        const uchar* s = img.constScanLine(y);
        uchar* d = reinterpret_cast<uchar*>(out.data() + start + row * stride);
        for (int x = 0; x < w; ++x) {
            const int v = s[x];
            if (bits == 8) d[x] = uchar(v);
            else if (bits == 4) d[x / 2] |= uchar((x % 2 == 0) ? (v << 4) : v);
            else d[x / 8] |= uchar((v & 1) << (7 - x % 8));
        }
    }
    return out;
}

}  // namespace bv
