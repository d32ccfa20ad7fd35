// The wall, door and secret-door pictures of the four tile sets. Each picture is drawn upright
// (vertical); the horizontal one is its transpose, with any lettering drawn upright again.
#include "Paint.h"
#include "tiles/Catalogue.h"
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

using bv::SegmentKind;

QImage transpose(const QImage& img) {
    QImage out(img.height(), img.width(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.setPixel(y, x, img.pixel(x, y));
    return out;
}

// An upright "S" at (x, y): 4 x 7 across a vertical door, 4 x 6 along a horizontal one.
void letterS(QImage& img, int x, int y, bool tall, QColor c) {
    static const char* high[7] = {".##.", "#..#", "#...", ".##.", "...#", "#..#", ".##."};
    static const char* low[6] = {".##.", "#..#", ".#..", "..#.", "#..#", ".##."};
    const int n = tall ? 7 : 6;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < 4; ++i)
            if ((tall ? high : low)[j][i] == '#') px(img, x + i, y + j, c);
}

// A wall 4 wide and len long: blocks of stone with joints across it, kept away from the ends
// so that walls meeting at a grid intersection overlap on plain stone.
QImage stoneWall(int len, QColor base, QColor joint, int grain, const QString& seed) {
    Rng rng(seed);
    QImage img = canvas(4, len, base);
    for (int y = 0; y < len; ++y)
        for (int x = 0; x < 4; ++x) px(img, x, y, shade(base, rng.range(-grain, grain)));
    for (int y : {7, 14})
        if (y < len)
            for (int x = 0; x < 4; ++x) px(img, x, y, joint);
    return img;
}

// A door 6 x 16: frame, boards along its length, iron bands across.
QImage woodDoor(QColor frame, QColor board, QColor band, const QString& seed) {
    Rng rng(seed);
    QImage img = canvas(6, 16, frame);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 5; ++x) {
            QColor c = shade(board, (x == 2 ? -14 : x == 4 ? -8 : 6) + rng.range(-5, 5));
            px(img, x, y, c);
        }
    for (int y : {3, 12})
        for (int x = 1; x < 5; ++x) px(img, x, y, band);
    px(img, 4, 7, shade(band, 60));
    px(img, 4, 8, shade(band, 30));
    return img;
}

// A secret door: a slab of the wall's own stone, its ends marked by dark joints across the
// wall; the "S" is added upright.
QImage secretSlab(QColor base, QColor side, QColor joint, const QString& seed) {
    Rng rng(seed);
    QImage img = canvas(6, 16, base);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 6; ++x)
            px(img, x, y, (y == 0 || y == 15) ? joint : (x == 0 || x == 5) ? side : shade(base, rng.range(-2, 2)));
    return img;
}

QImage withLetter(QImage img, QColor c) {
    const bool tall = img.height() > img.width();
    letterS(img, (img.width() - 4) / 2, (img.height() - (tall ? 7 : 6)) / 2, tall, c);
    return img;
}

// Rough rock and packed earth: blotchy, with pale pebbles and cracks only partway across.
QImage earthWall(int len, QColor base, const QString& seed) {
    Rng rng(seed);
    QImage img = canvas(4, len, base);
    for (int y = 0; y < len; ++y)
        for (int x = 0; x < 4; ++x) px(img, x, y, shade(base, rng.range(-10, 10) + ((y / 3 + x) % 2 ? 4 : -4)));
    for (int y : {4, 9, 15}) {
        const int from = rng.range(0, 1);
        for (int x = from; x < from + 3; ++x) px(img, x, y, shade(base, -28));
    }
    for (int i = 0; i < 4; ++i) px(img, rng.range(0, 3), rng.range(3, len - 4), shade(base, 34));
    return img;
}

struct SetLook {
    const Palette* palette;
    QImage wall, door, secret;
    QColor letter;
};

SetLook cathedral() {
    SetLook s{&cathedralPalette(), {}, {}, {}, QColor(226, 222, 212)};
    s.wall = stoneWall(22, QColor(58, 56, 56), QColor(30, 28, 28), 5, "pb/wall");
    s.door = woodDoor(QColor(40, 22, 10), QColor(140, 90, 44), QColor(52, 56, 64), "pb/door");
    s.secret = secretSlab(QColor(64, 62, 62), QColor(46, 44, 44), QColor(20, 18, 18), "pb/secret");
    return s;
}

