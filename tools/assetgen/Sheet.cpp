// The contact sheet: the palette pages as the palette shows them, the wall and door pictures
// enlarged, little sample maps built the way the editor builds them, and the window art.
#include "Art.h"
#include "tiles/Catalogue.h"
#include <QFont>
#include <QHash>

namespace art {

namespace {

const QColor kPage(212, 208, 200);

struct Sheet {
    QImage img;
    QPainter p;
    int y = 10;
    explicit Sheet(int w, int h) : img(canvas(w, h, QColor(250, 250, 248))) {
        p.begin(&img);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
    }
    void heading(const QString& text) {
        p.setPen(QColor(30, 30, 40));
        p.drawText(QPoint(10, y + 13), text);
        y += 22;
    }
    void label(int x, int yy, const QString& text) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        p.save();
        p.setFont(f);
        p.setPen(QColor(70, 70, 80));
        p.drawText(QPoint(x, yy), text);
        p.restore();
    }
    void put(int x, int yy, const QImage& image, int scale) {
        p.drawImage(QRect(x, yy, image.width() * scale, image.height() * scale), image);
    }
};

// The editor's copies onto a map: opaque, or leaving out the key colour.
void blt(QImage& map, int x, int y, const QImage& src, int w, int h, const QRgb* key = nullptr) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int mx = x + i, my = y + j;
            if (mx < 0 || my < 0 || mx >= map.width() || my >= map.height() || i >= src.width() || j >= src.height()) continue;
            const QRgb c = src.pixel(i, j);
            if (key && (c & 0xffffff) == (*key & 0xffffff)) continue;
            map.setPixel(mx, my, c);
        }
}

QImage palettePage(int page, const QHash<QString, QImage>& looks) {
    QImage img = canvas(145, 169, kPage);
    for (const bv::TileRow& row : bv::tileSetRows(0))
        if (row.page == page) blt(img, row.left, row.top, looks.value(bv::tilePicturePath(0, row)), row.pictureW, row.pictureH);
    return img;
}

// Walls round a room of cells (c0..c1, r0..r1) and a few doors, placed as the editor places them.
struct Pieces {
    QImage wallV, wallH, doorV, doorH, secretV, secretH;
    bool keyed = false;
};

void wallV(QImage& map, const Pieces& s, int k, int j) {
    const QRgb key = s.wallV.pixel(0, 4);
    blt(map, 20 * k - 2, 20 * j - 1, s.wallV, 4, 22, s.keyed ? &key : nullptr);
}
void wallH(QImage& map, const Pieces& s, int k, int j) {
    const QRgb key = s.wallH.pixel(4, 0);
    blt(map, 20 * j - 1, 20 * k - 2, s.wallH, 22, 4, s.keyed ? &key : nullptr);
}
void doorV(QImage& map, const QImage& d, int k, int j) { blt(map, 20 * k - 3, 20 * j + 2, d, 6, 16); }
void doorH(QImage& map, const QImage& d, int k, int j) { blt(map, 20 * j + 2, 20 * k - 3, d, 16, 6); }

void room(QImage& map, const Pieces& s, int c0, int r0, int c1, int r1) {
    for (int j = r0; j <= r1; ++j) {
        wallV(map, s, c0, j);
        wallV(map, s, c1 + 1, j);
    }
    for (int i = c0; i <= c1; ++i) {
        wallH(map, s, r0, i);
        wallH(map, s, r1 + 1, i);
    }
}

QImage blankMap(int w, int h, QColor back, QColor grid) {
    QImage map = canvas(w, h, back);
    for (int x = 19; x < w; x += 20)
        for (int y = 0; y < h; ++y) map.setPixel(x, y, grid.rgb());
    for (int y = 19; y < h; y += 20)
        for (int x = 0; x < w; ++x) map.setPixel(x, y, grid.rgb());
    return map;
}

QImage cathedralSample(const QHash<QString, QImage>& looks, const Pieces& s) {
    QImage map = blankMap(400, 240, Qt::white, QColor(200, 200, 200));
    auto tile = [&](const char* control, int cx, int cy) {
        for (const bv::TileRow& row : bv::tileSetRows(0))
            if (qstrcmp(row.control, control) == 0)
                blt(map, cx * 20, cy * 20, looks.value(bv::tilePicturePath(0, row)), row.stampW, row.stampH);
    };
    // Floors: plain floor and big floor mixed, to show they join.
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 18; ++x) tile("pbfloor", x, y);
    for (int y = 1; y <= 8; y += 2) tile("pb4040", 5, y);
    tile("pb4040", 8, 3);
    tile("pbpillar", 2, 2); tile("pbpillar", 2, 7); tile("pbroundtable", 3, 4);
    tile("pbaltar", 9, 1); tile("pbcoffin", 8, 1); tile("pbcoffin2", 11, 1);
    tile("pbrug", 9, 6); tile("pbbloodstain1", 7, 7); tile("pbblood1", 12, 5); tile("pbgreenslime2", 4, 8);
    tile("pbtreasure", 12, 8); tile("pbchest", 13, 8); tile("pbstairsdown", 15, 7); tile("pbbarrel", 17, 1);
    tile("pbrackedbarrels", 15, 1); tile("pbskeleton", 15, 4); tile("pbcurtain", 13, 3); tile("pbcurtain", 14, 3);
    tile("pbjailbars", 13, 5); tile("pbpentagramglow", 17, 6); tile("pbfireplace", 1, 1); tile("pbbed", 3, 9);
    room(map, s, 1, 1, 18, 9);
    for (int j = 1; j <= 9; ++j)
        if (j != 4) wallV(map, s, 14, j);
    for (int i = 14; i <= 18; ++i) wallH(map, s, 6, i);
    doorV(map, s.doorV, 14, 4);
    doorH(map, s.doorH, 10, 6);
    doorH(map, s.secretH, 6, 16);
    doorV(map, s.secretV, 19, 2);
    return map;
}

