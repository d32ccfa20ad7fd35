// LoadPicture, DecodePicture and SavePicture: formats found from the bytes, icons and cursors,
// the messages for every kind of bad file, and saving that never spoils an earlier file.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bv;

namespace {

// The generator is seeded, so the same size and seed give the same pixels on each run, and a test
// can tell two pictures apart by using two seeds. The top byte is forced to FF, so the pixels stay
// opaque when an image is later compared or written with an alpha channel.
QImage randomImage(int w, int h, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | (rng.generate() & 0xFFFFFF));
    return img;
}

// ASSERT_TRUE needs a function that returns void, and it leaves only this helper: after a failed
// open the calling test is marked failed but runs on. An earlier file of the same name is
// replaced, since WriteOnly truncates.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives a null array and not a failure, so the caller's own check on
// size or content has to catch it.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The buffer writes straight into `bytes`, so the array holds the finished file once save()
// returns. The result of save() is not looked at; a format Qt cannot write shows up as an array
// that no reader accepts.
QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// One bitmap image of an icon: 40-byte header with the doubled height, colour rows, AND mask.
struct IconBitmap {
    // Width and height are those of the visible image, not the doubled height in the header.
    // iconFile copies these three numbers into the directory entry.
    int width, height, bits;
    QByteArray data;
};

// `bits` must be 24 or 32, because at least three whole bytes are written per pixel. An 8 x 6
// image at 24 bits gives 40 header bytes, 6 colour rows of 24 and 6 mask rows of 4: 208 bytes in
// all.
IconBitmap iconBitmap(const QImage& img, int bits, const QList<QPoint>& transparent) {
    const int w = img.width(), h = img.height();
    QByteArray d(40, '\0');
    qToLittleEndian<quint32>(40, d.data());
    qToLittleEndian<qint32>(w, d.data() + 4);
    // An icon's bitmap header counts the colour rows and the mask rows together, so a 6-pixel-high
    // image says 12 here.
    qToLittleEndian<qint32>(2 * h, d.data() + 8);
    qToLittleEndian<quint16>(1, d.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), d.data() + 14);
    // Rows are padded to whole 32-bit units. For 8 pixels at 24 bits: (192 + 31) / 32 = 6 units,
    // or 24 bytes; the one-bit mask row gives (8 + 31) / 32 = 1 unit, or 4 bytes.
    const int stride = (w * bits + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    QByteArray colours(stride * h, '\0'), mask(maskStride * h, '\0');
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom up, so y = 0 goes into the last row of the block. The mask below
        // is flipped in the same way; if only one were flipped, the holes would land on the wrong
        // rows.
        uchar* row = reinterpret_cast<uchar*>(colours.data()) + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            row[x * bits / 8] = uchar(qBlue(c));
            row[x * bits / 8 + 1] = uchar(qGreen(c));
            row[x * bits / 8 + 2] = uchar(qRed(c));
            // At 24 bits there is no fourth byte: writing one would overwrite the blue of the next
            // pixel, or run past the block at its end.
            if (bits == 32) row[x * 4 + 3] = uchar(qAlpha(c));
        }
    }
    // A set mask bit means transparent, and the leftmost pixel is the highest bit. In an 8 x 6
    // image the point (7, 5) becomes row 0, byte 0, bit 0x80 >> 7 = 0x01. Points must lie inside
    // the image, as nothing checks them.
    for (const QPoint& p : transparent) mask[(h - 1 - p.y()) * maskStride + p.x() / 8] |= char(0x80 >> (p.x() % 8));
    return {w, h, bits, d + colours + mask};
}

