// Reading Windows bitmap files: the Windows headers (40 to 124 bytes), OS/2 1.x and 2.x headers,
// 1 to 32 bits per pixel, bit fields, RLE and embedded JPEG/PNG. Every size the header claims is
// checked against the limits and against the bytes actually present before anything is allocated.
#include "Bmp.h"
#include "BmpRle.h"
#include "PictureFiles.h"
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace bv {

namespace {

enum Compression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kJpeg = 4, kPng = 5, kAlphaBitFields = 6 };

struct Header {
    qsizetype size = 0;  // of the info header
    bool os2v1 = false, os2v2 = false;
    long long width = 0, height = 0;
    bool topDown = false;
    int planes = 1, bits = 0;
    quint32 compression = kRgb;
    quint32 imageBytes = 0;
    quint32 colours = 0;
};

// One colour channel of a bit-field pixel: where it sits and how to widen it to 8 bits.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint32 max = 0;  // largest value of the channel, 0 when absent

    explicit Channel(quint32 m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    bool contiguous() const { return (max & (max + 1)) == 0; }
    uint value(quint32 pixel) const {
        if (!max) return 0;
        const quint64 v = (pixel & mask) >> shift;
        return max == 255 ? uint(v) : uint((v * 255 + max / 2) / max);
    }
};

struct Masks {
    Channel r, g, b, a;
    bool alpha() const { return a.max != 0; }
    QRgb pixel(quint32 v) const {
        return qRgba(int(r.value(v)), int(g.value(v)), int(b.value(v)), alpha() ? int(a.value(v)) : 255);
    }
};

quint16 u16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const uchar* p) { return qFromLittleEndian<quint32>(p); }
qint32 i32(const uchar* p) { return qFromLittleEndian<qint32>(p); }

BmpDecodeResult fail(BmpFailure f, const QString& detail = {}, long long w = 0, long long h = 0) {
    BmpDecodeResult r;
    r.failure = f;
    r.detail = detail;
    r.width = w;
    r.height = h;
    switch (f) {
    case BmpFailure::None: break;
    case BmpFailure::NotBitmap: r.error = QStringLiteral("The data is not a Windows bitmap."); break;
    case BmpFailure::Truncated: r.error = QStringLiteral("The bitmap is truncated."); break;
    case BmpFailure::Corrupt: r.error = QStringLiteral("The bitmap is damaged (%1).").arg(detail); break;
    case BmpFailure::Unsupported:
        r.error = QStringLiteral("The bitmap uses a kind of bitmap this program cannot read (%1).").arg(detail);
        break;
    case BmpFailure::TooLarge:
        r.error = QStringLiteral("The bitmap is too large (%1 x %2 pixels; %3).").arg(w).arg(h).arg(pictureLimitText());
        break;
    case BmpFailure::OutOfMemory:
        r.error = QStringLiteral("There is not enough memory for the bitmap (%1 x %2 pixels).").arg(w).arg(h);
        break;
    }
    return r;
}

bool knownHeaderSize(quint32 s) { return s == 12 || s == 16 || s == 40 || s == 52 || s == 56 || s == 64 || s == 108 || s == 124; }

void readHeader(const uchar* p, Header& h) {
    const uchar* q = p + 14;
    if (h.size == 12) {  // OS/2 1.x: 16-bit unsigned sizes, 3-byte palette entries
        h.os2v1 = true;
        h.width = u16(q + 4);
        h.height = u16(q + 6);
        h.planes = u16(q + 8);
        h.bits = u16(q + 10);
        return;
    }
    h.os2v2 = h.size == 16 || h.size == 64;
    h.width = i32(q + 4);
    h.height = i32(q + 8);
    h.planes = u16(q + 12);
    h.bits = u16(q + 14);
    if (h.size >= 40) {
        h.compression = u32(q + 16);
        h.imageBytes = u32(q + 20);
        h.colours = u32(q + 32);
    }
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;  // a 64-bit value: -INT_MIN is fine
    }
}

