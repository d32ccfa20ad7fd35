// Windows metafiles and enhanced metafiles: the public metafile files render to plausible
// pictures, the record reader sees what the record listings list, the eight mapping modes
// render alike, and small generated files draw what they say or fail with a clear message.
#include "support/TestData.h"
#include "metafile_builders.h"
#include "platform/Bmp.h"
#include "platform/Metafile.h"
#include "platform/PictureFiles.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace bv;

namespace {

using bvtest::Emf;
using bvtest::put16;
using bvtest::put32;
using bvtest::Wmf;

// A bitmap's header and pixels as records carry them: the file header taken off.
QByteArray dibOf(const QImage& img) { return encodeBmp24(img).mid(14); }

// Four different colours, one to a pixel, so a picture drawn upside down, mirrored or with red and
// blue exchanged puts the wrong colour at the points the tests look at.
QImage twoByTwo() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    img.setPixel(1, 1, qRgb(255, 255, 0));
    return img;
}

// The byte order is the reverse of qRgb's, so these go into records and are not compared with
// pixels.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;  // 0x00BBGGRR

// A red rectangle from (250, 250) to (750, 750) in a placeable file 1000 units square at 1000
// units an inch: 96 x 96 pixels, the rectangle 24 to 72.
QByteArray placeableRedSquare() {
    // WMF arguments are written in the file's order, the reverse of the GDI call: y before x, and
    // for a rectangle bottom, right, top, left. A colour takes two 16-bit words, low word first,
    // so red is 0x00FF then 0.
    Wmf w;
    w.rec(0x020B, {0, 0}).rec(0x020C, {1000, 1000});
    // Objects get the lowest free slot as they are created, so the brush is 0 and the pen below is
    // 1. Changing the order of creation changes the numbers that the select records must name.
    w.rec(0x02FC, {0, kRed & 0xFFFF, 0, 0}).rec(0x012D, {0});  // solid red brush
    w.rec(0x02FA, {5, 0, 0, 0, 0}).rec(0x012D, {1});           // null pen
    w.rec(0x041B, {750, 750, 250, 250});
    return w.file(true);
}

// A blue triangle, in an EMF 96 pixels square.
QByteArray emfBlueTriangle() {
    // EMF records name the object's slot themselves, and slot 0 stands for the metafile, so the
    // brush is number 1. A number with the top bit set selects a stock object that needs no
    // creating.
    Emf e;
    e.rec(39, {1, 0, kBlue, 0}).rec(37, {1});
    e.rec(37, {0x80000008});  // NULL_PEN
    // Bounds, a count of 3, then the points (10, 10), (90, 10) and (10, 90). The long side runs
    // along x + y = 100, so (20, 50) is inside and (80, 50) is outside.
    e.rec(3, {0, 0, 95, 95, 3, 10, 10, 90, 10, 10, 90});
    return e.file();
}

// The 18 values below take 72 bytes and the record's type and size 8, so the bitmap header starts
// at offset 80 and its pixels at 120. Adding or removing a value moves both offsets.
QByteArray emfStretchedBitmap() {
    const QByteArray dib = dibOf(twoByTwo());
    Emf e;
    // StretchDIBits: the 2 x 2 bitmap over (16, 16)-(80, 80); header 40 bytes, pixels after.
    e.rec(81, {0, 0, 95, 95, 16, 16, 0, 0, 2, 2, 80, 40, 120, dib.size() - 40, 0, 0x00CC0020, 64, 64}, dib);
    return e.file();
}

// The window of 96 units at 96 units an inch makes one unit one pixel, so the bitmap covers 16 to
// 80 both ways, as in the EMF version. The raster operation 0x00CC0020, a plain copy, is split
// into two words, low word first.
QByteArray wmfStretchedBitmap() {
    Wmf w;
    w.rec(0x020B, {0, 0}).rec(0x020C, {96, 96});
    w.rec(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 64, 64, 16, 16}, dibOf(twoByTwo()));
    return w.file(true, 96, 96, 96);
}

// IntersectClipRect, then a black rectangle over everything: only the clip is black.
QByteArray emfClippedFill() {
    Emf e;
    // The clip has to come before the rectangle, since it limits what is drawn after it. The stock
    // object is the black brush.
    e.rec(30, {20, 30, 60, 70}).rec(37, {0x80000004}).rec(43, {0, 0, 96, 96});
    return e.file();
}

