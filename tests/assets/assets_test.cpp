// The compiled-in pictures: every catalogue row has its file, in the format and at the size the
// catalogue gives; the floors join; the village walls let the map show through only at their sides.
#include "assets/assets.h"
#include "platform/Bmp.h"
#include "tiles/Catalogue.h"
#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <algorithm>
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
    ASSERT_EQ(segmentRows().size(), 22u);
    for (const SegmentRow& row : segmentRows()) {
        ASSERT_NE(bitsOf(row.format), 0) << row.control;
        expectBmp(segmentPicturePath(row), bitsOf(row.format), row.pictureW, row.pictureH);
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
    for (SegmentKind kind : {SegmentKind::WallVertical, SegmentKind::WallHorizontal}) {
        const SegmentRow* row = findSegmentRow(3, kind);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->transparent);
        const QImage img = picture(segmentPicturePath(*row));
        ASSERT_FALSE(img.isNull());
        const bool vertical = kind == SegmentKind::WallVertical;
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

namespace {

QString villagePath(const char* control) {
    for (const TileRow& row : tileSetRows(3))
        if (qstrcmp(row.control, control) == 0) return tilePicturePath(3, row);
    return {};
}

// The transparent colour a GIF's Graphic Control Extension declares, or -1 for none.
int gifTransparentIndex(const QByteArray& b) {
    const int at = b.indexOf(QByteArray("\x21\xf9\x04", 3));
    if (at < 0 || at + 7 > b.size()) return -1;
    return (uchar(b[at + 3]) & 1) ? uchar(b[at + 6]) : -1;
}

QImage anyPicture(const QString& path) {
    const QByteArray b = readAsset(path);
    return (looksLikeBmp(b) ? decodeBmp(b).image : QImage::fromData(b)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(Assets, EveryVillageTileHasItsFormatAndSize) {
    ASSERT_EQ(tileSetRows(3).size(), 55u);
    initAssets();
    for (const TileRow& row : tileSetRows(3)) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(row.pictureW, row.stampW);
        EXPECT_EQ(row.pictureH, row.stampH);
        const QString path = tilePicturePath(3, row);
        if (bitsOf(row.format)) {
            expectBmp(path, bitsOf(row.format), row.pictureW, row.pictureH);
            continue;
        }
        QImageReader reader(assetPath(path));
        EXPECT_EQ(reader.format(), QByteArray(row.format == PictureFormat::Gif ? "gif" : "jpeg"));
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.size(), QSize(row.pictureW, row.pictureH));
        if (row.format != PictureFormat::Gif) continue;
        // A transparent colour is declared, but every pixel is opaque and none has its colour.
        const QByteArray b = readAsset(path);
        const int key = gifTransparentIndex(b);
        ASSERT_GE(key, 0) << "declares a transparent colour";
        ASSERT_GT(b.size(), 13 + 3 * key + 2);
        ASSERT_TRUE(uchar(b[10]) & 0x80) << "has a global colour table";
        const QRgb keyColour = qRgb(uchar(b[13 + 3 * key]), uchar(b[14 + 3 * key]), uchar(b[15 + 3 * key]));
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                ASSERT_EQ(qAlpha(argb.pixel(x, y)), 255) << x << "," << y;
                ASSERT_NE(argb.pixel(x, y) | 0xff000000u, keyColour) << x << "," << y;
            }
    }
}

TEST(Assets, VillageRoadsMeetOnTheGrid) {
    // Every road leaves its tile 16 pixels wide, centred on the 40-pixel side, with grass to
    // either side, so roads, bends, junctions, crossroads and ends join however they are turned.
    struct Case {
        const char* control;
        bool top, bottom, left, right;
    };
    const Case cases[] = {
        {"pvtiles(5)", true, true, false, false},  {"pvtiles(4)", true, true, false, true},
        {"pvtiles(3)", true, true, true, true},    {"pvtiles(6)", false, true, false, true},
        {"pvtiles(2)", false, true, false, false}, {"pvtiles(18)", true, false, false, false},
    };
    auto dirt = [](QRgb c) { return qRed(c) > qGreen(c); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QImage img = anyPicture(villagePath(c.control));
        ASSERT_EQ(img.width(), 40);
        const int h = img.height();
        auto edge = [&](bool road, auto at, int length) {
            for (int i = 0; i < length; ++i) {
                const bool middle = i >= 14 && i <= 25, beside = i <= 9 || i >= 30;
                if (road && middle) {
                    EXPECT_TRUE(dirt(at(i))) << "road at " << i;
                }
                if (road && beside) {
                    EXPECT_FALSE(dirt(at(i))) << "grass beside the road at " << i;
                }
                if (!road) {
                    EXPECT_FALSE(dirt(at(i))) << "grass at " << i;
                }
            }
        };
        edge(c.top, [&](int i) { return img.pixel(i, 0); }, 40);
        if (h == 40) {  // "Dirt Border Road" is dirt along its bottom
            edge(c.bottom, [&](int i) { return img.pixel(i, h - 1); }, 40);
            edge(c.left, [&](int i) { return img.pixel(0, i); }, 40);
            edge(c.right, [&](int i) { return img.pixel(39, i); }, 40);
        }
    }
}

namespace {

// Checks every tile picture of a set against its catalogue row: a bitmap of its bit depth or a
// baseline JPEG, at the picture size.
void expectTilePictures(int set) {
    initAssets();
    for (const TileRow& row : tileSetRows(set)) {
        SCOPED_TRACE(row.control);
        const QString path = tilePicturePath(set, row);
        if (bitsOf(row.format)) {
            expectBmp(path, bitsOf(row.format), row.pictureW, row.pictureH);
            continue;
        }
        QImageReader reader(assetPath(path));
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.read().size(), QSize(row.pictureW, row.pictureH));
    }
}

QString setPath(int set, const char* control) {
    for (const TileRow& row : tileSetRows(set))
        if (qstrcmp(row.control, control) == 0) return tilePicturePath(set, row);
    return {};
}

}  // namespace

