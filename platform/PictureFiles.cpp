// Loading and saving picture files. The format is found from the bytes, never from the name:
// bitmaps go to our own reader, JPEG and GIF to Qt's, metafiles to our own player,
// icons and cursors image by image: PNG images to Qt, bitmap images to our reader (Qt's icon
// reader hands out premultiplied pixels, which loses the colour of half-transparent ones).
#include "PictureFiles.h"
#include "Bmp.h"
#include "Metafile.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bv {

namespace {

// Files larger than the largest picture we accept could need are refused unread.
constexpr qint64 kMaxFileBytes = kMaxPicturePixels * 4 + 64 * 1024 * 1024;

enum class Format { Bmp, Jpeg, Gif, Png, Icon, Metafile, Unknown };

quint16 u16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const uchar* p) { return qFromLittleEndian<quint32>(p); }

Format detect(const QByteArray& bytes) {
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (looksLikeBmp(bytes)) return Format::Bmp;
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return Format::Jpeg;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return Format::Gif;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return Format::Png;
    if (n >= 6 && u16(p) == 0 && (u16(p + 2) == 1 || u16(p + 2) == 2) && u16(p + 4) > 0) return Format::Icon;
    if (n >= 4 && u32(p) == 0x9AC6CDD7u) return Format::Metafile;                      // placeable WMF
    if (n >= 6 && (u16(p) == 1 || u16(p) == 2) && u16(p + 2) == 9 && (u16(p + 4) == 0x100 || u16(p + 4) == 0x300))
        return Format::Metafile;                                                         // standard WMF
    if (n >= 44 && u32(p) == 1 && std::memcmp(p + 40, " EMF", 4) == 0) return Format::Metafile;  // EMF
    return Format::Unknown;
}

// Messages: `subject` is "The file “name”" or, for bytes without a name, "The picture data".
PictureResult failure(const QString& subject, const QString& what) { return {{}, subject + QLatin1Char(' ') + what}; }

// Deeper than 32 bits a pixel (16-bit PNG channels) a picture within the pixel limit can still
// need more than the limit's memory; the message then says how deep it is.
PictureResult tooLarge(const QString& subject, long long w, long long h, int bitsPerPixel = 32) {
    const QString size = bitsPerPixel > 32 ? QStringLiteral("%1 x %2 pixels of %3 bits").arg(w).arg(h).arg(bitsPerPixel)
                                           : QStringLiteral("%1 x %2 pixels").arg(w).arg(h);
    const QString memory = bitsPerPixel > 32 ? QStringLiteral(", %1 MiB when decoded").arg(kMaxPictureBytes / (1024 * 1024)) : QString();
    return failure(subject, QStringLiteral("is too large (%1; %2%3).").arg(size, pictureLimitText(), memory));
}

bool withinLimits(long long w, long long h, long long maxPixels) {
    return w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= maxPixels;
}

PictureResult fromBmp(const QByteArray& bytes, const QString& subject, long long maxPixels) {
    BmpDecodeResult r = decodeBmp(bytes, maxPixels);
    switch (r.failure) {
    case BmpFailure::None: return {Picture(std::move(r.image)), {}};
    case BmpFailure::NotBitmap: return failure(subject, QStringLiteral("is not a picture this program can read."));
    case BmpFailure::Truncated: return failure(subject, QStringLiteral("is truncated."));
    case BmpFailure::Corrupt: return failure(subject, QStringLiteral("is a damaged bitmap (%1).").arg(r.detail));
    case BmpFailure::Unsupported:
        return failure(subject, QStringLiteral("is not a picture this program can read (a bitmap with %1).").arg(r.detail));
    case BmpFailure::TooLarge: return tooLarge(subject, r.width, r.height);
    case BmpFailure::OutOfMemory:
        return failure(subject, QStringLiteral("needs more memory than is free (%1 x %2 pixels).").arg(r.width).arg(r.height));
    }
    return failure(subject, QStringLiteral("is not a picture this program can read."));
}

PictureResult fromQt(const QByteArray& bytes, const char* format, const QString& subject, long long maxPixels) {
    QtDecodeResult r = decodeWithQt(bytes, format, maxPixels);
    switch (r.status) {
    case QtDecodeResult::Status::Ok: return {Picture(std::move(r.image)), {}};
    case QtDecodeResult::Status::TooLarge: return tooLarge(subject, r.width, r.height, r.bitsPerPixel);
    case QtDecodeResult::Status::Damaged: return failure(subject, QStringLiteral("is damaged or truncated and cannot be read."));
    case QtDecodeResult::Status::NotReadable: break;
    }
    return failure(subject, QStringLiteral("is not a picture this program can read."));
}

