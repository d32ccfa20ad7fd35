// Conformance with the public picture suites: the BMP Suite (good files must equal one of their
// references, questionable ones must equal one or give an error, bad ones must only come back
// cleanly), the GIF suite (first frame) and the icon suite (largest image).
#include "support/TestData.h"
#include "platform/PictureFiles.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace bv;

namespace {

// Empty when the picture equals the reference as opaque RGB (each channel within `tolerance`),
// skipping pixels the reference leaves transparent; otherwise what differs.
QString differences(const QImage& picture, const QString& referencePath, int tolerance = 0) {
    const QImage ref = QImage(referencePath).convertToFormat(QImage::Format_ARGB32);
    if (ref.isNull()) return QStringLiteral("reference %1 unreadable").arg(referencePath);
    const QImage got = picture.convertToFormat(QImage::Format_ARGB32);
    if (got.size() != ref.size())
        return QStringLiteral("size %1x%2, reference %3x%4").arg(got.width()).arg(got.height()).arg(ref.width()).arg(ref.height());
    int bad = 0;
    QString first;
    for (int y = 0; y < ref.height(); ++y) {
        const QRgb* r = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
        const QRgb* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        for (int x = 0; x < ref.width(); ++x) {
            if (qAlpha(r[x]) == 0) continue;
            if (std::abs(qRed(r[x]) - qRed(g[x])) <= tolerance && std::abs(qGreen(r[x]) - qGreen(g[x])) <= tolerance &&
                std::abs(qBlue(r[x]) - qBlue(g[x])) <= tolerance)
                continue;
            if (bad++ == 0) first = QStringLiteral("at %1,%2 %3 instead of %4").arg(x).arg(y).arg(g[x] & 0xFFFFFF, 6, 16, QChar('0')).arg(r[x] & 0xFFFFFF, 6, 16, QChar('0'));
        }
    }
    return bad ? QStringLiteral("%1 pixels differ, first %2").arg(bad).arg(first) : QString();
}

struct ManifestRow {
    QString file, kind;
    QStringList references;
};

QList<ManifestRow> bmpManifest() {
    QList<ManifestRow> rows;
    QFile f(bvtest::testDataDir() + "/bmpsuite/manifest.tsv");
    if (!f.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> cols = line.split('\t');
        if (cols.size() < 2) continue;
        ManifestRow row{QString::fromUtf8(cols[0]), QString::fromUtf8(cols[1]), {}};
        if (cols.size() > 2) row.references = QString::fromUtf8(cols[2]).split(' ', Qt::SkipEmptyParts);
        rows.append(row);
    }
    return rows;
}

// Empty when the picture matches one of the references; otherwise each reference's differences.
QString matchAny(const QImage& picture, const QString& dir, const QStringList& references, int tolerance = 0) {
    QStringList why;
    for (const QString& ref : references) {
        const QString d = differences(picture, dir + "/" + ref, tolerance);
        if (d.isEmpty()) return {};
        why << ref + ": " + d;
    }
    return why.join("; ");
}

}  // namespace

TEST(BmpSuite, EveryFileLoadsAsItsReferenceOrFailsCleanly) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/bmpsuite";
    const QList<ManifestRow> rows = bmpManifest();
    ASSERT_GT(rows.size(), 80);
    int good = 0, questionableLoaded = 0, questionableRefused = 0, bad = 0;
    for (const ManifestRow& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        const PictureResult r = LoadPicture(dir + "/" + row.file);
        EXPECT_NE(r.ok(), !r.error.isEmpty());
        if (!r.ok()) {
            EXPECT_TRUE(r.error.contains(row.file.section('/', -1))) << r.error.toStdString();
        }
        if (row.kind == "good") {
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_EQ(matchAny(r.picture.image(), dir, row.references).toStdString(), "");
            ++good;
        } else if (row.kind == "bad") {
            ++bad;
        } else if (r.ok()) {
            // Two of this file's 11-bit levels (357 and 1690) lie off the grid the other
            // bit-field files use; no one scaling maps both to the reference, so one level of
            // difference is allowed there.
            const int tolerance = row.file == "q/rgb32-111110.bmp" ? 1 : 0;
            if (!row.references.isEmpty()) {
                EXPECT_EQ(matchAny(r.picture.image(), dir, row.references, tolerance).toStdString(), "");
            }
            ++questionableLoaded;
        } else {
            ++questionableRefused;
        }
    }
    // Every bad file either failed with a message or gave a picture, and nothing crashed.
    std::printf("bmpsuite: %d good equal to a reference, %d questionable equal, %d questionable refused, %d bad handled\n", good,
                questionableLoaded, questionableRefused, bad);
    EXPECT_EQ(good, 27);
}