// Builds the 6-byte header, one 16-byte entry per image, then the image data in the same order.
// `type` is 1 for an icon and 2 for a cursor, and it also decides what two of the entry fields
// mean.
QByteArray iconFile(int type, const QList<IconBitmap>& images) {
    QByteArray f(6 + 16 * images.size(), '\0');
    qToLittleEndian<quint16>(quint16(type), f.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), f.data() + 4);
    for (int i = 0; i < images.size(); ++i) {
        char* e = f.data() + 6 + 16 * i;
        // The directory has a single byte for each side, so this works for sides up to 255; the
        // tests use 8 pixels at most.
        e[0] = char(images[i].width);
        e[1] = char(images[i].height);
        // For a cursor these two fields are the hot spot.
        qToLittleEndian<quint16>(type == 1 ? 1 : 2, e + 4);
        // An icon keeps its bit depth here. For a cursor this is the second hot-spot coordinate,
        // so the hot spot is (2, 1).
        qToLittleEndian<quint16>(type == 1 ? quint16(images[i].bits) : 1, e + 6);
        qToLittleEndian<quint32>(quint32(images[i].data.size()), e + 8);
    }
    for (int i = 0; i < images.size(); ++i) {
        // The offset must be taken before the data is appended, while the size of the file is
        // still the place where this image begins. With two images the first starts at 6 + 2 * 16
        // = 38; if it is 104 bytes long, the second starts at 142. data() is fetched anew each
        // time because appending may move the array.
        qToLittleEndian<quint32>(quint32(f.size()), f.data() + 6 + 16 * i + 12);
        f += images[i].data;
    }
    return f;
}

// Both sides are brought to one format first, so a difference in storage alone does not count,
// while a difference in alpha does. Two null images compare equal, so at least one side must be
// known to hold a picture.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(PictureFiles, SavedBitmapReadsBackExactlyWithOurReaderAndQts) {
    const QImage img = randomImage(37, 23, 7);  // odd width: every row is padded
    ASSERT_EQ(SavePicture(Picture(img), "map.bmp"), QString());
    const QByteArray bytes = readFile("map.bmp");
    // A row is 37 * 3 = 111 bytes, padded to 112. After the 54 bytes of headers come 23 rows,
    // which makes 2630 bytes.
    EXPECT_EQ(bytes.size(), 54 + 23 * 112);
    EXPECT_TRUE(samePixels(decodeBmp(bytes).image, img));
    // Qt's reader is an independent check: a mistake shared by our writer and our reader would
    // pass the line above but not this one.
    EXPECT_TRUE(samePixels(QImage::fromData(bytes, "BMP"), img));
    const PictureResult loaded = LoadPicture("map.bmp");
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_FALSE(loaded.picture.hasAlpha());
    EXPECT_TRUE(samePixels(loaded.picture.image(), img));
}

TEST(PictureFiles, FormatComesFromTheBytesNotTheName) {
    const QImage img = randomImage(6, 4, 3);
    const QByteArray bmp = encodeBmp24(img);
    // 4 x 2, RLE8, colours red and magenta: the bottom row a run of magenta, the top row two reds.
    const QByteArray rle = QByteArray::fromHex(
        "424d" "00000000" "00000000" "3e000000"
        "28000000" "04000000" "02000000" "0100" "0800" "01000000" "00000000" "00000000" "00000000" "02000000" "00000000"
        "0000ff00" "ff00ff00"
        "0401" "0000" "0200" "0001");
    // Several names contradict their content: bitmap.gif holds a BMP and photo.bmp a JPEG, while
    // noextension gives no hint at all. A loader that trusted the suffix would fail on these.
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
    } files[] = {
        {"picture.rle", rle, {4, 2}},
        {"bitmap.gif", bmp, {6, 4}},
        {"photo.bmp", encoded(img, "JPEG"), {6, 4}},
        {"noextension", encoded(img, "PNG"), {6, 4}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile(f.name, f.bytes);
        const PictureResult r = LoadPicture(f.name);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.picture.image().size(), f.size);
        // The same bytes without a name must give the same size, which shows that the name is not
        // needed.
        EXPECT_EQ(DecodePicture(f.bytes).picture.image().size(), f.size);
    }
    // Pixels are compared for the lossless bitmap; JPEG changes colours, so for photo.bmp the size
    // is all that is checked.
    EXPECT_TRUE(samePixels(LoadPicture("bitmap.gif").picture.image(), img));
    const QImage runs = LoadPicture("picture.rle").picture.image();
    // The first row in the data is the bottom one, so the magenta run is found at y = 1 and the
    // two reds at y = 0.
    EXPECT_EQ(runs.pixel(3, 1), qRgb(255, 0, 255));
    EXPECT_EQ(runs.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(runs.pixel(2, 0), qRgb(0, 0, 0));  // left undefined by the runs
}