// One image of an icon or cursor file as its directory and its own header describe it.
struct IconImage {
    int index = 0;
    long long width = 0, height = 0;
    int depth = 0;
    bool whole = false;  // all the bytes the image needs are in the file
    bool png = false;
};

IconImage describeIconImage(const uchar* p, qsizetype n, int index) {
    const uchar* e = p + 6 + 16 * index;
    IconImage im;
    im.index = index;
    im.width = e[0] ? e[0] : 256;
    im.height = e[1] ? e[1] : 256;
    const quint32 length = u32(e + 8), offset = u32(e + 12);
    if (offset >= quint64(n)) return im;
    const qsizetype avail = std::min<qsizetype>(length, n - offset);
    const uchar* d = p + offset;
    if (avail >= 26 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) {
        // PNG sizes are 31-bit; keeping them there keeps the area within 64 bits.
        im.width = qFromBigEndian<quint32>(d + 16) & 0x7FFFFFFF;
        im.height = qFromBigEndian<quint32>(d + 20) & 0x7FFFFFFF;
        const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        im.depth = d[24] * (d[25] < 7 ? channels[d[25]] : 0);
        im.whole = avail >= 33;
        im.png = true;
        return im;
    }
    if (avail < 16) return im;
    // A bitmap without its file header; its height covers the colour image and the mask.
    const quint32 header = u32(d);
    im.width = qFromLittleEndian<qint32>(d + 4);
    im.height = qFromLittleEndian<qint32>(d + 8) / 2;
    im.depth = u16(d + 14);
    if (header < 16 || im.width <= 0 || im.height <= 0 || im.depth <= 0 || im.depth > 32) return im;
    if (!withinLimits(im.width, im.height, kMaxPicturePixels)) {
        im.whole = true;  // judged by the size check
        return im;
    }
    const quint32 used = header >= 36 && avail >= 36 ? u32(d + 32) : 0;
    const long long colours = im.depth <= 8 ? (used ? std::min<long long>(used, 1LL << im.depth) : 1LL << im.depth) : 0;
    const long long rowBytes = (im.width * im.depth + 31) / 32 * 4, maskBytes = (im.width + 31) / 32 * 4;
    im.whole = header + colours * 4 + (rowBytes + maskBytes) * im.height <= avail;
    return im;
}

// A bitmap image of an icon as a bitmap file for our own reader: the height halved (the file's
// covers the colour image and the mask) and 32-bit pixels declared as carrying alpha.
QByteArray iconImageAsBmp(const uchar* d, qsizetype avail, qsizetype& maskOffset, long long width, long long height) {
    const quint32 header = u32(d);
    const int bits = u16(d + 14);
    const quint32 compression = header >= 20 ? u32(d + 16) : 0;
    const quint32 used = header >= 36 ? u32(d + 32) : 0;
    const bool addAlpha = bits == 32 && compression == 0 && header >= 40;
    const qsizetype colours = bits <= 8 ? qsizetype(used && used < (1u << bits) ? used : 1u << bits) : 0;
    const qsizetype between = colours * 4 + (compression == 3 && header == 40 ? 12 : 0);
    const qsizetype xorBytes = (width * bits + 31) / 32 * 4 * height;
    maskOffset = header + between + xorBytes;
    const qsizetype kept = std::min<qsizetype>(avail, maskOffset);  // the header, colours and pixels
    if (kept < qsizetype(header)) return {};                          // the reader calls it no bitmap
    // Built in one buffer: the file header, the info header (56 bytes with the four masks when
    // alpha is added), then the rest of the image's bytes as they stand.
    const qsizetype headerNow = addAlpha ? 56 : header;
    QByteArray file;
    file.reserve(14 + headerNow + (kept - header));
    file.append("BM", 2);
    file.append(12, '\0');
    file.append(reinterpret_cast<const char*>(d), addAlpha ? 40 : header);
    if (addAlpha) {
        const quint32 masks[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        for (quint32 m : masks) {
            char le[4];
            qToLittleEndian<quint32>(m, le);
            file.append(le, 4);
        }
    }
    file.append(reinterpret_cast<const char*>(d) + header, kept - header);
    char* h = file.data() + 14;
    qToLittleEndian<qint32>(qint32(height), h + 8);
    if (addAlpha) {
        qToLittleEndian<quint32>(56, h);
        qToLittleEndian<quint32>(3, h + 16);
    }
    qToLittleEndian<quint32>(quint32(file.size()), file.data() + 2);
    qToLittleEndian<quint32>(quint32(14 + headerNow + (addAlpha ? 0 : between)), file.data() + 10);
    return file;
}

// The image of an icon stored as a bitmap: the colour image through our reader, then the
// AND mask makes pixels transparent unless the image has an alpha channel of its own.
PictureResult fromIconBitmap(const uchar* d, qsizetype avail, const IconImage& im, const QString& subject, long long maxPixels) {
    qsizetype maskOffset = 0;
    const long long w = im.width, h = im.height;
    BmpDecodeResult r = decodeBmp(iconImageAsBmp(d, avail, maskOffset, w, h), maxPixels);
    if (r.image.isNull()) return failure(subject, QStringLiteral("is damaged (%1)").arg(r.error));
    if (r.image.hasAlphaChannel()) return {Picture(std::move(r.image)), {}};
    const qsizetype maskStride = (w + 31) / 32 * 4;
    if (avail - maskOffset < maskStride * h) return failure(subject, QStringLiteral("is truncated."));
    // RGB32 and ARGB32 share a layout: the pixels become transparent where they lie.
    QImage img = std::move(r.image);
    img.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const uchar* m = d + maskOffset + (h - 1 - y) * maskStride;
        QRgb* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (m[x >> 3] & (0x80 >> (x & 7))) px[x] &= 0x00FFFFFFu;
    }
    return {Picture(std::move(img)), {}};
}

