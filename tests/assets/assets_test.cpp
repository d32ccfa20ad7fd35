// The compiled-in pictures: every catalogue row has its file, in the format and at the size the
// catalogue gives; the floors join; the village walls let the map show through only at their sides.
#include "assets/assets.h"
#include "platform/Bmp.h"
#include "tiles/Catalogue.h"
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace bv;

namespace {

QByteArray readAsset(const QString& path) {
    initAssets();
    QFile f(assetPath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int le16(const QByteArray& b, int at) { return uchar(b[at]) | uchar(b[at + 1]) << 8; }
int le32(const QByteArray& b, int at) { return le16(b, at) | le16(b, at + 2) << 16; }

int bitsOf(PictureFormat f) {
    switch (f) {
    case PictureFormat::Bmp8: return 8;
    case PictureFormat::Bmp4: return 4;
    case PictureFormat::Bmp1: return 1;
    default: return 0;
    }
}

// Checks a palettised bitmap file: header, bit depth, full colour table, size.
void expectBmp(const QString& path, int bits, int w, int h) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray b = readAsset(path);
    ASSERT_GE(b.size(), 54) << "missing or truncated";
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(le16(b, 28), bits);
    EXPECT_EQ(le32(b, 30), 0) << "uncompressed";
    EXPECT_EQ((le32(b, 10) - 54) / 4, 1 << bits) << "a full colour table";
    const BmpDecodeResult d = decodeBmp(b);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.image.width(), w);
    EXPECT_EQ(d.image.height(), h);
}

QImage picture(const QString& path) { return decodeBmp(readAsset(path)).image; }

QString cathedralPath(const char* control) {
    for (const TileRow& row : tileSetRows(0))
        if (qstrcmp(row.control, control) == 0) return tilePicturePath(0, row);
    return {};
}

}  // namespace

TEST(Assets, EveryCathedralTileIsAnEightBitBitmapOfItsStampSize) {
    ASSERT_EQ(tileSetRows(0).size(), 53u);
    for (const TileRow& row : tileSetRows(0)) {
        EXPECT_EQ(row.format, PictureFormat::Bmp8) << row.control;
        EXPECT_EQ(row.pictureW, row.stampW) << row.control;
        EXPECT_EQ(row.pictureH, row.stampH) << row.control;
        expectBmp(tilePicturePath(0, row), 8, row.pictureW, row.pictureH);
    }
}

TEST(Assets, EveryWallAndDoorPictureHasItsFormatAndSize) {
    ASSERT_EQ(pieceRows().size(), 22u);
    for (const PieceRow& row : pieceRows()) {
        ASSERT_NE(bitsOf(row.format), 0) << row.control;
        expectBmp(piecePicturePath(row), bitsOf(row.format), row.pictureW, row.pictureH);
    }
}

TEST(Assets, WindowArtHasItsFormatAndSize) {
    struct Case {
        const char* path;
        const char* format;
        int w, h;
    };
    const Case cases[] = {
        {"app/splash.jpg", "jpeg", 455, 195},      {"app/icon.png", "png", 32, 32},
        {"app/pbTilemode.jpg", "jpeg", 24, 24},    {"app/pbWallmode.jpg", "jpeg", 24, 24},
        {"app/pbDoormode.jpg", "jpeg", 24, 24},    {"app/FlipVertical.jpg", "jpeg", 24, 24},
        {"app/FlipHorizontal.jpg", "jpeg", 24, 24}, {"app/RotateLeft.jpg", "jpeg", 24, 24},
        {"app/Rotate.jpg", "jpeg", 24, 24},
    };
    initAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QImageReader reader(assetPath(QString::fromLatin1(c.path)));
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.size(), QSize(c.w, c.h));
    }
    for (const char* name : {"New", "Open", "Save", "Print", "Undo", "Redo", "Cut", "Copy", "Paste"})
        expectBmp(QStringLiteral("app/toolbar/%1.bmp").arg(QLatin1String(name)), 4, 16, 16);
}

TEST(Assets, FloorAndBigFloorShareTheirEdges) {
    // Big Floor is laid out as four floor stones: each of its edges is the Floor's edge twice,
    // so the two tiles join each other and themselves without a seam.
    const QImage floor = picture(cathedralPath("pbfloor"));
    const QImage big = picture(cathedralPath("pb4040"));
    ASSERT_EQ(floor.size(), QSize(20, 20));
    ASSERT_EQ(big.size(), QSize(40, 40));
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(big.pixel(0, i), floor.pixel(0, i % 20));
        EXPECT_EQ(big.pixel(39, i), floor.pixel(19, i % 20));
        EXPECT_EQ(big.pixel(i, 0), floor.pixel(i % 20, 0));
        EXPECT_EQ(big.pixel(i, 39), floor.pixel(i % 20, 19));
        // The mortar between its stones is the Floor's too.
        EXPECT_EQ(big.pixel(19, i), floor.pixel(19, i % 20));
        EXPECT_EQ(big.pixel(i, 19), floor.pixel(i % 20, 19));
    }
}

TEST(Assets, SmallThingsOnTheFloorKeepTheFloorsEdges) {
    // Tiles that lie on the floor leave its rim and mortar alone, so they sit in a floor area
    // without a box around them.
    const QImage floor = picture(cathedralPath("pbfloor"));
    for (const char* control : {"pbmarking", "pbbloodstain1", "pbblood1", "pbgreenslime1", "pbtreasure", "pbchest", "pbbookstand"}) {
        SCOPED_TRACE(control);
        const QImage tile = picture(cathedralPath(control));
        ASSERT_EQ(tile.size(), QSize(20, 20));
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(tile.pixel(0, i), floor.pixel(0, i));
            EXPECT_EQ(tile.pixel(i, 0), floor.pixel(i, 0));
        }
    }
}

TEST(Assets, VillageWallsShowTheMapOnlyBesideTheFence) {
    // The key pixel's colour is left out when a wall is drawn. Along the drawn length the fence
    // itself (the middle two pixels across) never has that colour, and the key pixel lies
    // beside it.
    for (PieceKind kind : {PieceKind::WallVertical, PieceKind::WallHorizontal}) {
        const PieceRow* row = findPiece(3, kind);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->transparent);
        const QImage img = picture(piecePicturePath(*row));
        ASSERT_FALSE(img.isNull());
        const bool vertical = kind == PieceKind::WallVertical;
        const QRgb key = img.pixel(row->keyX, row->keyY);
        int shown = 0;
        for (int along = 0; along < (vertical ? row->drawnH : row->drawnW); ++along)
            for (int across = 0; across < 4; ++across) {
                const QRgb c = vertical ? img.pixel(across, along) : img.pixel(along, across);
                if (across == 1 || across == 2) {
                    EXPECT_NE(c, key) << "fence pixel at " << along << "," << across;
                }
                if (c == key) ++shown;
            }
        EXPECT_GT(shown, 0) << "the map shows through beside the fence";
    }
}