TEST(BmpSuite, AlphaOnlyWhereTheFileCarriesIt) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/bmpsuite/";
    const struct {
        const char* file;
        bool alpha;
    } cases[] = {{"g/rgb32.bmp", false},       {"q/rgb32fakealpha.bmp", false}, {"q/rgb16faketrns.bmp", false},
                 {"g/rgb32bf.bmp", false},     {"q/rgba32-1.bmp", true},        {"q/rgba32abf.bmp", true},
                 {"q/rgba16-4444.bmp", true},  {"g/pal8v5.bmp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const PictureResult r = LoadPicture(dir + c.file);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.picture.hasAlpha(), c.alpha);
    }
}

TEST(GifSuite, FirstFrameEqualsItsReference) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/gif-suite/gifs";
    const QStringList gifs = QDir(dir).entryList({"*.gif"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(gifs.isEmpty());
    for (const QString& name : gifs) {
        SCOPED_TRACE(name.toStdString());
        const PictureResult r = LoadPicture(dir + "/" + name);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // An animation's frames are NAME-K.png; a still picture's only frame is NAME.png.
        const QString frames = dir + "/frames/" + name.chopped(4);
        const QString ref = QFile::exists(frames + "-0.png") ? frames + "-0.png" : frames + ".png";
        EXPECT_EQ(differences(r.picture.image(), ref).toStdString(), "");
    }
    std::printf("gif-suite: %lld files equal to their first frame\n", static_cast<long long>(gifs.size()));
}

TEST(IcoSuite, LargestImageEqualsItsReference) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/ico-suite";
    const QStringList icons = QDir(dir + "/images").entryList({"*.ico"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(icons.isEmpty());
    int compared = 0;
    for (const QString& name : icons) {
        SCOPED_TRACE(name.toStdString());
        const PictureResult r = LoadPicture(dir + "/images/" + name);
        EXPECT_NE(r.ok(), !r.error.isEmpty());
        const QString ref = dir + "/reference/" + name + ".png";
        if (!QFile::exists(ref)) continue;
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(differences(r.picture.image(), ref).toStdString(), "");
        ++compared;
    }
    for (const QString& name : QDir(dir + "/bad").entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const PictureResult r = LoadPicture(dir + "/bad/" + name);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(name)) << r.error.toStdString();
    }
    std::printf("ico-suite: %d icons equal to their reference\n", compared);
}

// The 11-11-10 bit-field file: every channel is its level scaled to the nearest of 256, and so
// equals the reference exactly except at the two 11-bit levels whose nearest 8-bit level the
// reference does not use (357 is 44.47 of 255 where the reference has 45, 1690 is 210.53 where
// it has 210: no factor rounded to the nearest level gives both, since the first needs at least 44.5/357
// and the second one below 210.5/1690). There it differs by that one level and nowhere else.
TEST(BmpSuite, WideBitFieldsAreTheirNearestLevels) {
    BV_REQUIRE_TESTDATA();
    const QString dir = bvtest::testDataDir() + "/bmpsuite";
    QFile f(dir + "/q/rgb32-111110.bmp");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const PictureResult r = DecodePicture(bytes);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const QImage ref = QImage(dir + "/html/rgb24.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(r.picture.image().size(), ref.size());
    const int w = ref.width(), h = ref.height();
    const uchar* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + qFromLittleEndian<quint32>(bytes.constData() + 10);
    const auto nearest = [](quint32 level, int max) { return int((level * 255 + max / 2) / max); };
    int offGrid = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const quint32 v = qFromLittleEndian<quint32>(pixels + 4 * ((h - 1 - y) * w + x));
            const quint32 red = v >> 21, green = (v >> 10) & 2047, blue = v & 1023;
            const QRgb got = r.picture.image().pixel(x, y), want = ref.pixel(x, y);
            ASSERT_EQ(qRed(got), nearest(red, 2047)) << x << "," << y;
            ASSERT_EQ(qGreen(got), nearest(green, 2047)) << x << "," << y;
            ASSERT_EQ(qBlue(got), nearest(blue, 1023)) << x << "," << y;
            const auto off = [](quint32 level) { return level == 357 || level == 1690; };
            EXPECT_EQ(qBlue(got), qBlue(want)) << x << "," << y;
            EXPECT_LE(std::abs(qRed(got) - qRed(want)), off(red) ? 1 : 0) << x << "," << y;
            EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), off(green) ? 1 : 0) << x << "," << y;
            offGrid += off(red) || off(green);
        }
    }
    EXPECT_GT(offGrid, 0);
}