QImage setSample(const Pieces& s, QColor back, QColor grid) {
    QImage map = blankMap(200, 120, back, grid);
    room(map, s, 1, 1, 8, 4);
    for (int j = 1; j <= 4; ++j) wallV(map, s, 5, j);
    wallH(map, s, 3, 6); wallH(map, s, 3, 7); wallH(map, s, 3, 8);
    doorV(map, s.doorV, 5, 2);
    doorH(map, s.doorH, 1, 3);
    if (!s.secretV.isNull()) {
        doorV(map, s.secretV, 9, 3);
        doorH(map, s.secretH, 5, 2);
    }
    return map;
}

Pieces piecesOf(int set, const QHash<QString, QImage>& looks) {
    Pieces s;
    auto get = [&](bv::PieceKind k) {
        const bv::PieceRow* r = bv::findPiece(set, k);
        return r ? looks.value(bv::piecePicturePath(*r)) : QImage();
    };
    s.wallV = get(bv::PieceKind::WallVertical);
    s.wallH = get(bv::PieceKind::WallHorizontal);
    s.doorV = get(bv::PieceKind::DoorVertical);
    s.doorH = get(bv::PieceKind::DoorHorizontal);
    s.secretV = get(bv::PieceKind::SecretVertical);
    s.secretH = get(bv::PieceKind::SecretHorizontal);
    s.keyed = bv::findPiece(set, bv::PieceKind::WallVertical)->transparent;
    return s;
}

}  // namespace

QImage contactSheet(const std::vector<Asset>& assets) {
    QHash<QString, QImage> looks;
    for (const Asset& a : assets) looks.insert(a.path, a.look);
    Sheet sh(1400, 2560);

    sh.heading(QStringLiteral("Abandoned Cathedral: the palette pages Tiles, Furniture, Various (1x)"));
    for (int page = 1; page <= 3; ++page) sh.put(10 + (page - 1) * 160, sh.y, palettePage(page, looks), 1);
    sh.y += 180;
    sh.heading(QStringLiteral("The same pages at 3x"));
    for (int page = 1; page <= 3; ++page) sh.put(10 + (page - 1) * 455, sh.y, palettePage(page, looks), 3);
    sh.y += 169 * 3 + 14;

    sh.heading(QStringLiteral("Walls, doors and secret doors (6x): cathedral, dungeon, TSR, village"));
    const char* setNames[] = {"Abandoned Cathedral", "Grave Dungeon", "TSR Original", "Classic Village"};
    for (int set = 0; set < 4; ++set) {
        int x = 10;
        sh.label(x, sh.y + 12, QString::fromLatin1(setNames[set]));
        x = 150;
        for (const bv::PieceRow& row : bv::pieceRows()) {
            if (row.tileSet != set) continue;
            const QImage& img = looks.value(bv::piecePicturePath(row));
            sh.p.fillRect(QRect(x - 2, sh.y - 2, img.width() * 6 + 4, img.height() * 6 + 4), QColor(255, 0, 0));
            sh.put(x, sh.y, img, 6);
            x += img.width() * 6 + 16;
        }
        sh.y += 24 * 6 + 14;
    }

    sh.heading(QStringLiteral("Sample maps (1x and 2x): cathedral room; dungeon, TSR and village walls on their ground"));
    const QImage cath = cathedralSample(looks, piecesOf(0, looks));
    sh.put(10, sh.y, cath, 1);
    sh.put(420, sh.y, cath, 2);
    sh.y += 240 * 2 + 12;
    const QImage samples[3] = {setSample(piecesOf(1, looks), QColor(96, 78, 60), QColor(70, 56, 44)),
                               setSample(piecesOf(2, looks), Qt::white, QColor(150, 196, 236)),
                               setSample(piecesOf(3, looks), QColor(98, 150, 60), QColor(80, 128, 48))};
    for (int i = 0; i < 3; ++i) sh.put(10 + i * 420, sh.y, samples[i], 2);
    sh.y += 240 + 14;

    sh.heading(QStringLiteral("Window art: splash, icon, mode and transform buttons, tool bar (1x and 4x)"));
    sh.put(10, sh.y, looks.value("app/splash.jpg"), 1);
    int x = 480;
    for (const char* name : {"app/icon.png", "app/pbTilemode.jpg", "app/pbWallmode.jpg", "app/pbDoormode.jpg", "app/FlipVertical.jpg",
                             "app/FlipHorizontal.jpg", "app/RotateLeft.jpg", "app/Rotate.jpg"}) {
        const QImage& img = looks.value(QString::fromLatin1(name));
        sh.put(x, sh.y, img, 1);
        sh.put(x, sh.y + 40, img, 4);
        x += img.width() * 4 + 12;
    }
    sh.y += 180;
    x = 480;
    for (const char* name : {"New", "Open", "Save", "Print", "Undo", "Redo", "Cut", "Copy", "Paste"}) {
        const QImage& img = looks.value(QStringLiteral("app/toolbar/%1.bmp").arg(QLatin1String(name)));
        sh.put(x, sh.y, img, 1);
        sh.put(x + 20, sh.y, img, 4);
        x += 16 * 4 + 34;
    }
    sh.p.end();
    return sh.img;
}

}  // namespace art