// Icons and cursors (a cursor differs only in its type and the hot spot): the largest image,
// by area and then by bit depth.
PictureResult fromIcon(const QByteArray& bytes, const QString& subject, long long maxPixels) {
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    const int count = u16(p + 4);
    if (n < 6 + 16LL * count) return failure(subject, QStringLiteral("is truncated."));
    IconImage best;
    best.index = -1;
    for (int i = 0; i < count; ++i) {
        const IconImage im = describeIconImage(p, n, i);
        const long long area = im.width * im.height, bestArea = best.width * best.height;
        if (best.index < 0 || area > bestArea || (area == bestArea && im.depth > best.depth)) best = im;
    }
    if (!withinLimits(best.width, best.height, maxPixels)) return tooLarge(subject, best.width, best.height);
    if (!best.whole) return failure(subject, QStringLiteral("is damaged or truncated (its largest image is incomplete)."));
    const uchar* e = p + 6 + 16 * best.index;
    const quint32 offset = u32(e + 12);
    const qsizetype avail = std::min<qsizetype>(u32(e + 8), n - offset);
    if (!best.png) return fromIconBitmap(p + offset, avail, best, subject, maxPixels);
    // The PNG is read where it lies in the file's bytes.
    return fromQt(QByteArray::fromRawData(bytes.constData() + offset, avail), "png", subject, maxPixels);
}

PictureResult decode(const QByteArray& bytes, const QString& subject, long long maxPixels) {
    if (bytes.isEmpty()) return failure(subject, QStringLiteral("is empty."));
    switch (detect(bytes)) {
    case Format::Bmp: return fromBmp(bytes, subject, maxPixels);
    case Format::Jpeg: return fromQt(bytes, "jpeg", subject, maxPixels);
    case Format::Gif: return fromQt(bytes, "gif", subject, maxPixels);
    case Format::Png: return fromQt(bytes, "png", subject, maxPixels);
    case Format::Icon: return fromIcon(bytes, subject, maxPixels);
    case Format::Metafile: {
        MetafileRender r = renderMetafile(bytes, maxPixels);
        if (r.tooLarge) return tooLarge(subject, r.width, r.height);
        if (r.image.isNull()) return failure(subject, r.problem);
        return {Picture(std::move(r.image)), {}};
    }
    case Format::Unknown: break;
    }
    return failure(subject, QStringLiteral("is not a picture this program can read."));
}

enum class FileRead { Read, Missing, Folder, NotRegular, TooBig, Failed };