TEST(PictureFiles, IconsAndCursorsGiveTheirLargestImageWithTransparency) {
    const QImage big = randomImage(8, 6, 11), small = randomImage(4, 4, 12);
    // The two transparent points are opposite corners, so a mask read upside down or with its bits
    // reversed would miss both.
    const IconBitmap big24 = iconBitmap(big, 24, {QPoint(0, 0), QPoint(7, 5)});
    // The small image comes first, so a reader that simply took the first entry would return 4 x 4
    // and fail.
    const QByteArray icon = iconFile(1, {iconBitmap(small, 24, {}), big24});
    for (const auto& [type, name] : {std::pair{1, "icon.ico"}, std::pair{2, "pointer.cur"}}) {
        SCOPED_TRACE(name);
        QByteArray bytes = icon;
        // Only the type changes. The entries keep the icon's values, so the cursor has (1, 24)
        // where its hot spot belongs, which lies outside an 8 x 6 image; the picture must load all
        // the same.
        bytes[2] = char(type);
        writeFile(name, bytes);
        const PictureResult r = LoadPicture(name);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_EQ(r.picture.image().size(), QSize(8, 6));
        EXPECT_TRUE(r.picture.hasAlpha());
        EXPECT_EQ(qAlpha(r.picture.image().pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(r.picture.image().pixel(7, 5)), 0);
        EXPECT_EQ(r.picture.image().pixel(3, 2), big.pixel(3, 2));
    }
    // Of two images of one size the deeper one wins.
    QImage half = big.convertToFormat(QImage::Format_ARGB32);
    // A half-transparent pixel can come only from the 32-bit image, as the mask of the 24-bit one
    // knows just opaque and transparent. The 24-bit image is listed first, so position does not
    // favour the right answer.
    half.setPixel(1, 1, qRgba(10, 20, 30, 128));
    const PictureResult deeper = DecodePicture(iconFile(1, {big24, iconBitmap(half, 32, {})}));
    ASSERT_TRUE(deeper.ok()) << deeper.error.toStdString();
    EXPECT_EQ(deeper.picture.image().pixel(1, 1), qRgba(10, 20, 30, 128));
    // An icon whose image is cut short is refused whole.
    const PictureResult cut = DecodePicture(iconFile(1, {big24}).chopped(10));
    // The whole file is 6 + 16 + 208 = 230 bytes, and the 10 that are missing all belong to the
    // 24-byte mask at its end. The colour rows are complete, yet the image must not be returned
    // without its full mask.
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error.contains("truncated")) << cut.error.toStdString();
}

TEST(PictureFiles, BadFilesGiveAMessageNamingTheFile) {
    QDir().mkdir("folder.bmp");
    // The three metafiles have only their opening fields filled in and zeros after that: enough to
    // be recognised as metafiles, but not to be drawn.
    QByteArray placeable(40, '\0');
    qToLittleEndian<quint32>(0x9AC6CDD7u, placeable.data());
    QByteArray wmf = QByteArray::fromHex("010009000003");
    wmf.append(20, '\0');
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    QByteArray hugeJpeg = encoded(randomImage(8, 8, 5), "JPEG");
    // This marker opens the frame header of a baseline JPEG. Height and width follow 5 and 7 bytes
    // after it, high byte first. The assertion guards the two writes, which would hit the wrong
    // bytes if the marker were not found.
    const qsizetype sof = hugeJpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(40000, hugeJpeg.data() + sof + 5);
    qToBigEndian<quint16>(40000, hugeJpeg.data() + sof + 7);
    QByteArray hugeBmp = encodeBmp24(randomImage(3, 3, 1));
    // The width stands at 18, four bytes into the info header. The height stays 3, so the side
    // limit alone refuses this file: 30001 x 3 is only 90,003 pixels.
    qToLittleEndian<qint32>(30001, hugeBmp.data() + 18);
    const struct {
        const char* name;
        QByteArray bytes;  // null: do not write a file
        const char* message;
    } bad[] = {
        {"missing.bmp", QByteArray(), "does not exist"},
        {"folder.bmp", QByteArray(), "is a folder"},
        {"empty.bmp", QByteArray(""), "is empty"},
        {"notes.bmp", QByteArray("just some words, no picture"), "is not a picture this program can read"},
        {"cut.bmp", encodeBmp24(randomImage(9, 9, 2)).left(100), "is truncated"},
        {"huge.bmp", hugeBmp, "is too large (30001 x 3 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all)."},
        {"huge.jpg", hugeJpeg, "is too large (40000 x 40000 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all)."},
        {"broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 nothing else"), "damaged"},
        {"drawing.wmf", placeable, "metafile"},
        {"plain.wmf", wmf, "metafile"},
        {"drawing.emf", emf, "metafile"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        // QByteArray() is null, but QByteArray("") is merely empty. So empty.bmp is written with
        // zero bytes, while missing.bmp stays missing and folder.bmp stays a folder.
        if (!c.bytes.isNull()) writeFile(c.name, c.bytes);
        const PictureResult r = LoadPicture(c.name);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(c.name)) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(c.message)) << r.error.toStdString();
        // Decoding from memory has no file name to report, so here it is enough that there is some
        // message.
        if (!c.bytes.isNull()) {
            const PictureResult d = DecodePicture(c.bytes);
            EXPECT_FALSE(d.ok());
            EXPECT_FALSE(d.error.isEmpty());
        }
    }
}

