// The contact sheet: the palette pages as the palette shows them, the wall and door pictures
// enlarged, little sample maps built the way the editor builds them, and the window art.
#include "Art.h"
#include "tiles/Catalogue.h"
#include <QFont>
#include <QHash>
#include <algorithm>

namespace art {

namespace {

// palettePage fills the canvas with this colour and repaints the margin of each box with it, so
// the two must stay the same or the boxes would show as patches.
const QColor kPage(212, 208, 200);

// The page being laid out, with y as the running top edge of the next item. The painter stays open
// on img from the constructor until contactSheet ends it, and img is declared before p so that the
// painter is destroyed first.
struct Sheet {
    QImage img;
    QPainter p;
    int y = 10;
    // The height is fixed up front, so it has to exceed the final y: painting below the bottom
    // edge is clipped without any error.
    explicit Sheet(int w, int h) : img(canvas(w, h, QColor(250, 250, 248))) {
        p.begin(&img);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
    }
    // Draws at the current y and then moves y down 22 pixels. The other drawing methods leave y
    // alone, so after those the caller must advance it.
    void heading(const QString& text) {
        p.setPen(QColor(30, 30, 40));
        p.drawText(QPoint(10, y + 13), text);
        y += 22;
    }
    // The font and pen are saved and restored because heading relies on the bold font set once in
    // the constructor.
    void label(int x, int yy, const QString& text) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        p.save();
        p.setFont(f);
        p.setPen(QColor(70, 70, 80));
        p.drawText(QPoint(x, yy), text);
        p.restore();
    }
    // Whole-number scaling without smooth transformation keeps each source pixel a hard square. An
    // empty image, such as a failed lookup gives, draws nothing.
    void put(int x, int yy, const QImage& image, int scale) {
        p.drawImage(QRect(x, yy, image.width() * scale, image.height() * scale), image);
    }
};

// The editor's copies onto a map: opaque, or leaving out the key colour.
void blt(QImage& map, int x, int y, const QImage& src, int w, int h, const QRgb* key = nullptr) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int mx = x + i, my = y + j;
            // Clips against both images: a tile may hang over the map's edge, and w and h may
            // exceed the picture. An empty source has width 0, so each pixel is skipped and the
            // map stays unchanged.
            if (mx < 0 || my < 0 || mx >= map.width() || my >= map.height() || i >= src.width() || j >= src.height()) continue;
            const QRgb c = src.pixel(i, j);
            // The mask drops the alpha byte, so only red, green and blue decide whether a pixel is
            // left out.
            if (key && (c & 0xffffff) == (*key & 0xffffff)) continue;
            map.setPixel(mx, my, c);
        }
}

// A palette page as the palette shows it: each box, in stacking order, paints its margin in
// the page's colour and its picture at its top-left corner, so a box above hides the picture
// line of a neighbour it reaches into.
QSize pageSize(int set) {
    // The height is at least 161 and grows to the lowest box on any page of the set, which gives
    // all its pages one size and lets contactSheet advance by a single height.
    int bottom = 161;
    for (const bv::TileRow& row : bv::tileSetRows(set)) bottom = std::max(bottom, row.top + row.boxH);
    return QSize(142, bottom);
}

// Pages count from 1, so the highest page number serves as the count. A set without rows gives 0,
// and contactSheet then leaves it out.
int pageCount(int set) {
    int pages = 0;
    for (const bv::TileRow& row : bv::tileSetRows(set)) pages = std::max(pages, row.page);
    return pages;
}

QImage palettePage(int set, int page, const QHash<QString, QImage>& looks) {
    const QSize size = pageSize(set);
    QImage img = canvas(size.width(), size.height(), kPage);
    const std::span<const bv::TileRow> rows = bv::tileSetRows(set);
    // The order holds indices into the set's rows across all pages, so rows of other pages are
    // skipped here rather than filtered beforehand, which would shift the indices.
    for (int i : bv::stackingOrder(set)) {
        const bv::TileRow& row = rows[size_t(i)];
        if (row.page != page) continue;
        const QImage picture = looks.value(bv::tilePicturePath(set, row));
        // The whole box is cleared before its picture is drawn, which is what lets a later box
        // erase part of an earlier one.
        for (int y = row.top; y < row.top + row.boxH; ++y)
            for (int x = row.left; x < row.left + row.boxW; ++x) px(img, x, y, kPage);
        blt(img, row.left, row.top, picture, row.pictureW, row.pictureH);
    }
    return img;
}

// Walls round a room of cells (c0..c1, r0..r1) and a few doors, placed as the editor places them.
struct Segments {
    QImage wallV, wallH, doorV, doorH, secretV, secretH;
    bool keyed = false;
};

