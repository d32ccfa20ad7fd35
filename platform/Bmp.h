// Our own Windows bitmap codec.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace bv {

// Why a bitmap could not be read; the caller turns it into a message that names the file.
enum class BmpFailure { None, NotBitmap, Truncated, Corrupt, Unsupported, TooLarge, OutOfMemory };

struct BmpDecodeResult {
    QImage image;   // RGB32, or ARGB32 when the file carries real alpha; null on failure
    QString error;  // empty on success
    BmpFailure failure = BmpFailure::None;
    QString detail;            // what exactly is wrong, for Corrupt and Unsupported
    long long width = 0;       // the size the header claims, for TooLarge
    long long height = 0;
};

// True when the bytes start like a Windows bitmap file ("BM" and a plausible header).
bool looksLikeBmp(const QByteArray& bytes);
BmpDecodeResult decodeBmp(const QByteArray& bytes);
// As above with a lower pixel limit than kMaxPicturePixels (the fuzz targets use one).
BmpDecodeResult decodeBmp(const QByteArray& bytes, long long maxPixels);

// A 24-bit uncompressed bottom-up bitmap file of the image.
QByteArray encodeBmp24(const QImage& image);
// The size in bytes of that file for a w x h picture.
qint64 bmp24FileSize(int w, int h);
// The same file handed to `put` a block of rows at a time (the header with the first block), so
// no second copy of a large picture is ever held; stops at the first block `put` refuses and
// then returns false. Safe on any thread: it keeps no state between calls.
bool streamBmp24(const QImage& image, const std::function<bool(const char*, qsizetype)>& put);
// Streams the file into an open file descriptor. 0 when every byte was written, otherwise the
// errno of the write that failed (ENOSPC on a full disk), which file classes tend to lose.
// With `startWriteback` the system is asked to start writing every few megabytes to the disk
// as they come, so that a flush at the end has less left to wait for.
int writeBmp24(const QImage& image, int fd, bool startWriteback = false);
// A palettised bitmap file (bits 1, 4 or 8) of an indexed image; the colour table is the
// image's own (padded to 2^bits entries). Used by the asset generator.
QByteArray encodeBmpIndexed(const QImage& indexed, int bits);

}  // namespace bv