TEST(Assets, EveryDungeonTileHasItsFormatAndSize) {
    ASSERT_EQ(tileSetRows(1).size(), 53u);
    for (const TileRow& row : tileSetRows(1)) {
        EXPECT_EQ(row.pictureW, row.stampW) << row.control;
        EXPECT_EQ(row.pictureH, row.stampH) << row.control;
    }
    expectTilePictures(1);
}

TEST(Assets, EveryTsrTileIsOnePixelLargerThanItsStamp) {
    ASSERT_EQ(tileSetRows(2).size(), 23u);
    for (const TileRow& row : tileSetRows(2)) {
        EXPECT_EQ(row.pictureW, row.stampW + 1) << row.control;
        EXPECT_EQ(row.pictureH, row.stampH + 1) << row.control;
    }
    expectTilePictures(2);
}

TEST(Assets, DungeonFloorsMeetOnEarthJoints) {
    // The last column and row of every cell of the floors, and of the small things lying on the
    // floor, are dark earth: whatever stands beside them, the stones meet on a joint.
    for (const char* control : {"pgfloor", "pg4040", "pgtorch", "pgpressureplate", "pgtrapdoor", "pgchest", "pgblood1",
                                "pgslime1", "pgburn1", "pgtreasure"}) {
        SCOPED_TRACE(control);
        const QImage img = anyPicture(setPath(1, control));
        ASSERT_FALSE(img.isNull());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (x % 20 == 19 || y % 20 == 19) {
                    ASSERT_LT(qGray(img.pixel(x, y)), 80) << x << "," << y;
                }
    }
}