// k counts grid lines and j counts cells. For k = 14, j = 4 the wall covers x 278 to 281 and y 79
// to 100: it straddles the line at 279 and reaches one pixel past the cell at each end, so stacked
// walls overlap without a break.
void wallV(QImage& map, const Segments& s, int k, int j) {
    // The colour to leave out is read from the wall picture itself, on its left edge. In a keyed
    // set that pixel must show the background, or the wrong colour would drop out.
    const QRgb key = s.wallV.pixel(0, 4);
    blt(map, 20 * k - 2, 20 * j - 1, s.wallV, 4, 22, s.keyed ? &key : nullptr);
}
// The same placement with the axes swapped: k is the grid line down the map, j the cell along it,
// and the key pixel is on the top edge.
void wallH(QImage& map, const Segments& s, int k, int j) {
    const QRgb key = s.wallH.pixel(4, 0);
    blt(map, 20 * j - 1, 20 * k - 2, s.wallH, 22, 4, s.keyed ? &key : nullptr);
}
// For k = 14, j = 4 the door covers x 277 to 282 and y 82 to 97, one pixel wider than the wall on
// both sides and two short of each cell end. It is copied without a key, so it must come after the
// walls.
void doorV(QImage& map, const QImage& d, int k, int j) { blt(map, 20 * k - 3, 20 * j + 2, d, 6, 16); }
void doorH(QImage& map, const QImage& d, int k, int j) { blt(map, 20 * j + 2, 20 * k - 3, d, 16, 6); }

void room(QImage& map, const Segments& s, int c0, int r0, int c1, int r1) {
    for (int j = r0; j <= r1; ++j) {
        wallV(map, s, c0, j);
        wallV(map, s, c1 + 1, j);
    }
    for (int i = c0; i <= c1; ++i) {
        wallH(map, s, r0, i);
        wallH(map, s, r1 + 1, i);
    }
}

// The sample rooms' plan: a hall of cells 1 to 18 by 1 to 9, a wall down column 14 with a gap
// at row gapRow, and a wall across the part east of it along row crossRow, with a gap at
// column gapCol (none if it is outside 14 to 18).
void hallPlan(QImage& map, const Segments& s, int gapRow, int crossRow, int gapCol) {
    room(map, s, 1, 1, 18, 9);
    for (int j = 1; j <= 9; ++j)
        if (j != gapRow) wallV(map, s, 14, j);
    for (int i = 14; i <= 18; ++i)
        if (i != gapCol) wallH(map, s, crossRow, i);
}

QImage blankMap(int w, int h, QColor back, QColor grid) {
    QImage map = canvas(w, h, back);
    // The grid takes the last column and row of each cell (19, 39, 59 and so on), so a cell's
    // picture starts at an exact multiple of 20.
    for (int x = 19; x < w; x += 20)
        for (int y = 0; y < h; ++y) map.setPixel(x, y, grid.rgb());
    for (int y = 19; y < h; y += 20)
        for (int x = 0; x < w; ++x) map.setPixel(x, y, grid.rgb());
    return map;
}

// Stamps a tile of the set at cell (cx, cy), its stamp size only, as the editor does.
void stamp(QImage& map, int set, const QHash<QString, QImage>& looks, const char* control, int cx, int cy) {
    // The search goes on after a match, so rows sharing a control name would all be stamped. A
    // name found in no row stamps nothing and gives no message.
    for (const bv::TileRow& row : bv::tileSetRows(set))
        if (qstrcmp(row.control, control) == 0) blt(map, cx * 20, cy * 20, looks.value(bv::tilePicturePath(set, row)), row.stampW, row.stampH);
}

QImage cathedralSample(const QHash<QString, QImage>& looks, const Segments& s) {
    // 400 by 240 pixels make 20 by 12 cells, which leaves a border around the hall. Later stamps
    // overwrite earlier ones, so floors go first, then furnishings, walls and doors.
    QImage map = blankMap(400, 240, Qt::white, QColor(200, 200, 200));
    auto tile = [&](const char* control, int cx, int cy) { stamp(map, 0, looks, control, cx, cy); };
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
    // Walls follow the tiles because each wall covers pixels of the cells on both sides of its
    // line. Column 0 lies outside 14 to 18, so the cross wall has no gap and the secret door at
    // column 16 lands on solid wall.
    hallPlan(map, s, 4, 6, 0);
    doorV(map, s.doorV, 14, 4);
    doorH(map, s.doorH, 10, 6);
    doorH(map, s.secretH, 6, 16);
    doorV(map, s.secretV, 19, 2);
    return map;
}