// ExtTextOutW of "HHHH" at (10, 10), top-left aligned, with a font `height` units high
// (negative: the character height), drawn in a window `scale` times the device.
QByteArray emfText(int height, int scale) {
    // The font record has a fixed layout: five 32-bit numbers, eight single-byte settings, then 32
    // UTF-16 units of face name padded with zeros.
    QByteArray face;
    for (QChar c : QStringLiteral("Arial")) put16(face, c.unicode());
    face.append(64 - face.size(), '\0');
    QByteArray font;
    for (int v : {height, 0, 0, 0, 400}) put32(font, v);
    font.append(8, '\0');
    font += face;
    // The record is 332 bytes long, of which 12 are its type, size and object number, so the font
    // data is filled up to 320 bytes.
    font.append(332 - 12 - font.size(), '\0');
    QByteArray text;
    for (QChar c : QStringLiteral("HHHH")) put16(text, c.unicode());
    Emf e;
    // Mode 8 is anisotropic and must be set first, because window and viewport extents have no
    // effect in the default text mode. With scale 4, 384 units map to 96 pixels.
    e.rec(17, {8}).rec(9, {96 * scale, 96 * scale}).rec(11, {96, 96});
    e.rec(82, {1}, font).rec(37, {1}).rec(18, {1});
    // The 17 values take 68 bytes after the 8 of type and size, which puts the string at offset
    // 76. The last value, 0, says there is no table of character spacings.
    e.rec(84, {0, 0, -1, -1, 1, 0, 0, 10 * scale, 10 * scale, 4, 76, 0, 0, 0, -1, -1, 0}, text);
    return e.file();
}

// Alpha is left out of the comparison. A null area means the whole picture; any other area must
// lie inside it, as pixels are read without clamping. QRect's bottom and right are the last row
// and column, hence the loops run up to and including them.
int countColour(const QImage& img, QRgb colour, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The rows holding ink darker than mid grey.
std::pair<int, int> inkRows(const QImage& img) {
    // Stays -1 for both when there is no ink, which the text test checks before it measures.
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
            }
    return {top, bottom};
}

