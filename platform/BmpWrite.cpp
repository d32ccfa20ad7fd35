// Writing Windows bitmap files: 24-bit for maps, palettised for the program's own art.
#include "Bmp.h"
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace bv {

namespace {

constexpr int kFileHeaderBytes = 14 + 40;

void put16(char* b, int at, quint16 v) { qToLittleEndian(v, b + at); }
void put32(char* b, int at, quint32 v) { qToLittleEndian(v, b + at); }

// File header and BITMAPINFOHEADER for a bottom-up, uncompressed picture, into 54 bytes at b.
void writeHeader(char* b, int w, int h, int bits, int colours, qsizetype imageBytes) {
    const int offset = kFileHeaderBytes + colours * 4;
    std::memset(b, 0, kFileHeaderBytes);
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
}

QByteArray header(int w, int h, int bits, int colours, qsizetype imageBytes) {
    QByteArray b(kFileHeaderBytes + colours * 4, '\0');
    writeHeader(b.data(), w, h, bits, colours, imageBytes);
    return b;
}

qsizetype stride24(int w) { return (qsizetype(w) * 3 + 3) & ~qsizetype(3); }

// One row of 32-bit pixels as blue, green, red bytes, then the zero padding to the stride.
void packRow(uchar* d, const QRgb* s, int w, qsizetype stride) {
    int x = 0;
    // Four pixels make three little-endian words: fewer, wider stores than byte by byte.
    for (; x + 4 <= w; x += 4, d += 12) {
        const quint32 p0 = s[x] & 0xFFFFFFu, p1 = s[x + 1] & 0xFFFFFFu, p2 = s[x + 2] & 0xFFFFFFu, p3 = s[x + 3] & 0xFFFFFFu;
        qToLittleEndian<quint32>(p0 | (p1 << 24), d);
        qToLittleEndian<quint32>((p1 >> 8) | (p2 << 16), d + 4);
        qToLittleEndian<quint32>((p2 >> 16) | (p3 << 8), d + 8);
    }
    for (; x < w; ++x, d += 3) {
        const QRgb p = s[x];
        d[0] = uchar(p);
        d[1] = uchar(p >> 8);
        d[2] = uchar(p >> 16);
    }
    std::memset(d, 0, size_t(stride - qsizetype(w) * 3));
}

// About a quarter of a megabyte per write: large enough that the calls cost nothing next to
// the copying, small enough to stay in the cache and never to be a second copy of a map.
constexpr qsizetype kBlockBytes = 256 * 1024;

}  // namespace

bool streamBmp24(const QImage& source, const std::function<bool(const char*, qsizetype)>& put) {
    const int w = std::max(0, source.width()), h = std::max(0, source.height());
    const qsizetype stride = stride24(w);
    const bool direct = source.format() == QImage::Format_RGB32;
    const int rowsPerBlock = int(std::max<qsizetype>(1, std::min<qsizetype>(h, kBlockBytes / std::max<qsizetype>(stride, 1))));
    const qsizetype capacity = kFileHeaderBytes + qsizetype(rowsPerBlock) * stride;
    std::unique_ptr<char[]> block(new (std::nothrow) char[size_t(capacity)]);
    if (!block) return false;
    writeHeader(block.get(), w, h, 24, 0, stride * h);
    qsizetype used = kFileHeaderBytes;
    // Rows go bottom-up. Pictures of other formats are converted a block of rows at a time.
    for (int top = h; top > 0;) {
        const int n = std::min(rowsPerBlock, top);
        top -= n;
        QImage converted;
        if (!direct) converted = source.copy(0, top, w, n).convertToFormat(QImage::Format_RGB32);
        for (int y = top + n - 1; y >= top; --y) {
            const uchar* line = direct ? source.constScanLine(y) : converted.constScanLine(y - top);
            packRow(reinterpret_cast<uchar*>(block.get() + used), reinterpret_cast<const QRgb*>(line), w, stride);
            used += stride;
        }
        if (!put(block.get(), used)) return false;
        used = 0;
    }
    return used == 0 || put(block.get(), used);
}

qint64 bmp24FileSize(int w, int h) { return kFileHeaderBytes + qint64(stride24(std::max(0, w))) * std::max(0, h); }

QByteArray encodeBmp24(const QImage& image) {
    QByteArray out;
    out.reserve(qsizetype(bmp24FileSize(image.width(), image.height())));
    streamBmp24(image, [&](const char* bytes, qsizetype n) {
        out.append(bytes, n);
        return true;
    });
    return out;
}

int writeBmp24(const QImage& image, int fd, bool startWriteback) {
    int failure = 0;
    off_t written = 0, handedOn = 0;
    const bool whole = streamBmp24(image, [&](const char* bytes, qsizetype n) {
        while (n > 0) {
            const ssize_t done = ::write(fd, bytes, size_t(n));
            if (done < 0) {
                if (errno == EINTR) continue;
                failure = errno;
                return false;
            }
            bytes += done;
            n -= done;
            written += done;
        }
        // The disk starts on what is written while the rest is encoded; only a hint, so a
        // file system that does not take it loses nothing.
        constexpr off_t kWritebackBytes = 8 << 20;
        if (startWriteback && written - handedOn >= kWritebackBytes) {
            ::sync_file_range(fd, handedOn, written - handedOn, SYNC_FILE_RANGE_WRITE);
            handedOn = written;
        }
        return true;
    });
    return whole ? 0 : (failure ? failure : ENOMEM);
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
