// LoadPicture, DecodePicture and SavePicture: formats found from the bytes, icons and cursors,
// the messages for every kind of bad file, and saving that never spoils an earlier file.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace bv;

namespace {

QImage randomImage(int w, int h, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | (rng.generate() & 0xFFFFFF));
    return img;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// One bitmap image of an icon: 40-byte header with the doubled height, colour rows, AND mask.
struct IconBitmap {
    int width, height, bits;
    QByteArray data;
};

IconBitmap iconBitmap(const QImage& img, int bits, const QList<QPoint>& transparent) {
    const int w = img.width(), h = img.height();
    QByteArray d(40, '\0');
    qToLittleEndian<quint32>(40, d.data());
    qToLittleEndian<qint32>(w, d.data() + 4);
    qToLittleEndian<qint32>(2 * h, d.data() + 8);
    qToLittleEndian<quint16>(1, d.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), d.data() + 14);
    const int stride = (w * bits + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    QByteArray colours(stride * h, '\0'), mask(maskStride * h, '\0');
    for (int y = 0; y < h; ++y) {
        uchar* row = reinterpret_cast<uchar*>(colours.data()) + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            row[x * bits / 8] = uchar(qBlue(c));
            row[x * bits / 8 + 1] = uchar(qGreen(c));
            row[x * bits / 8 + 2] = uchar(qRed(c));
            if (bits == 32) row[x * 4 + 3] = uchar(qAlpha(c));
        }
    }
    for (const QPoint& p : transparent) mask[(h - 1 - p.y()) * maskStride + p.x() / 8] |= char(0x80 >> (p.x() % 8));
    return {w, h, bits, d + colours + mask};
}

QByteArray iconFile(int type, const QList<IconBitmap>& images) {
    QByteArray f(6 + 16 * images.size(), '\0');
    qToLittleEndian<quint16>(quint16(type), f.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), f.data() + 4);
    for (int i = 0; i < images.size(); ++i) {
        char* e = f.data() + 6 + 16 * i;
        e[0] = char(images[i].width);
        e[1] = char(images[i].height);
        // For a cursor these two fields are the hot spot.
        qToLittleEndian<quint16>(type == 1 ? 1 : 2, e + 4);
        qToLittleEndian<quint16>(type == 1 ? quint16(images[i].bits) : 1, e + 6);
        qToLittleEndian<quint32>(quint32(images[i].data.size()), e + 8);
    }
    for (int i = 0; i < images.size(); ++i) {
        qToLittleEndian<quint32>(quint32(f.size()), f.data() + 6 + 16 * i + 12);
        f += images[i].data;
    }
    return f;
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(PictureFiles, SavedBitmapReadsBackExactlyWithOurReaderAndQts) {
    const QImage img = randomImage(37, 23, 7);  // odd width: every row is padded
    ASSERT_EQ(SavePicture(Picture(img), "map.bmp"), QString());
    const QByteArray bytes = readFile("map.bmp");
    EXPECT_EQ(bytes.size(), 54 + 23 * 112);
    EXPECT_TRUE(samePixels(decodeBmp(bytes).image, img));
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
        EXPECT_EQ(DecodePicture(f.bytes).picture.image().size(), f.size);
    }
    EXPECT_TRUE(samePixels(LoadPicture("bitmap.gif").picture.image(), img));
    const QImage runs = LoadPicture("picture.rle").picture.image();
    EXPECT_EQ(runs.pixel(3, 1), qRgb(255, 0, 255));
    EXPECT_EQ(runs.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(runs.pixel(2, 0), qRgb(0, 0, 0));  // left undefined by the runs
}

TEST(PictureFiles, IconsAndCursorsGiveTheirLargestImageWithTransparency) {
    const QImage big = randomImage(8, 6, 11), small = randomImage(4, 4, 12);
    const IconBitmap big24 = iconBitmap(big, 24, {QPoint(0, 0), QPoint(7, 5)});
    const QByteArray icon = iconFile(1, {iconBitmap(small, 24, {}), big24});
    for (const auto& [type, name] : {std::pair{1, "icon.ico"}, std::pair{2, "pointer.cur"}}) {
        SCOPED_TRACE(name);
        QByteArray bytes = icon;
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
    half.setPixel(1, 1, qRgba(10, 20, 30, 128));
    const PictureResult deeper = DecodePicture(iconFile(1, {big24, iconBitmap(half, 32, {})}));
    ASSERT_TRUE(deeper.ok()) << deeper.error.toStdString();
    EXPECT_EQ(deeper.picture.image().pixel(1, 1), qRgba(10, 20, 30, 128));
    // An icon whose image is cut short is refused whole.
    const PictureResult cut = DecodePicture(iconFile(1, {big24}).chopped(10));
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error.contains("truncated")) << cut.error.toStdString();
}

TEST(PictureFiles, BadFilesGiveAMessageNamingTheFile) {
    QDir().mkdir("folder.bmp");
    QByteArray placeable(40, '\0');
    qToLittleEndian<quint32>(0x9AC6CDD7u, placeable.data());
    QByteArray wmf = QByteArray::fromHex("010009000003");
    wmf.append(20, '\0');
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    QByteArray hugeJpeg = encoded(randomImage(8, 8, 5), "JPEG");
    const qsizetype sof = hugeJpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(40000, hugeJpeg.data() + sof + 5);
    qToBigEndian<quint16>(40000, hugeJpeg.data() + sof + 7);
    QByteArray hugeBmp = encodeBmp24(randomImage(3, 3, 1));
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
        {"huge.bmp", hugeBmp, "is too large (30001 x 3 pixels)"},
        {"huge.jpg", hugeJpeg, "is too large (40000 x 40000 pixels)"},
        {"broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 nothing else"), "damaged"},
        {"drawing.wmf", placeable, "metafile"},
        {"plain.wmf", wmf, "metafile"},
        {"drawing.emf", emf, "metafile"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isNull()) writeFile(c.name, c.bytes);
        const PictureResult r = LoadPicture(c.name);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(c.name)) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(c.message)) << r.error.toStdString();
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
    EXPECT_TRUE(QFileInfo("taken.bmp").isDir());
    EXPECT_FALSE(SavePicture(Picture(), "empty.bmp").isEmpty());
    EXPECT_FALSE(QFile::exists("empty.bmp"));
}

TEST(PictureFiles, SaveIntoReadOnlyPlacesKeepsTheEarlierFile) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: read-only folders and files do not stop writing";
    const QImage first = randomImage(4, 3, 1), second = randomImage(4, 3, 2);
    QDir().mkdir("maps");
    ASSERT_EQ(SavePicture(Picture(first), "maps/map.bmp"), QString());
    ASSERT_EQ(SavePicture(Picture(first), "locked.bmp"), QString());
    // A read-only map in a read-only folder, and a read-only map: neither may be written.
    QFile::setPermissions("maps/map.bmp", QFileDevice::ReadOwner);
    QFile::setPermissions("maps", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions("locked.bmp", QFileDevice::ReadOwner);
    for (const char* path : {"maps/map.bmp", "locked.bmp"}) {
        SCOPED_TRACE(path);
        const QString error = SavePicture(Picture(second), path);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(samePixels(LoadPicture(path).picture.image(), first));
    }
    EXPECT_EQ(QDir("maps").entryList(QDir::Files), QStringList{"map.bmp"});  // no temporary file left
}