// Sorted because a directory iterator promises no order, and the tests' output should be the same
// from run to run.
QStringList metafilesInSuite() {
    QStringList files;
    QDirIterator it(bvtest::testDataDir() + "/metafiles", {"*.emf", "*.wmf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

// Where BV_METAFILE_DUMP names a folder, the suite's renderings are written there for review.
void dump(const QString& file, const QImage& img) {
    const QString dir = qEnvironmentVariable("BV_METAFILE_DUMP");
    // The name keeps its own extension before .png, so an .emf and a .wmf of the same name do not
    // overwrite each other.
    if (!dir.isEmpty()) img.save(dir + "/" + QFileInfo(file).fileName() + ".png");
}

}  // namespace

TEST(MetafileSuite, EveryFileRendersToAPlausiblePicture) {
    BV_REQUIRE_TESTDATA();
    const QStringList files = metafilesInSuite();
    // Without a least number, an empty or misplaced folder would let the loop run no times and the
    // test pass.
    ASSERT_GE(files.size(), 12);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QElapsedTimer timer;
        timer.start();
        const PictureResult r = LoadPicture(file);
        EXPECT_LT(timer.elapsed(), 20000);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QImage& img = r.picture.image();
        // Written before the checks on size and whiteness, so a picture that fails them can still
        // be looked at.
        dump(file, img);
        EXPECT_GE(img.width(), 16);
        EXPECT_GE(img.height(), 16);
        EXPECT_LE(img.width(), 4000);
        EXPECT_LE(img.height(), 4000);
        const int white = countColour(img, 0xFFFFFF);
        // At the largest size accepted above, 4000 x 4000, the product with 99 is 1,584,000,000,
        // which still fits an int. Raising that limit much would need wider arithmetic.
        EXPECT_LT(white, img.width() * img.height() * 99 / 100) << "almost all white";
        std::printf("%s: %d x %d, %.1f%% white\n", qPrintable(QFileInfo(file).fileName()), img.width(), img.height(),
                    100.0 * white / (img.width() * img.height()));
    }
}

TEST(MetafileSuite, ReaderSeesTheListedRecordsInOrder) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/metafiles/libuemf/";
    // The captures are the kind of metafile, the record's number, type, offset and size. Listing
    // lines of another shape, such as a record's details, do not match and are passed over.
    const QRegularExpression line(R"(^U_(EMR|WMR)_\w+\s+record:\s*(\d+)\s+type:(\d+)\s+offset:\s*(\d+)\s+rsize:\s*(\d+))");
    for (const char* name : {"test_libuemf_ref.emf", "test_libuemf_ref.wmf"}) {
        SCOPED_TRACE(name);
        // The listing's name has the dot turned into an underscore: test_libuemf_ref.emf is
        // described by test_libuemf_ref_emf.txt.
        QFile file(dir + name), listing(dir + QString(name).replace(".", "_") + ".txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
        const MetafileRecords read = readMetafileRecords(file.readAll());
        EXPECT_EQ(read.problem.toStdString(), "");
        int n = 0;
        for (const QByteArray& text : listing.readAll().split('\n')) {
            const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
            if (!m.hasMatch()) continue;
            // Asserted, not just expected, because the next line indexes the records with n.
            ASSERT_LT(n, read.records.size()) << "the reader stopped early";
            const MetafileRecord& rec = read.records[n];
            const bool wmf = m.captured(1) == "WMR";
            EXPECT_EQ(m.captured(2).toInt(), n);
            // For a WMF the listing gives the low byte of the function number, so 0x020B is listed
            // as 11. An EMF type is compared whole.
            EXPECT_EQ(m.captured(3).toUInt(), wmf ? (rec.type & 0xFF) : rec.type) << "record " << n;
            EXPECT_EQ(m.captured(4).toLongLong(), rec.offset) << "record " << n;
            EXPECT_EQ(m.captured(5).toLongLong(), rec.size) << "record " << n;
            ++n;
        }
        // Guards against a listing whose format no longer matches the expression, when nothing
        // would have been compared. The line after it catches records the reader sees beyond those
        // listed.
        EXPECT_GT(n, 1000);
        EXPECT_EQ(n, read.records.size());
    }
}

TEST(MetafileSuite, TheEightMappingModesRenderAlike) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/metafiles/libuemf/";
    // The text mode's picture is the standard that the other seven are measured against.
    const PictureResult base = LoadPicture(dir + "test_mm_text_ref.emf");
    ASSERT_TRUE(base.ok()) << base.error.toStdString();
    const QImage& a = base.picture.image();
    for (const char* mode : {"anisotropic", "hienglish", "himetric", "isotropic", "loenglish", "lometric", "twips"}) {
        SCOPED_TRACE(mode);
        const PictureResult r = LoadPicture(dir + "test_mm_" + mode + "_ref.emf");
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QImage& b = r.picture.image();
        EXPECT_LE(std::abs(a.width() - b.width()), 2);
        EXPECT_LE(std::abs(a.height() - b.height()), 2);
        // The sizes may differ by up to two pixels, so the comparison covers the part both have,
        // lined up at the top left corner.
        const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
        long long alike = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                // Each channel may differ by 24 of 255, which lets through small differences in
                // blended edges. Displaced lines and shapes still count as unlike pixels.
                alike += std::abs(qRed(p) - qRed(q)) <= 24 && std::abs(qGreen(p) - qGreen(q)) <= 24 && std::abs(qBlue(p) - qBlue(q)) <= 24;
            }
        const double similarity = double(alike) / (double(w) * h);
        std::printf("mapping mode %s: %.4f of pixels alike the text mode's\n", mode, similarity);
        EXPECT_GE(similarity, 0.99);
    }
}

