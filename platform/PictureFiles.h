// Reading and writing picture files.
//
// LoadPicture reads Windows bitmaps (our own reader: 1, 4, 8, 16, 24 and 32 bits, colour tables,
// bit fields, RLE4 and RLE8, bottom-up and top-down, OS/2 and Windows headers), JPEG, GIF (the
// first frame), icons and cursors (the largest image). It never crashes on a bad file and never
// allocates what a header merely claims: every failure comes back as a message a user can read.
// It reads regular files only (a fifo, a device or a link to one is refused unread) and holds at
// most one decoded copy of the picture besides the file's bytes.
//
// SavePicture (PictureSave.cpp) streams a 24-bit Windows bitmap into a temporary file in the
// target folder that replaces the target only once it is whole, so a failed save leaves an
// earlier file intact. Where the folder lets no new file be made but the target may be written,
// the target is rewritten in place, after room for all of it was claimed.
#pragma once
#include "Picture.h"
#include <QByteArray>
#include <QString>

namespace bv {

// The one picture limit, for every format and every bitmap inside a metafile: 16384 pixels a
// side and 64 Mi pixels in all (8192 x 8192, twice an 8K screen), 256 MiB as 32-bit pixels.
// Larger pictures are refused before anything is allocated for them.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// What the largest picture takes in memory; no decoder, ours or Qt's, allocates more for one image.
constexpr long long kMaxPictureBytes = kMaxPicturePixels * 4;

// The limit as the refusal messages state it: "this program opens pictures up to …".
QString pictureLimitText();
// Sets Qt's own image allocation limit to kMaxPictureBytes; called before every Qt decoder runs.
void applyPictureLimitToQt();

struct PictureResult {
    Picture picture;  // null on failure
    QString error;    // empty on success
    bool ok() const { return !picture.isNull(); }
};

PictureResult LoadPicture(const QString& path);

// One image decoded by Qt's reader for `format` (the first frame of an animation). The size and
// the pixel format the header claims are checked against the limit before any pixel memory is
// taken; the image comes in the reader's own format.
struct QtDecodeResult {
    enum class Status { Ok, TooLarge, Damaged, NotReadable };
    Status status = Status::NotReadable;
    QImage image;                       // null unless Ok
    long long width = 0, height = 0;    // the claimed size, for TooLarge
    int bitsPerPixel = 32;              // of the reader's format, for TooLarge
};
QtDecodeResult decodeWithQt(const QByteArray& bytes, const char* format, long long maxPixels);
// Decodes a picture from memory; the format is found from the bytes.
PictureResult DecodePicture(const QByteArray& bytes);
// As above with a lower pixel limit than kMaxPicturePixels (the fuzz targets use one).
PictureResult DecodePicture(const QByteArray& bytes, long long maxPixels);

// Empty on success, otherwise a message naming the file and the reason.
// How hard a save waits for the disk: a map file is flushed to the disk before it replaces the
// earlier one; a scratch file (the undo snapshot, written at every drawing click) is not.
enum class SaveDurability { Durable, Scratch };
QString SavePicture(const Picture& picture, const QString& path, SaveDurability durability = SaveDurability::Durable);

}  // namespace bv