TEST(PictureFiles, UnreadableFileSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not stop reading";
    writeFile("locked.bmp", encodeBmp24(randomImage(2, 2, 1)));
    // The content is a valid bitmap and the file exists; only the right to read it is gone. The
    // message must therefore be about reading, not about a missing or damaged file.
    QFile::setPermissions("locked.bmp", QFileDevice::WriteOwner);
    const PictureResult r = LoadPicture("locked.bmp");
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("locked.bmp")) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains("cannot be read")) << r.error.toStdString();
}

TEST(PictureFiles, FailedSavesNameTheFileAndTheReason) {
    const Picture pic(randomImage(5, 5, 9));
    QDir().mkdir("taken.bmp");
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"taken.bmp", "a folder of that name exists"},
        {"nowhere/map.bmp", "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString error = SavePicture(pic, c.path);
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
    // The refused save must leave the folder in place, not replace it with a file.
    EXPECT_TRUE(QFileInfo("taken.bmp").isDir());
    // A picture without an image is refused before anything is created, so no empty file may
    // appear under the name.
    EXPECT_FALSE(SavePicture(Picture(), "empty.bmp").isEmpty());
    EXPECT_FALSE(QFile::exists("empty.bmp"));
}

TEST(PictureFiles, SaveIntoReadOnlyPlacesKeepsTheEarlierFile) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: read-only folders and files do not stop writing";
    // Two seeds give two different pictures of one size, so the comparison below tells the earlier
    // file from an overwritten one.
    const QImage first = randomImage(4, 3, 1), second = randomImage(4, 3, 2);
    QDir().mkdir("maps");
    ASSERT_EQ(SavePicture(Picture(first), "maps/map.bmp"), QString());
    ASSERT_EQ(SavePicture(Picture(first), "locked.bmp"), QString());
    // A read-only map in a read-only folder, and a read-only map: neither may be written.
    QFile::setPermissions("maps/map.bmp", QFileDevice::ReadOwner);
    // The folder keeps its execute right, without which the map inside could not be opened for the
    // comparison. It loses its write right only after the first save, which has to create the
    // file.
    QFile::setPermissions("maps", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // This file lies in a folder that can be written, where renaming a new file over it would
    // succeed in spite of its own permissions. The save has to respect the file's read-only state
    // itself.
    QFile::setPermissions("locked.bmp", QFileDevice::ReadOwner);
    for (const char* path : {"maps/map.bmp", "locked.bmp"}) {
        SCOPED_TRACE(path);
        const QString error = SavePicture(Picture(second), path);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        // Reading the file back shows that it is still whole, not only that it still exists.
        EXPECT_TRUE(samePixels(LoadPicture(path).picture.image(), first));
    }
    EXPECT_EQ(QDir("maps").entryList(QDir::Files), QStringList{"map.bmp"});  // no temporary file left
}