// A crypt of "Grave Dungeon": a hall of mixed floors and a cell block behind bars.
QImage dungeonSample(const QHash<QString, QImage>& looks, const Segments& s) {
    QImage map = blankMap(400, 240, QColor(24, 19, 14), QColor(40, 32, 24));
    auto tile = [&](const char* control, int cx, int cy) { stamp(map, 1, looks, control, cx, cy); };
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 18; ++x) tile("pgfloor", x, y);
    for (int y = 1; y <= 8; y += 3) tile("pg4040", 6, y);
    tile("pg4040", 9, 6);
    tile("pgtorch", 1, 1); tile("pgtorch", 13, 1); tile("pgpillar", 4, 3); tile("pgpillar", 4, 7);
    tile("pgpentagram", 8, 2); tile("pgskeleton", 1, 4); tile("pgblood1", 3, 5); tile("pgburn1", 11, 5);
    tile("pgburn3", 12, 5); tile("pgslime1", 2, 9); tile("pgslime2", 7, 8); tile("pgspikepit", 10, 9);
    tile("pgsarcophagus", 11, 1); tile("pgcoffin2", 12, 2); tile("pgrubble", 9, 7); tile("pgtrapdoor", 6, 5);
    tile("pgspiderweb", 15, 1); tile("pgchest", 17, 3); tile("pgtreasure", 16, 3); tile("pgbarrel", 18, 1);
    tile("pgstairsdown", 17, 8); tile("pgjailbars", 14, 7); tile("pgjailbars", 15, 7); tile("pgbed", 15, 8);
    tile("pgtorturetable", 14, 5); tile("pgirongrate", 13, 9); tile("pgpressureplate", 6, 9);
    tile("pgdarkness", 1, 11);
    hallPlan(map, s, 5, 7, 16);
    doorV(map, s.doorV, 14, 5);
    doorH(map, s.secretH, 7, 16);
    doorV(map, s.secretV, 1, 6);
    doorH(map, s.doorH, 10, 8);
    return map;
}

// A module page of "TSR Original": white rooms on the blue grid, the legend's symbols in them.
QImage tsrSample(const QHash<QString, QImage>& looks, const Segments& s) {
    QImage map = blankMap(400, 240, Qt::white, QColor(140, 190, 235));
    auto tile = [&](const char* control, int cx, int cy) { stamp(map, 2, looks, control, cx, cy); };
    tile("ptpillar", 2, 2); tile("ptpillar", 2, 6); tile("ptpillar", 6, 2); tile("ptpillar", 6, 6);
    tile("ptpool", 3, 3); tile("ptstatue", 8, 4); tile("ptaltar", 10, 1); tile("ptfountain", 9, 7);
    tile("ptroundstaircase", 11, 5); tile("ptstaircase", 15, 2); tile("ptladder", 18, 4);
    tile("ptpittrapopen", 4, 8); tile("ptpittrapclosed", 5, 8); tile("pttrap", 7, 9);
    tile("ptfloorhatch", 15, 6); tile("ptceilinghatch", 16, 6); tile("ptsecrethatch", 17, 6);
    tile("ptbed", 15, 8); tile("ptchest", 18, 9); tile("pttable", 17, 8); tile("ptfireplace", 16, 1);
    tile("ptelevationsquare", 1, 8); tile("ptelevationround", 1, 9); tile("ptbassin", 10, 9); tile("ptdebris", 12, 3);
    // The rift is drawn across columns 0 to 59, three cells, so placing the second piece three
    // cells on lets the two ends meet.
    tile("ptcrevasse", 2, 11); tile("ptcrevasse", 5, 11);
    hallPlan(map, s, 3, 5, 15);
    doorV(map, s.doorV, 14, 3);
    doorH(map, s.doorH, 5, 15);
    doorV(map, s.secretV, 19, 7);
    doorH(map, s.secretH, 10, 6);
    return map;
}

QImage setSample(const Segments& s, QColor back, QColor grid) {
    QImage map = blankMap(200, 120, back, grid);
    room(map, s, 1, 1, 8, 4);
    // This wall has no gap, so the door stamped at cell 2 afterwards covers a stretch of wall
    // instead of filling an opening.
    for (int j = 1; j <= 4; ++j) wallV(map, s, 5, j);
    wallH(map, s, 3, 6); wallH(map, s, 3, 7); wallH(map, s, 3, 8);
    doorV(map, s.doorV, 5, 2);
    doorH(map, s.doorH, 1, 3);
    // A set may have no secret doors; segmentsOf then leaves these pictures empty.
    if (!s.secretV.isNull()) {
        doorV(map, s.secretV, 9, 3);
        doorH(map, s.secretH, 5, 2);
    }
    return map;
}