TEST(Metafile, GeneratedDrawingsLandWhereTheySay) {
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
        // Inside must have the drawing's colour and outside must be white, so a fill that spills
        // over fails as surely as one that is missing. The bitmap spans 16 to 80 and changes
        // colour at 48; its inside points each sit well within one quarter.
        QPoint inside, outside;
        QRgb colour;
    } cases[] = {
        {"placeable red square", placeableRedSquare(), {96, 96}, {48, 48}, {20, 20}, qRgb(255, 0, 0)},
        {"placeable red square, near its corner", placeableRedSquare(), {96, 96}, {26, 70}, {74, 48}, qRgb(255, 0, 0)},
        {"emf blue triangle", emfBlueTriangle(), {96, 96}, {20, 50}, {80, 50}, qRgb(0, 0, 255)},
        {"emf bitmap, top left red", emfStretchedBitmap(), {96, 96}, {30, 30}, {10, 10}, qRgb(255, 0, 0)},
        {"emf bitmap, bottom right yellow", emfStretchedBitmap(), {96, 96}, {70, 70}, {90, 90}, qRgb(255, 255, 0)},
        {"wmf bitmap, top right green", wmfStretchedBitmap(), {96, 96}, {70, 30}, {70, 90}, qRgb(0, 255, 0)},
        {"wmf bitmap, bottom left blue", wmfStretchedBitmap(), {96, 96}, {30, 70}, {5, 70}, qRgb(0, 0, 255)},
        {"emf clipped fill", emfClippedFill(), {96, 96}, {40, 50}, {10, 50}, qRgb(0, 0, 0)},
        {"emf clipped fill, right of the clip", emfClippedFill(), {96, 96}, {59, 69}, {61, 50}, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult r = DecodePicture(c.bytes);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QImage& img = r.picture.image();
        EXPECT_EQ(img.size(), c.size);
        EXPECT_FALSE(r.picture.hasAlpha());
        EXPECT_EQ(img.pixel(c.inside) & 0xFFFFFF, c.colour & 0xFFFFFF);
        EXPECT_EQ(img.pixel(c.outside) & 0xFFFFFF, 0xFFFFFFu);
    }
    // The whole square and nothing else is red (its edges may be blended).
    const QImage square = DecodePicture(placeableRedSquare()).picture.image();
    // The square fills pixels 24 to 71. Leaving out one at each edge gives 25 to 70, which is 46
    // pixels a side.
    EXPECT_EQ(countColour(square, qRgb(255, 0, 0), QRect(25, 25, 46, 46)), 46 * 46);
    // Rows 0 to 22 must be pure white; row 23, next to the square's top edge, is left out.
    EXPECT_EQ(countColour(square, 0xFFFFFF, QRect(0, 0, 96, 23)), 96 * 23);
}

TEST(Metafile, PictureSizeComesFromTheHeaderOrTheWindow) {
    Wmf small, large, none;
    // Height comes first in the window record, so 100, 200 is a picture 200 wide and 100 high.
    small.rec(0x020C, {100, 200}).rec(0x041B, {50, 50, 0, 0});
    large.rec(0x020C, {4000, 8000}).rec(0x041B, {50, 50, 0, 0});
    none.rec(0x041B, {50, 50, 0, 0});
    Emf e;
    // An EMF frame is given in hundredths of a millimetre: 5000 is 50 mm, and 50 / 25.4 x 96 =
    // 188.98 gives 189 pixels, while 25 mm gives 94.49 and so 94. In a placeable file 2880 units
    // at 1440 an inch are 2 inches, or 192 pixels.
    e.rec(43, {0, 0, 10, 10});
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"placeable 2 x 1 inches at 1440", Wmf(small).file(true, 2880, 1440, 1440), {192, 96}},
        {"plain, window 200 x 100", small.file(false), {200, 100}},
        {"plain, window scaled down", large.file(false), {kMaxGuessedMetafileSide, kMaxGuessedMetafileSide / 2}},
        {"plain, no window", none.file(false), {kDefaultMetafileSide, kDefaultMetafileSide}},
        {"emf frame 50 x 25 mm", e.file(5000, 2500), {189, 94}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult r = DecodePicture(c.bytes);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.picture.image().size(), c.size);
    }
}