// Only regular files are read: a fifo would block the window in open(2) and a device (a link to
// /dev/zero) never ends. Each is refused unread with the same message; links to a regular file
// or to a folder are followed.
TEST(PictureFiles, OnlyRegularFilesAreRead) {
    writeFile("real.bmp", encodeBmp24(randomImage(4, 3, 1)));
    ASSERT_EQ(::mkfifo("fifo.bmp", 0600), 0);
    QDir().mkdir("folder");
    ASSERT_TRUE(QFile::link("/dev/zero", "zero.bmp"));
    ASSERT_TRUE(QFile::link("fifo.bmp", "to-fifo.bmp"));
    ASSERT_TRUE(QFile::link("real.bmp", "to-real.bmp"));
    ASSERT_TRUE(QFile::link("folder", "to-folder.bmp"));
    // The link itself exists but its target is never made, so the expected message is that the
    // file does not exist.
    ASSERT_TRUE(QFile::link("nowhere.bmp", "dangling.bmp"));
    // A regular file larger than any picture needs (sparse: it takes no disk) is refused unread.
    QFile huge("huge.bmp");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte above kMaxPictureBytes plus 64 MiB. Growing the file by resize() writes no data, so
    // the test stays quick.
    ASSERT_TRUE(huge.resize(kMaxPictureBytes + 64 * 1024 * 1024 + 1));
    huge.close();
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"fifo.bmp", "is not a picture this program can read."},
        {"to-fifo.bmp", "is not a picture this program can read."},
        {"zero.bmp", "is not a picture this program can read."},
        {"/dev/zero", "is not a picture this program can read."},
        {"/dev/null", "is not a picture this program can read."},
        {"to-folder.bmp", "is a folder, not a picture file."},
        {"dangling.bmp", "does not exist."},
        {"huge.bmp", "is too large to be a picture this program can read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PictureResult r = LoadPicture(c.path);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(c.path)) << r.error.toStdString();
        // The message must end here, so a trailing system error from an attempt to open or read
        // the file would fail the test.
        EXPECT_TRUE(r.error.endsWith(c.message)) << r.error.toStdString();
    }
    const PictureResult linked = LoadPicture("to-real.bmp");
    ASSERT_TRUE(linked.ok()) << linked.error.toStdString();
    EXPECT_EQ(linked.picture.image().size(), QSize(4, 3));
}