// Reads a whole regular file of at most kMaxFileBytes into `bytes`; on Failed, errno says why.
// Only regular files are read: a fifo would block the window and a device (a link to /dev/zero)
// never ends. The kind is checked before opening, following links; the file is opened without
// waiting, so a file swapped for a fifo in between cannot block, and checked again once open.
FileRead readPictureFile(const QString& path, QByteArray& bytes) {
    if (path.startsWith(QLatin1Char(':'))) {  // one of the program's own pictures, compiled in
        QFile f(path);
        if (!f.exists()) return FileRead::Missing;
        if (!f.open(QIODevice::ReadOnly)) return FileRead::Failed;
        if (f.size() > kMaxFileBytes) return FileRead::TooBig;
        bytes = f.readAll();  // a compiled-in file has the size it says
        return FileRead::Read;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    if (S_ISDIR(st.st_mode)) return FileRead::Folder;
    if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    const auto done = [fd](FileRead r) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return r;
    };
    if (::fstat(fd, &st) != 0) return done(FileRead::Failed);
    if (S_ISDIR(st.st_mode)) return done(FileRead::Folder);
    if (!S_ISREG(st.st_mode)) return done(FileRead::NotRegular);
    if (st.st_size > kMaxFileBytes) return done(FileRead::TooBig);
    // The size read is bounded even if the file grows while it is read: one byte past the cap
    // tells that it did.
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > kMaxFileBytes) return done(FileRead::TooBig);
            bytes.resize(std::min<qsizetype>(kMaxFileBytes + 1, got + 64 * 1024));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done(FileRead::Failed);
        if (n == 0) break;
        got += n;
    }
    if (got > kMaxFileBytes) return done(FileRead::TooBig);
    bytes.truncate(got);
    return done(FileRead::Read);
}

QString fileSubject(const QString& path) { return QStringLiteral("The file “%1”").arg(QDir::toNativeSeparators(path)); }

}  // namespace

QString pictureLimitText() {
    return QStringLiteral("this program opens pictures up to %1 pixels a side and %2 pixels in all")
        .arg(kMaxPictureSide)
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxPicturePixels));
}

void applyPictureLimitToQt() { QImageReader::setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024))); }

QtDecodeResult decodeWithQt(const QByteArray& bytes, const char* format, long long maxPixels) {
    applyPictureLimitToQt();
    QtDecodeResult r;
    QByteArray shared = bytes;  // shares the bytes: the buffer only reads them
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid()) {
        r.width = size.width();
        r.height = size.height();
        if (!withinLimits(r.width, r.height, maxPixels)) {
            r.status = QtDecodeResult::Status::TooLarge;
            return r;
        }
        const QImage::Format f = reader.imageFormat();
        if (f != QImage::Format_Invalid) r.bitsPerPixel = QImage::toPixelFormat(f).bitsPerPixel();
        if (r.width * r.height * r.bitsPerPixel / 8 > kMaxPictureBytes) {
            r.status = QtDecodeResult::Status::TooLarge;
            return r;
        }
    }
    r.image = reader.read();
    if (r.image.isNull()) {
        const bool damaged = reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnknownError;
        r.status = damaged ? QtDecodeResult::Status::Damaged : QtDecodeResult::Status::NotReadable;
        return r;
    }
    if (!withinLimits(r.image.width(), r.image.height(), maxPixels)) {
        r.width = r.image.width();
        r.height = r.image.height();
        r.image = QImage();
        r.status = QtDecodeResult::Status::TooLarge;
        return r;
    }
    r.status = QtDecodeResult::Status::Ok;
    return r;
}

PictureResult DecodePicture(const QByteArray& bytes) { return DecodePicture(bytes, kMaxPicturePixels); }

PictureResult DecodePicture(const QByteArray& bytes, long long maxPixels) {
    return decode(bytes, QStringLiteral("The picture data"), maxPixels);
}

PictureResult LoadPicture(const QString& path) {
    const QString subject = fileSubject(path);
    QByteArray bytes;
    switch (readPictureFile(path, bytes)) {
    case FileRead::Read: return decode(bytes, subject, kMaxPicturePixels);
    case FileRead::Missing: return failure(subject, QStringLiteral("does not exist."));
    case FileRead::Folder: return {{}, QStringLiteral("“%1” is a folder, not a picture file.").arg(QDir::toNativeSeparators(path))};
    case FileRead::NotRegular: return failure(subject, QStringLiteral("is not a picture this program can read."));
    case FileRead::TooBig: return failure(subject, QStringLiteral("is too large to be a picture this program can read."));
    case FileRead::Failed: break;
    }
    return failure(subject, QStringLiteral("cannot be read (%1).").arg(QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace bv