TEST(Metafile, TextTakesItsSizeFromTheFontThroughTheMapping) {
    // "H" in Liberation Sans stands about 0.72 of the character height.
    for (int scale : {1, 4}) {
        SCOPED_TRACE(scale);
        // Font height, position and window all grow with the scale, so both rounds must give the
        // same picture. At scale 4 the font is 160 units high, and 160 / 4 is again 40 pixels.
        const PictureResult r = DecodePicture(emfText(-40 * scale, scale));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const auto [top, bottom] = inkRows(r.picture.image());
        ASSERT_GE(top, 0) << "no text drawn";
        // 0.72 x 40 is about 29 rows. The tolerance leaves room for another font standing in for
        // Arial and for blended edges.
        EXPECT_NEAR(bottom - top + 1, 29, 3);
        EXPECT_NEAR(top, 10 + 40 - 29 - 3, 6);  // the cell's top at y 10, the capitals below its ascent
    }
}

TEST(Metafile, BadFilesGiveClearMessages) {
    // Both files are well formed, and each case below damages one thing, so the message can be
    // tied to its cause. The EMF's records are the header as 0, the brush, two selections, and the
    // polygon as 4.
    const QByteArray emf = emfBlueTriangle(), wmf = placeableRedSquare();
    QByteArray zeroRecord = emf;
    // The EMF header is 108 bytes long, and record 1 follows it with its size in the second four
    // bytes. A reader that stepped on by a size of 0 would never move forward.
    qToLittleEndian<quint32>(0, zeroRecord.data() + 108 + 4);
    QByteArray longRecord = wmf;
    // The placeable header takes 22 bytes and the ordinary one 18, so the first record's size is
    // at 40. It counts 16-bit words: doubled to bytes, 0x7FFFFFFF becomes 4,294,967,294, more than
    // a signed 32-bit number holds.
    qToLittleEndian<quint32>(0x7FFFFFFF, longRecord.data() + 40);
    QByteArray hugeDib = emfStretchedBitmap();
    // The bitmap starts 80 bytes into record 1, and its width and height are at 4 and 8 in its
    // header. At 24 bits the claimed size would need 2,700,000,000 bytes of pixels, while the file
    // has 16. The bitmap is left undrawn, and as it was the one drawing, the file counts as empty.
    qToLittleEndian<qint32>(30000, hugeDib.data() + 108 + 80 + 4);  // the bitmap's width and height
    qToLittleEndian<qint32>(30000, hugeDib.data() + 108 + 80 + 8);
    const struct {
        const char* name;
        QByteArray bytes;
        // A part of the expected message is enough, as the check looks for it anywhere in the
        // error.
        const char* message;
    } cases[] = {
        {"emf cut short", emf.chopped(20), "damaged enhanced Windows metafile (it ends without its end record)"},
        {"emf cut inside a record", emf.chopped(30), "damaged enhanced Windows metafile (record 4 runs past the end of the file)"},
        {"emf header only", emf.left(60), "damaged enhanced Windows metafile (it ends inside its header)"},
        {"emf record of no size", zeroRecord, "damaged enhanced Windows metafile (record 1 has a size of 0 bytes)"},
        {"wmf without its end", wmf.chopped(6), "damaged Windows metafile (it ends without its end record)"},
        {"wmf record past the end", longRecord, "damaged Windows metafile (record 0 runs past the end of the file)"},
        {"wmf garbage after the header", wmf.left(40) + QByteArray(64, '\xA5'), "damaged Windows metafile"},
        {"wmf of nothing", Wmf().file(true), "empty Windows metafile"},
        {"emf of nothing", Emf().file(), "empty enhanced Windows metafile"},
        {"placeable box of no size", Wmf(Wmf().rec(0x041B, {1, 1, 0, 0})).file(true, 0, 0), "gives no size"},
        {"emf frame of 10 km", Emf(Emf().rec(43, {0, 0, 1, 1})).file(1'000'000'000, 100'000'000), "is too large (37795276 x 3779528 pixels; this program opens pictures up to 16384"},
        {"placeable 30 m", Wmf(Wmf().rec(0x041B, {1, 1, 0, 0})).file(true, 30000, 30000, 25), "is too large (115200 x 115200 pixels; this program opens pictures up to 16384"},
        {"emf whose one bitmap claims 30000 x 30000", hugeDib, "empty enhanced Windows metafile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer timer;
        timer.start();
        const PictureResult r = DecodePicture(c.bytes);
        // The files are tiny whatever size they claim, so an answer that takes long means work was
        // done for the claim.
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(c.message)) << r.error.toStdString();
    }
}

TEST(Metafile, AFileOfManyHugeShapesEndsInTime) {
    // 200,000 rectangles each covering a 2048 x 2048 picture: painting stops once the file has
    // asked for far more than any drawing needs, and what was drawn comes back.
    Wmf w;
    w.rec(0x020C, {2048, 2048});
    // The edges lie beyond the picture on every side, so each rectangle paints all 4,194,304
    // pixels. Painting all 200,000 would come to more than 800,000 million pixels.
    for (int i = 0; i < 200000; ++i) w.rec(0x041B, {4000, 4000, -4000, -4000});
    QElapsedTimer timer;
    timer.start();
    const PictureResult r = DecodePicture(w.file(false));
    std::printf("200000 picture-sized rectangles: %lld ms\n", (long long)timer.elapsed());
    EXPECT_LT(timer.elapsed(), 10000);
    // Reaching the painting limit counts as success, not as an error.
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.picture.image().size(), QSize(2048, 2048));
}

TEST(Metafile, DamagedCopiesNeverCrash) {
    // Each generated file with bytes overwritten, cut or grown at random: a picture or a message.
    const QByteArray files[] = {placeableRedSquare(), emfBlueTriangle(), emfStretchedBitmap(), wmfStretchedBitmap(), emfClippedFill(),
                                emfText(-40, 2)};
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    int pictures = 0, messages = 0;
    for (const QByteArray& original : files) {
        for (int round = 0; round < 300; ++round) {
            QByteArray b = original;
            const int edits = 1 + rng.bounded(8);
            for (int e = 0; e < edits; ++e) {
                const int at = rng.bounded(int(b.size()));
                // About one edit in three writes 0xFF, which tends to make sizes and counts huge
                // or negative; the others write a random byte.
                b[at] = char(rng.bounded(3) == 0 ? 0xFF : rng.bounded(256));
            }
            // One copy in four is cut, to a length between 1 byte and its full size, so it is
            // never empty.
            if (rng.bounded(4) == 0) b.truncate(rng.bounded(int(b.size())) + 1);
            const PictureResult r = DecodePicture(b, 4LL * 1000 * 1000);
            // Exactly one of the two must hold: a picture with no error text, or a failure that
            // says why.
            ASSERT_NE(r.ok(), !r.error.isEmpty());
            (r.ok() ? pictures : messages)++;
        }
    }
    std::printf("damaged copies: %d pictures, %d messages\n", pictures, messages);
    // Both outcomes must occur among the 1800 copies. If one were missing, the damage would be too
    // slight or too heavy to exercise both paths.
    EXPECT_GT(pictures, 0);
    EXPECT_GT(messages, 0);
}

// With BV_WRITE_METAFILE_SEEDS naming a folder, the generated files are written there as fuzz
// seeds (fuzz/seeds/picture holds the ones made so).
TEST(Metafile, GeneratedFilesAsFuzzSeeds) {
    const QString dir = qEnvironmentVariable("BV_WRITE_METAFILE_SEEDS");
    // An ordinary run stops here, so it writes no files.
    if (dir.isEmpty()) GTEST_SKIP() << "BV_WRITE_METAFILE_SEEDS not set";
    const std::pair<const char*, QByteArray> seeds[] = {
        {"red-square.wmf", placeableRedSquare()}, {"triangle.emf", emfBlueTriangle()},  {"bitmap.emf", emfStretchedBitmap()},
        {"bitmap.wmf", wmfStretchedBitmap()},     {"clipped.emf", emfClippedFill()},    {"text.emf", emfText(-40, 2)},
        // Small files that once cost seconds or gigabytes.
        {"crossing-star.emf", bvtest::crossingStarEmf(200)},
        {"overlapping-glyphs.emf", bvtest::overlappingGlyphsEmf(4096, 3400)},
        {"claiming-bitmaps.emf", bvtest::claimingBitmapEmf(200, 16000, 16000)},
        {"whole-limit.emf", bvtest::wholeLimitEmf()},
        {"wide-bitmap16.wmf", bvtest::bitmap16Wmf(32767, 8)},
    };
    for (const auto& [name, bytes] : seeds) {
        QFile f(dir + "/" + name);
        // The folder must exist already, because opening a file for writing does not create it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}