// Copies the pixels of an uncompressed bitmap row by row into img.
void decodeRows(const uchar* data, qsizetype stride, const Header& h, const QRgb* palette, const Masks& masks, QImage& img,
                uint& alphaOr, uint& alphaAnd) {
    const int w = int(h.width), rows = int(h.height);
    const bool defaultRgb32 = h.bits == 32 && masks.r.mask == 0xFF0000 && masks.g.mask == 0xFF00 && masks.b.mask == 0xFF && !masks.alpha();
    std::vector<QRgb> lut;
    if (h.bits == 16) {
        lut.resize(65536);
        for (quint32 v = 0; v < 65536; ++v) lut[v] = masks.pixel(v);
    }
    for (int r = 0; r < rows; ++r) {
        const uchar* s = data + qsizetype(r) * stride;
        QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(h.topDown ? r : rows - 1 - r));
        switch (h.bits) {
        case 1:
        case 2:
        case 4: {
            const int bits = h.bits, mask = (1 << bits) - 1;
            for (int x = 0; x < w; ++x) {
                const int at = x * bits;
                d[x] = palette[(s[at >> 3] >> (8 - bits - (at & 7))) & mask];
            }
            break;
        }
        case 8:
            for (int x = 0; x < w; ++x) d[x] = palette[s[x]];
            break;
        case 16:
            for (int x = 0; x < w; ++x) d[x] = lut[u16(s + 2 * x)];
            break;
        case 24: {
            // Four pixels from three 32-bit loads; the top byte of each is forced opaque.
            int x = 0;
            for (; x + 4 <= w; x += 4, s += 12) {
                const quint32 a = u32(s), b = u32(s + 4), c = u32(s + 8);
                d[x] = 0xFF000000u | a;
                d[x + 1] = 0xFF000000u | (a >> 24) | (b << 8);
                d[x + 2] = 0xFF000000u | (b >> 16) | (c << 16);
                d[x + 3] = 0xFF000000u | (c >> 8);
            }
            for (; x < w; ++x, s += 3) d[x] = 0xFF000000u | (uint(s[2]) << 16) | (uint(s[1]) << 8) | s[0];
            break;
        }
        case 32:
            if (defaultRgb32) {
                for (int x = 0; x < w; ++x) d[x] = 0xFF000000u | u32(s + 4 * x);
            } else {
                for (int x = 0; x < w; ++x) d[x] = masks.pixel(u32(s + 4 * x));
            }
            break;
        }
        if (masks.alpha()) {
            for (int x = 0; x < w; ++x) {
                alphaOr |= d[x];
                alphaAnd &= d[x];
            }
        }
    }
}

// A JPEG or PNG stored whole inside the bitmap file (meant for printers, but valid). The header's
// size has passed the limit; the embedded picture must claim the same size before it is decoded.
BmpDecodeResult decodeEmbedded(const QByteArray& bytes, qsizetype offset, const Header& h, long long maxPixels) {
    qsizetype length = bytes.size() - offset;
    if (h.imageBytes && h.imageBytes <= quint64(length)) length = h.imageBytes;
    // No more pixels than the header claims: a larger embedded picture is refused undecoded.
    QtDecodeResult inner = decodeWithQt(QByteArray::fromRawData(bytes.constData() + offset, length), h.compression == kPng ? "png" : "jpeg",
                                        std::min(maxPixels, h.width * h.height));
    const bool sizeKnown = inner.status == QtDecodeResult::Status::Ok || inner.status == QtDecodeResult::Status::TooLarge;
    const long long w = inner.status == QtDecodeResult::Status::Ok ? inner.image.width() : inner.width;
    const long long ht = inner.status == QtDecodeResult::Status::Ok ? inner.image.height() : inner.height;
    if (sizeKnown && (w != h.width || ht != h.height))
        return fail(BmpFailure::Corrupt, QStringLiteral("the embedded picture has another size than the header"));
    if (inner.status == QtDecodeResult::Status::TooLarge) return fail(BmpFailure::TooLarge, {}, w, ht);
    if (inner.status != QtDecodeResult::Status::Ok) return fail(BmpFailure::Corrupt, QStringLiteral("the embedded picture cannot be read"));
    BmpDecodeResult r;
    r.image = std::move(inner.image);
    r.image.convertTo(r.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return r;
}

}  // namespace