SetLook dungeon() {
    SetLook s{&dungeonPalette(), {}, {}, {}, QColor(214, 196, 160)};
    s.wall = earthWall(22, QColor(62, 48, 36), "pg/wall");
    s.door = woodDoor(QColor(18, 10, 4), QColor(96, 58, 28), QColor(34, 36, 42), "pg/door");
    for (int y : {3, 12}) {  // studs on the iron bands
        px(s.door, 1, y, QColor(150, 156, 166));
        px(s.door, 4, y, QColor(150, 156, 166));
    }
    s.secret = secretSlab(QColor(66, 52, 40), QColor(48, 36, 26), QColor(18, 12, 8), "pg/secret");
    return s;
}

SetLook tsr() {
    const QColor blue(40, 110, 200), white(255, 255, 255);
    SetLook s{&tsrPalette(), canvas(4, 22, blue), canvas(6, 16, blue), canvas(6, 16, blue), white};
    // The printed-map door: a white box with a blue rim across the wall.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 5; ++x) px(s.door, x, y, white);
    return s;
}

SetLook village() {
    // A wooden fence: two rails down the middle, posts at both grid intersections and halfway;
    // the rest is the key colour, where the map shows through.
    SetLook s{&villagePalette(), canvas(4, 24, villageKey()), {}, {}, QColor()};
    const QColor railLight(168, 120, 66), railDark(110, 70, 34), post(82, 52, 26), postTop(136, 96, 54);
    for (int y = 0; y < 22; ++y) {
        px(s.wall, 1, y, railLight);
        px(s.wall, 2, y, railDark);
    }
    for (int y0 : {0, 10, 19})
        for (int y = y0; y < y0 + 3 && y < 22; ++y)
            for (int x = 0; x < 4; ++x) px(s.wall, x, y, (x == 1 && y == y0 + 1) ? postTop : post);
    // A gate of pale boards in a dark frame.
    s.door = woodDoor(QColor(70, 44, 20), QColor(196, 150, 92), QColor(120, 80, 40), "pv/door");
    return s;
}

const QImage& pictureOf(const SetLook& s, SegmentKind k, bool& horizontal, bool& letter) {
    horizontal = k == SegmentKind::WallHorizontal || k == SegmentKind::DoorHorizontal || k == SegmentKind::SecretHorizontal;
    letter = k == SegmentKind::SecretVertical || k == SegmentKind::SecretHorizontal;
    if (k == SegmentKind::WallVertical || k == SegmentKind::WallHorizontal) return s.wall;
    if (k == SegmentKind::DoorVertical || k == SegmentKind::DoorHorizontal) return s.door;
    return s.secret;
}

// Two colours for the one-bit secret doors of "TSR Original".
const Palette& tsrTwoColours() {
    static const Palette p = [] {
        Palette q;
        q.add(QColor(40, 110, 200)).add(QColor(255, 255, 255));
        return q;
    }();
    return p;
}

}  // namespace

std::vector<Asset> segments() {
    const SetLook looks[4] = {cathedral(), dungeon(), tsr(), village()};
    std::vector<Asset> out;
    for (const bv::SegmentRow& row : bv::segmentRows()) {
        const SetLook& s = looks[row.tileSet];
        bool horizontal = false, letter = false;
        QImage img = pictureOf(s, row.kind, horizontal, letter);
        if (horizontal) img = transpose(img);
        if (letter) img = withLetter(img, s.letter);
        if (img.width() != row.pictureW || img.height() != row.pictureH) {
            std::fprintf(stderr, "assetgen: %s drawn at the wrong size\n", row.control);
            std::exit(1);
        }
        const int bits = row.format == bv::PictureFormat::Bmp1 ? 1 : row.format == bv::PictureFormat::Bmp4 ? 4 : 8;
        const Palette& pal = bits == 1 ? tsrTwoColours() : *s.palette;
        out.push_back(bmpAsset(bv::segmentPicturePath(row), img, pal, bits));
    }
    return out;
}

}  // namespace art