namespace {

// Tiny files of every kind that claim a picture of w x h pixels.
QByteArray rleBitmap(int w, int h, int bits, quint32 compression, int header = 40) {
    // With a 40-byte header and 8 bits, the file is 54 header bytes, one 4-byte colour and a
    // 2-byte end mark: 60 bytes, whatever size it claims. A 64-byte header at 24 bits has no
    // colour and gives 80.
    QByteArray b(14 + header, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(header), b.data() + 14);
    qToLittleEndian<qint32>(w, b.data() + 18);
    qToLittleEndian<qint32>(h, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(quint16(bits), b.data() + 28);
    qToLittleEndian<quint32>(compression, b.data() + 30);
    if (bits <= 8) {
        qToLittleEndian<quint32>(1, b.data() + 46);  // one colour
        // The length is passed because the text contains a zero byte, at which a plain append
        // would stop.
        b.append("\x10\x20\x30\x00", 4);
    }
    // The size of the array is the start of the pixel data only at this point, after the colour
    // and before the end mark. The total size is filled in last for the same reason.
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 10);
    b.append("\x00\x01", 2);  // end of bitmap
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    return b;
}

QByteArray os2Bitmap(int w, int h) {  // a 12-byte header with 16-bit sizes
    QByteArray b(26, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // The pixels would begin at 14 + 12 = 26, which is also where the file ends: there is nothing
    // behind the claim.
    qToLittleEndian<quint32>(26, b.data() + 10);
    qToLittleEndian<quint32>(12, b.data() + 14);
    qToLittleEndian<quint16>(quint16(w), b.data() + 18);
    qToLittleEndian<quint16>(quint16(h), b.data() + 20);
    qToLittleEndian<quint16>(1, b.data() + 22);
    qToLittleEndian<quint16>(24, b.data() + 24);
    return b;
}

QByteArray tinyGif(int w, int h) {
    QByteArray g("GIF89a");
    char s[4];
    qToLittleEndian<quint16>(quint16(w), s);
    qToLittleEndian<quint16>(quint16(h), s + 2);
    // The claimed size goes in twice, once for the screen and once for the frame, so the frame
    // covers the whole picture. The lengths are explicit because both pieces contain zero bytes.
    g.append(s, 4).append("\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00", 14).append(s, 4);
    g.append("\x00\x02\x02\x44\x01\x00;", 8);
    return g;
}

// An 8 x 8 JPEG (progressive or baseline) whose frame header is made to claim w x h.
QByteArray claimingJpeg(int w, int h, bool progressive) {
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(randomImage(8, 8, 3));
    // Progressive and baseline files mark their frame header differently, so the search also
    // confirms that the writer produced the kind asked for.
    const qsizetype sof = b.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    // An empty array signals that the marker was not found; the callers then fail on it instead of
    // testing an unchanged 8 x 8 picture.
    if (sof < 0) return {};
    qToBigEndian<quint16>(quint16(h), b.data() + sof + 5);
    qToBigEndian<quint16>(quint16(w), b.data() + sof + 7);
    return b;
}

// The checksum PNG uses, worked out bit by bit without a table. 0u - (c & 1) is all ones when the
// low bit is set and zero otherwise, so the constant is mixed in only for a set bit.
quint32 crc32(const char* p, qsizetype n) {
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < n; ++i) {
        c ^= uchar(p[i]);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// A PNG header claiming w x h at `depth` bits a channel (RGBA), with the pixel data of 2 x 2.
QByteArray claimingPng(int w, int h, int depth = 8) {
    QByteArray b = encoded(randomImage(2, 2, 4), "PNG");
    qToBigEndian<quint32>(quint32(w), b.data() + 16);
    qToBigEndian<quint32>(quint32(h), b.data() + 20);
    b[24] = char(depth);
    b[25] = 6;
    // The checksum covers the 4-byte chunk name and its 13 data bytes, from 12 to 28, and is
    // stored at 29. It must be computed after the edits above; otherwise the header could be
    // refused as damaged before its size is considered.
    qToBigEndian<quint32>(crc32(b.constData() + 12, 17), b.data() + 29);
    return b;
}

// One image (a PNG, or a bitmap without its file header) in an icon (type 1) or cursor (2) file.
QByteArray iconWith(const QByteArray& image, int type = 1) {
    // The entry's width, height and depth stay zero, so the size in a refusal has to come from the
    // image itself. The image starts at 6 + 16 = 22.
    QByteArray ico(6 + 16, '\0');
    qToLittleEndian<quint16>(quint16(type), ico.data() + 2);
    qToLittleEndian<quint16>(1, ico.data() + 4);
    qToLittleEndian<quint32>(quint32(image.size()), ico.data() + 6 + 8);
    qToLittleEndian<quint32>(22, ico.data() + 6 + 12);
    return ico + image;
}

// The info header of an icon's bitmap image: its height covers the colour image and the mask.
QByteArray iconBitmapHeader(int w, int h) { return rleBitmap(w, 2 * h, 32, 0).mid(14, 40); }

// A bitmap whose pixels are a whole PNG (compression 5) or JPEG (compression 4).
QByteArray bitmapWith(int w, int h, quint32 compression, const QByteArray& picture) {
    // With 0 bits rleBitmap also adds a colour and an end mark; cutting at 54 drops both, and the
    // data offset is set back from 58 to 54 to match.
    QByteArray b = rleBitmap(w, h, 0, compression).left(54);
    qToLittleEndian<quint32>(54, b.data() + 10);
    b.append(picture);
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    return b;
}

QString limitMessage(long long w, long long h) {
    // The limits are spelled out instead of taken from constants, so changing a limit or its
    // wording has to be done here as well. 67,108,864 is 8192 * 8192.
    return QStringLiteral("is too large (%1 x %2 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all).")
        .arg(w)
        .arg(h);
}

}  // namespace

// Every format checks the size it claims against the one limit before it allocates, and the
// refusal names the limit. The files are tiny: a reader that allocated first would still pass
// here, but only through gigabytes, which the limit is there to prevent.
TEST(PictureFiles, EveryFormatRefusesAClaimBeyondTheLimit) {
    // The cases split the two limits. 8193 x 8192 is one column over in pixels with both sides
    // allowed, while 16385 x 16 is only 262,160 pixels but one too wide.
    const struct {
        const char* name;
        QByteArray bytes;
        long long w, h;
    } cases[] = {
        {"RLE8", rleBitmap(16000, 16000, 8, 1), 16000, 16000},
        {"RLE4", rleBitmap(8193, 8192, 4, 2), 8193, 8192},
        {"RLE24", rleBitmap(16385, 16, 24, 4, 64), 16385, 16},
        {"OS/2 1.x", os2Bitmap(20000, 20000), 20000, 20000},
        {"GIF", tinyGif(16000, 16000), 16000, 16000},
        {"GIF one side", tinyGif(20000, 2), 20000, 2},
        {"progressive JPEG", claimingJpeg(16000, 16000, true), 16000, 16000},
        {"baseline JPEG", claimingJpeg(8192, 8193, false), 8192, 8193},
        {"PNG", claimingPng(16385, 1), 16385, 1},
        {"PNG in an icon", iconWith(claimingPng(9000, 9000)), 9000, 9000},
        {"bitmap in an icon", iconWith(iconBitmapHeader(20000, 20000)), 20000, 20000},
        {"bitmap in a cursor", iconWith(iconBitmapHeader(16385, 16), 2), 16385, 16},
        {"PNG in a bitmap", bitmapWith(12000, 12000, 5, claimingPng(12000, 12000)), 12000, 12000},
        {"JPEG in a bitmap", bitmapWith(12000, 12000, 4, claimingJpeg(12000, 12000, false)), 12000, 12000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        EXPECT_LT(c.bytes.size(), 1000);
        const PictureResult r = DecodePicture(c.bytes);
        EXPECT_FALSE(r.ok());
        // The whole message is compared, including the size. For the bitmap in an icon the header
        // holds a height of 40000, but the message must give the visible 20000.
        EXPECT_EQ(r.error, QStringLiteral("The picture data ") + limitMessage(c.w, c.h));
    }
    // Within the pixel limit, 16 bits a channel would take twice the limit's memory.
    const PictureResult deep = DecodePicture(claimingPng(8192, 8192, 16));
    // 8192 x 8192 is exactly the pixel limit and passes it. At 8 bytes a pixel it would need 512
    // MiB, though, against 256 MiB at the usual 4 bytes.
    EXPECT_FALSE(deep.ok());
    EXPECT_TRUE(deep.error.contains(QStringLiteral("is too large (8192 x 8192 pixels of 64 bits; this program opens pictures up to")))
        << deep.error.toStdString();
    // Qt's own readers allocate no more than the limit allows.
    EXPECT_EQ(QImageReader::allocationLimit(), 256);
}

// Tiny files that claim the whole limit load as that picture, straight in the picture's format.
TEST(PictureFiles, TinyFilesClaimingTheWholeLimitLoad) {
    // Each size multiplies to exactly 67,108,864 pixels, and two have a side of exactly 16384, so
    // both limits must be inclusive. The JPEG has no expected corner: 0 means do not check, which
    // no opaque pixel can equal.
    const struct {
        const char* name;
        QByteArray bytes;
        int w, h;
        QRgb corner;
    } cases[] = {
        {"RLE8", rleBitmap(8192, 8192, 8, 1), 8192, 8192, 0xFF000000u},
        {"GIF", tinyGif(16384, 4096), 16384, 4096, 0xFF000000u},
        {"progressive JPEG", claimingJpeg(4096, 16384, true), 4096, 16384, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult r = DecodePicture(c.bytes);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.picture.image().size(), QSize(c.w, c.h));
        EXPECT_EQ(r.picture.image().format(), QImage::Format_RGB32);
        // The last pixel is one the data never sets. It must be opaque black, not left as whatever
        // the memory held, and for RLE8 not the file's single colour either.
        if (c.corner) EXPECT_EQ(r.picture.image().pixel(c.w - 1, c.h - 1), c.corner);
    }
}