TEST(Assets, PressurePlateStandsOnTheFloorsOwnColours) {
    // The 16-colour plate is drawn on the same floor colours as the 256-colour tiles, so a
    // room of them shows no box round it: each of its colours is one the Floor uses too, or
    // one of the plate's own.
    const QImage floor = anyPicture(setPath(1, "pgfloor"));
    const QImage plate = anyPicture(setPath(1, "pgpressureplate"));
    QSet<QRgb> floorColours;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) floorColours.insert(floor.pixel(x, y));
    int shared = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 3 || y < 3 || x > 16 || y > 16) shared += floorColours.contains(plate.pixel(x, y));
    EXPECT_GT(shared, 20 * 20 - 14 * 14 - 12) << "the plate's surround is floor";
}

TEST(Assets, TsrTilesLeaveTheGridLineUnstamped) {
    // The column and row the editor never stamps are the map's grid line, and the stamped area
    // holds the legend's inks on white paper.
    for (const TileRow& row : tileSetRows(2)) {
        SCOPED_TRACE(row.control);
        const QImage img = anyPicture(tilePicturePath(2, row));
        ASSERT_EQ(img.size(), QSize(row.pictureW, row.pictureH));
        const QRgb grid = img.pixel(row.pictureW - 1, row.pictureH - 1);
        EXPECT_LT(qRed(grid), qBlue(grid)) << "a blue grid line";
        for (int i = 0; i < row.pictureW; ++i) EXPECT_EQ(img.pixel(i, row.pictureH - 1), grid) << i;
        for (int j = 0; j < row.pictureH; ++j) EXPECT_EQ(img.pixel(row.pictureW - 1, j), grid) << j;
        int paper = 0, ink = 0;
        for (int y = 0; y < row.stampH; ++y)
            for (int x = 0; x < row.stampW; ++x) {
                const QRgb c = img.pixel(x, y);
                if (c == qRgb(255, 255, 255)) ++paper;
                else if (qBlue(c) > qRed(c)) ++ink;
            }
        EXPECT_EQ(paper + ink, row.stampW * row.stampH) << "only white and blues";
        EXPECT_GT(ink, 0);
        EXPECT_GT(paper, 0);
    }
}

// The stacking of the boxes on every page: each box lies above every box whose margin reaches
// into its picture, but for the five "Classic Village" boxes that lie above such a neighbour.
TEST(Catalogue, StackingLaysEachPictureAboveTheMarginsReachingIntoIt) {
    const std::pair<const char*, const char*> villageAbove[] = {{"pvtiles(17)", "pvtiles(16)"},
                                                                {"pvvarious(13)", "pvvarious(6)"},
                                                                {"pvvarious(14)", "pvvarious(6)"},
                                                                {"pvvarious(8)", "pvvarious(4)"},
                                                                {"pvvarious(18)", "pvvarious(23)"}};
    for (int set : {0, 1, 3}) {
        SCOPED_TRACE(set);
        const auto rows = tileSetRows(set);
        const std::vector<int> order = stackingOrder(set);
        ASSERT_EQ(order.size(), rows.size());
        std::vector<int> place(rows.size(), -1);  // position from the back
        for (size_t k = 0; k < order.size(); ++k) place[size_t(order[k])] = int(k);
        ASSERT_TRUE(std::find(place.begin(), place.end(), -1) == place.end()) << "every box has its place";
        int pairs = 0;
        for (size_t a = 0; a < rows.size(); ++a)
            for (size_t b = 0; b < rows.size(); ++b) {
                if (a == b || rows[a].page != rows[b].page) continue;
                const QRect box(rows[a].left, rows[a].top, rows[a].boxW, rows[a].boxH);
                if (!box.intersects(QRect(rows[b].left, rows[b].top, rows[b].pictureW, rows[b].pictureH))) continue;
                const bool reversed = set == 3 && std::any_of(std::begin(villageAbove), std::end(villageAbove), [&](const auto& p) {
                                          return qstrcmp(p.first, rows[a].control) == 0 && qstrcmp(p.second, rows[b].control) == 0;
                                      });
                ++pairs;
                if (reversed) EXPECT_GT(place[a], place[b]) << rows[a].control << " above " << rows[b].control;
                else EXPECT_GT(place[b], place[a]) << rows[b].control << " above " << rows[a].control;
            }
        EXPECT_GT(pairs, 10);
    }
}