Segments segmentsOf(int set, const QHash<QString, QImage>& looks) {
    Segments s;
    auto get = [&](bv::SegmentKind k) {
        const bv::SegmentRow* r = bv::findSegmentRow(set, k);
        return r ? looks.value(bv::segmentPicturePath(*r)) : QImage();
    };
    s.wallV = get(bv::SegmentKind::WallVertical);
    s.wallH = get(bv::SegmentKind::WallHorizontal);
    s.doorV = get(bv::SegmentKind::DoorVertical);
    s.doorH = get(bv::SegmentKind::DoorHorizontal);
    s.secretV = get(bv::SegmentKind::SecretVertical);
    s.secretH = get(bv::SegmentKind::SecretHorizontal);
    // The vertical wall's flag stands for both directions: wallH uses it too, so the two wall
    // pictures of a set must agree.
    s.keyed = bv::findSegmentRow(set, bv::SegmentKind::WallVertical)->transparent;
    return s;
}

}  // namespace

QImage contactSheet(const std::vector<Asset>& assets) {
    QHash<QString, QImage> looks;
    // Keyed by output path, the same string the catalogue's path functions return. If a path
    // occurs twice, the later picture wins.
    for (const Asset& a : assets) looks.insert(a.path, a.look);
    Sheet sh(1400, 8000);
    const char* setNames[] = {"Abandoned Cathedral", "Grave Dungeon", "TSR Original", "Classic Village"};

    for (int set = 0; set < 4; ++set) {
        const int pages = pageCount(set);
        if (!pages) continue;
        const QSize size = pageSize(set);
        sh.heading(QStringLiteral("%1: the palette pages (1x, then 3x)").arg(QLatin1String(setNames[set])));
        // Pages are 142 pixels wide and set 160 apart, leaving an 18-pixel gutter.
        for (int page = 1; page <= pages; ++page) sh.put(10 + (page - 1) * 160, sh.y, palettePage(set, page, looks), 1);
        sh.y += size.height() + 12;
        for (int page = 1; page <= pages; ++page) {
            const int col = (page - 1) % 3;
            sh.put(10 + col * 455, sh.y, palettePage(set, page, looks), 3);
            // Moves down only when a line of three is full or the pages run out: four pages
            // advance after the third and the fourth, making two lines.
            if (col == 2 || page == pages) sh.y += size.height() * 3 + 14;
        }
    }

    sh.heading(QStringLiteral("Walls, doors and secret doors (6x): cathedral, dungeon, TSR, village"));
    for (int set = 0; set < 4; ++set) {
        int x = 10;
        sh.label(x, sh.y + 12, QString::fromLatin1(setNames[set]));
        x = 150;
        for (const bv::SegmentRow& row : bv::segmentRows()) {
            if (row.tileSet != set) continue;
            const QImage& img = looks.value(bv::segmentPicturePath(row));
            // The red is filled first and overlaps the picture by two pixels on all sides, which
            // leaves a thin frame marking its exact edge.
            sh.p.fillRect(QRect(x - 2, sh.y - 2, img.width() * 6 + 4, img.height() * 6 + 4), QColor(255, 0, 0));
            sh.put(x, sh.y, img, 6);
            x += img.width() * 6 + 16;
        }
        // Room for 24 source pixels at 6x, enough for the 22-pixel vertical walls.
        sh.y += 24 * 6 + 14;
    }

    sh.heading(QStringLiteral("Sample maps (1x and 2x): cathedral, dungeon and TSR rooms; village walls on their ground"));
    const QImage rooms[3] = {cathedralSample(looks, segmentsOf(0, looks)), dungeonSample(looks, segmentsOf(1, looks)),
                             tsrSample(looks, segmentsOf(2, looks))};
    for (const QImage& room : rooms) {
        sh.put(10, sh.y, room, 1);
        // The 1x map ends at x 410, so the 2x copy starts just beyond it and ends at 1220, inside
        // the sheet.
        sh.put(420, sh.y, room, 2);
        sh.y += 240 * 2 + 12;
    }
    sh.put(10, sh.y, setSample(segmentsOf(3, looks), QColor(98, 150, 60), QColor(80, 128, 48)), 2);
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
        // The 1x icon takes 16 pixels and the 4x copy starts 20 in, ending at x + 84; the step of
        // 98 then leaves 14 pixels before the next pair.
        sh.put(x + 20, sh.y, img, 4);
        x += 16 * 4 + 34;
    }
    sh.y += 16 * 4 + 10;
    sh.p.end();
    // Cuts the tall canvas down to what was used, plus a bottom margin equal to the 10 pixels at
    // the top.
    return sh.img.copy(0, 0, sh.img.width(), sh.y + 10);
}

}  // namespace art