bool looksLikeBmp(const QByteArray& bytes) {
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    if (bytes.size() < 18) return true;  // too short to tell: the reader calls it truncated
    const quint32 size = u32(reinterpret_cast<const uchar*>(bytes.constData()) + 14);
    return size >= 12 && size <= 256;
}

BmpDecodeResult decodeBmp(const QByteArray& bytes) { return decodeBmp(bytes, kMaxPicturePixels); }

BmpDecodeResult decodeBmp(const QByteArray& bytes, long long maxPixels) {
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 2 || p[0] != 'B' || p[1] != 'M') return fail(BmpFailure::NotBitmap);
    if (n < 18) return fail(BmpFailure::Truncated);
    const quint32 offBits = u32(p + 10);
    Header h;
    const quint32 headerSize = u32(p + 14);
    if (!knownHeaderSize(headerSize)) return fail(BmpFailure::Unsupported, QStringLiteral("header of %1 bytes").arg(headerSize));
    h.size = headerSize;
    if (n < 14 + h.size) return fail(BmpFailure::Truncated);
    readHeader(p, h);

    // The bit fields come from the header or, for a 40-byte header, right after it.
    qsizetype paletteStart = 14 + h.size;
    const bool os2Compression = h.os2v2 && (h.compression == 3 || h.compression == 4);
    const bool bitFields = !os2Compression && (h.compression == kBitFields || h.compression == kAlphaBitFields);
    Masks masks;
    if (h.bits == 16) masks = {Channel(0x7C00), Channel(0x3E0), Channel(0x1F), Channel()};
    if (h.bits == 32) masks = {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel()};
    if (bitFields) {
        quint32 m[4] = {0, 0, 0, 0};
        const int inHeader = h.size >= 56 ? 4 : h.size >= 52 ? 3 : 0;
        const int wanted = h.compression == kAlphaBitFields ? 4 : 3;
        const int after = std::max(0, wanted - inHeader);
        if (n < paletteStart + 4 * after) return fail(BmpFailure::Truncated);
        for (int i = 0; i < std::max(inHeader, wanted); ++i)
            m[i] = u32(i < inHeader ? p + 14 + 40 + 4 * i : p + paletteStart + 4 * (i - inHeader));
        paletteStart += 4 * after;
        masks = {Channel(m[0]), Channel(m[1]), Channel(m[2]), Channel(m[3])};
    }

    // Sanity and limits, all before anything is allocated.
    if (h.width <= 0 || h.height <= 0)
        return fail(BmpFailure::Corrupt, QStringLiteral("a size of %1 x %2 pixels").arg(h.width).arg(h.topDown ? -h.height : h.height));
    if (h.width > kMaxPictureSide || h.height > kMaxPictureSide || h.width * h.height > maxPixels)
        return fail(BmpFailure::TooLarge, {}, h.width, h.height);
    if (h.planes != 1) return fail(BmpFailure::Corrupt, QStringLiteral("%1 colour planes").arg(h.planes));

    enum class Kind { Rows, Rle8, Rle4, Rle24, Embedded } kind = Kind::Rows;
    const qsizetype dataGuess = qsizetype(offBits);
    if (os2Compression && h.compression == 3) return fail(BmpFailure::Unsupported, QStringLiteral("Huffman compression"));
    switch (h.compression) {
    case kRgb: break;
    case kRle8: kind = Kind::Rle8; break;
    case kRle4: kind = Kind::Rle4; break;
    case kBitFields:
    case kAlphaBitFields: break;
    case kJpeg:
        // OS/2 uses the number for RLE24; a JPEG starts with its marker.
        kind = (dataGuess + 2 <= n && p[dataGuess] == 0xFF && p[dataGuess + 1] == 0xD8) ? Kind::Embedded : Kind::Rle24;
        break;
    case kPng: kind = Kind::Embedded; break;
    default: return fail(BmpFailure::Unsupported, QStringLiteral("compression type %1").arg(h.compression));
    }
    if (kind != Kind::Embedded) {
        const bool ok = kind == Kind::Rle8 ? h.bits == 8
                      : kind == Kind::Rle4 ? h.bits == 4
                      : kind == Kind::Rle24 ? h.bits == 24
                      : bitFields ? (h.bits == 16 || h.bits == 32)
                                  : (h.bits == 1 || h.bits == 2 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32);
        if (h.bits == 64) return fail(BmpFailure::Unsupported, QStringLiteral("64 bits per pixel"));
        if (!ok) return fail(BmpFailure::Corrupt, QStringLiteral("%1 bits per pixel with compression type %2").arg(h.bits).arg(h.compression));
    }
    // Runs count rows from the bottom; a top-down RLE bitmap is invalid.
    if (kind != Kind::Rows && kind != Kind::Embedded && h.topDown)
        return fail(BmpFailure::Corrupt, QStringLiteral("a compressed bitmap stored top-down"));
    if (bitFields) {
        for (const Channel* c : {&masks.r, &masks.g, &masks.b, &masks.a}) {
            if (!c->contiguous()) return fail(BmpFailure::Unsupported, QStringLiteral("colour masks with gaps"));
            if (h.bits == 16 && c->mask > 0xFFFF) return fail(BmpFailure::Corrupt, QStringLiteral("colour masks wider than the pixels"));
        }
    }

    // The colour table: as many entries as the header says, no more than the bits can index,
    // and no more than fit before the pixel data.
    QRgb palette[256];
    std::fill(std::begin(palette), std::end(palette), 0xFF000000u);
    const int entrySize = h.os2v1 ? 3 : 4;
    qsizetype paletteEnd = paletteStart;
    if (h.bits <= 8 && kind != Kind::Embedded) {
        long long count = 1LL << h.bits;
        if (h.colours && h.colours < count) count = h.colours;
        if (offBits >= paletteStart) count = std::min<long long>(count, (offBits - paletteStart) / entrySize);
        if (n < paletteStart + count * entrySize) return fail(BmpFailure::Truncated);
        for (int i = 0; i < count; ++i) {
            const uchar* e = p + paletteStart + i * entrySize;
            palette[i] = qRgb(e[2], e[1], e[0]);
        }
        paletteEnd = paletteStart + qsizetype(count) * entrySize;
    }
    const qsizetype dataStart = offBits >= paletteStart ? qsizetype(offBits) : paletteEnd;
    if (dataStart > n) return fail(BmpFailure::Truncated);

    if (kind == Kind::Embedded) return decodeEmbedded(bytes, dataStart, h, maxPixels);

    const int w = int(h.width), ht = int(h.height);
    const qsizetype stride = ((qsizetype(w) * h.bits + 31) / 32) * 4;
    if (kind == Kind::Rows) {
        // The last row may lack its padding; anything shorter is a cut-off file.
        const qsizetype need = stride * (ht - 1) + (qsizetype(w) * h.bits + 7) / 8;
        if (n - dataStart < need) return fail(BmpFailure::Truncated);
    }

    QImage img(w, ht, masks.alpha() && kind == Kind::Rows ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) return fail(BmpFailure::OutOfMemory, {}, w, ht);

    if (kind != Kind::Rows) {
        img.fill(0xFF000000u);
        const bmp::RleKind rk = kind == Kind::Rle8 ? bmp::RleKind::Rle8 : kind == Kind::Rle4 ? bmp::RleKind::Rle4 : bmp::RleKind::Rle24;
        if (!bmp::decodeRle(p + dataStart, n - dataStart, rk, palette, img)) return fail(BmpFailure::Truncated);
        BmpDecodeResult r;
        r.image = img;
        return r;
    }

    uint alphaOr = 0, alphaAnd = 0xFFFFFFFFu;
    decodeRows(p + dataStart, stride, h, palette, masks, img, alphaOr, alphaAnd);
    if (masks.alpha()) {
        // Alpha that is all zero is an unused field written as zero; all opaque needs no alpha.
        if ((alphaOr >> 24) == 0) {
            for (int y = 0; y < ht; ++y) {
                QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < w; ++x) d[x] |= 0xFF000000u;
            }
        }
        if ((alphaOr >> 24) == 0 || (alphaAnd >> 24) == 0xFF) img.reinterpretAsFormat(QImage::Format_RGB32);
    }
    BmpDecodeResult r;
    r.image = img;
    return r;
}

}  // namespace bv
