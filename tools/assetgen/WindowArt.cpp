// The window art: splash picture, window icon, mode icons, transform buttons and tool-bar pictures.
#include "Paint.h"
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QMap>
#include <cmath>

namespace art {

namespace {

// Paints the application's pictures in memory with QPainter, or letter by letter for the tool bar,
// and hands them back from windowArt() as named assets, encoded but not yet on disk. Splash,
// window icon, mode icons and transform buttons have a drawing function of their own; dungeonPlan,
// flagstones and arrowHead are shared helpers that draw into a painter the caller has already
// begun. The helpers may leave their own pen and brush behind, so callers set both again before
// drawing more. The mode, flip and rotate pictures share the two colours below.
const QColor kButtonFace(236, 234, 230);
const QColor kArrow(30, 80, 160);

// A small dungeon plan in the printed-map style: rooms cut from blue rock on a grid.
void dungeonPlan(QPainter& p, QRectF area, double cell, QColor rock, QColor floor, QColor grid, QColor line) {
    // The saved state includes the clip. Without the matching restore, whatever the caller draws
    // next would stay clipped to this area.
    p.save();
    p.setClipRect(area);
    p.fillRect(area, rock);
    struct Room { double x, y, w, h; };
    // Positions and sizes are in cells, not pixels: with a cell of 15, {8, 2, 4, 3} starts at
    // (120, 30) and is 60 x 45. A room may run past the area, as the last one does at column 32 of
    // about 30; the clip cuts it off.
    const Room rooms[] = {{1, 1, 5, 4}, {8, 2, 4, 3}, {6, 2.5, 2, 1}, {3, 5, 1, 3}, {1, 8, 6, 4},
                          {9, 5, 1, 4}, {8, 9, 7, 3}, {12, 3, 5, 1}, {14, 1, 4, 4}, {18, 2, 4, 1},
                          {22, 0, 5, 5}, {16, 9, 6, 1}, {22, 7, 6, 5}, {24, 5, 1, 2}, {28, 8, 4, 1}};
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    for (const Room& r : rooms) p.drawRect(QRectF(area.left() + r.x * cell, area.top() + r.y * cell, r.w * cell, r.h * cell));
    // The grid goes over the filled floors and under the outlines drawn next, so it crosses rooms
    // and rock alike but does not break the room walls.
    p.setPen(QPen(grid, 1));
    for (double x = area.left(); x < area.right(); x += cell) p.drawLine(QPointF(x + 0.5, area.top()), QPointF(x + 0.5, area.bottom()));
    for (double y = area.top(); y < area.bottom(); y += cell) p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    p.setPen(QPen(line, 1.5));
    p.setBrush(Qt::NoBrush);
    for (const Room& r : rooms) p.drawRect(QRectF(area.left() + r.x * cell, area.top() + r.y * cell, r.w * cell, r.h * cell));
    // Doors: small boxes across the walls.
    p.setBrush(floor);
    // Door centres are in cells too and must lie on a room's edge to look like doors: (6, 3) is on
    // the wall between the first and third rooms, and at 15 pixels a cell its box spans 87 to 93
    // across. The box stays 6 pixels wide whatever the cell size, and takes its outline from the
    // pen set for the rooms.
    for (QPointF d : {QPointF(6, 3), QPointF(3.5, 5), QPointF(9.5, 9), QPointF(22, 3), QPointF(24.5, 7), QPointF(16, 9.5)}) {
        const QPointF c(area.left() + d.x() * cell, area.top() + d.y() * cell);
        p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
    }
    p.restore();
}

QImage splash() {
    QImage img = canvas(455, 195, QColor(20, 26, 40));
    QPainter p;
    beginSmooth(p, img);
    dungeonPlan(p, QRectF(0, 0, 455, 195), 15, QColor(26, 40, 70), QColor(58, 84, 128), QColor(70, 98, 146, 110), QColor(150, 190, 240));
    // Darken toward the middle band where the title sits.
    QLinearGradient shadeBand(0, 0, 0, 195);
    // The dark band is strongest from 0.35 to 0.78 of the height, about rows 68 to 152, which
    // covers most of the title and the tag line. At the top and bottom edges the alpha drops to
    // 60, so the plan shows through there.
    shadeBand.setColorAt(0, QColor(10, 14, 24, 60));
    shadeBand.setColorAt(0.35, QColor(10, 14, 24, 215));
    shadeBand.setColorAt(0.78, QColor(10, 14, 24, 215));
    shadeBand.setColorAt(1, QColor(10, 14, 24, 60));
    p.fillRect(img.rect(), shadeBand);
    p.setPen(QPen(QColor(196, 160, 80), 1.2));
    p.drawLine(QPointF(60, 62.5), QPointF(395, 62.5));
    p.drawLine(QPointF(60, 151.5), QPointF(395, 151.5));
    // Qt substitutes another family when this one is not installed, which changes the drawn
    // letters and with them the encoded bytes. Sizes are set in pixels so that the text does not
    // follow the screen's resolution.
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(62);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    const QRect titleBox(0, 62, 455, 66);
    // The shadow is the same text moved 2 right and 3 down, and has to be drawn before the light
    // copy that covers it.
    p.setPen(QColor(0, 0, 0, 180));
    p.drawText(titleBox.translated(2, 3), Qt::AlignCenter, QStringLiteral("Brimvault"));
    p.setPen(QColor(240, 226, 190));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Brimvault"));
    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(15);
    tag.setItalic(true);
    p.setFont(tag);
    p.setPen(QColor(190, 204, 228));
    p.drawText(QRect(0, 126, 455, 22), Qt::AlignCenter, QStringLiteral("Tile maps for tabletop adventures"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(150, 170, 200));
    // The box is 447 wide in a picture of 455, which leaves a margin of 8 to the right of the
    // text.
    p.drawText(QRect(0, 176, 447, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Loading..."));
    p.end();
    return img;
}

// A square of four flagstones with bevelled edges, the editor's tile.
void flagstones(QPainter& p, QRectF r, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 68, 66));
    p.drawRoundedRect(r, radius, radius);
    // Both directions use half the width, so r has to be square. With the 24-pixel square of the
    // window icon, half is 12 and a stone is 10 x 10, leaving a dark rim of 1 and a gap of 2
    // between stones.
    const double half = r.width() / 2;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const QRectF s(r.left() + i * half + 1, r.top() + j * half + 1, half - 2, half - 2);
            // Light at the top left fading to dark at the bottom right gives the stone its raised
            // look. The gradient is built from s, so it restarts for every stone.
            QLinearGradient g(s.topLeft(), s.bottomRight());
            g.setColorAt(0, QColor(206, 204, 198));
            g.setColorAt(1, QColor(136, 134, 128));
            p.setBrush(g);
            p.drawRoundedRect(s, 1, 1);
        }
}

QImage windowIcon() {
    // A little room plan: flagstones inside dark walls, a door in the bottom wall.
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first. The corners outside the rounded
    // walls then stay transparent, which is why this picture has an alpha format.
    img.fill(Qt::transparent);
    QPainter p;
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 32, 36));
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    flagstones(p, QRectF(4, 4, 24, 24), 1);
    p.setPen(QPen(QColor(30, 16, 6), 1));
    p.setBrush(QColor(176, 112, 50));
    // Drawn after the flagstones because it overlaps them: the door starts at 26.5 while the floor
    // reaches down to 28.
    p.drawRect(QRectF(11.5, 26.5, 9, 5));
    p.setPen(QPen(QColor(120, 72, 30), 1));
    p.drawLine(QPointF(16, 27), QPointF(16, 31));
    p.end();
    return img;
}

// Takes 0 for tiles and 2 for doors; other values give the plain wall.
QImage modeIcon(int which) {
    QImage img = canvas(24, 24, kButtonFace);
    QPainter p;
    beginSmooth(p, img);
    if (which == 0) {
        flagstones(p, QRectF(3, 3, 18, 18), 1.5);
    } else {
        // A stretch of wall with its blocks; the door mode puts a door in it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        // The shadow sits one pixel lower than the wall and ends at the same right edge, 23, so
        // once the wall is painted over it a strip along the bottom remains.
        p.drawRect(QRectF(2, 9.5, 21, 7));
        p.setBrush(QColor(56, 54, 56));
        p.drawRect(QRectF(1, 8.5, 22, 7));
        p.setPen(QPen(QColor(110, 108, 106), 1));
        for (double x : {6.5, 12.5, 18.5}) p.drawLine(QPointF(x, 9), QPointF(x, 15));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        if (which == 2) {
            p.setPen(QPen(QColor(40, 22, 10), 1));
            p.setBrush(QColor(176, 112, 52));
            // The door stands out 2 pixels above and below the wall, and the two lines that follow
            // split its width of 9 into three boards of 3.
            p.drawRect(QRectF(7.5, 6.5, 9, 11));
            p.setPen(QPen(QColor(110, 66, 28), 1));
            p.drawLine(QPointF(10.5, 7), QPointF(10.5, 17));
            p.drawLine(QPointF(13.5, 7), QPointF(13.5, 17));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 190, 60));
            p.drawEllipse(QPointF(14.8, 12), 1.1, 1.1);
        }
    }
    p.end();
    return img;
}

// Angles are in degrees and turn clockwise on screen, since y grows downward: 0 points right, 90
// down, 180 left. This is the opposite sense to drawArc. The painter's current transform applies
// to the head as well.
void arrowHead(QPainter& p, QPointF tip, double angleDeg, double size) {
    const double a = angleDeg * M_PI / 180;
    const QPointF back(tip.x() - size * std::cos(a), tip.y() - size * std::sin(a));
    // A vector at right angles to the direction, so the base is 1.2 times size wide. For tip
    // (20.5, 2.5), angle 0 and size 3.5, the base corners are (17, 4.6) and (17, 0.4).
    const QPointF side(-std::sin(a) * size * 0.6, std::cos(a) * size * 0.6);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPath(head);
}

// A flip: a solid triangle mirrored into an outlined one across a dashed axis.
QImage flipIcon(bool vertical) {
    QImage img = canvas(24, 24, kButtonFace);
    QPainter p;
    beginSmooth(p, img);
    if (vertical) {
        // Turns the whole drawing a quarter clockwise: (x, y) lands on (24 - y, x), so the axis at
        // x = 11.5 becomes a level line at y = 11.5. Without the shift by 24 the turned picture
        // would fall left of the canvas.
        p.translate(24, 0);
        p.rotate(90);
    }
    p.setPen(QPen(QColor(90, 90, 96), 1, Qt::DashLine));
    p.drawLine(QPointF(11.5, 1), QPointF(11.5, 23));
    QPainterPath left;
    left.moveTo(9.5, 5);
    left.lineTo(9.5, 19);
    left.lineTo(2.5, 19);
    left.closeSubpath();
    fillOutlined(p, left, kArrow, kArrow.darker(140));
    QPainterPath right;
    // These corners mirror the left triangle about 11.5, so 9.5 becomes 13.5 and 2.5 becomes 20.5.
    // Moving one triangle or the axis means moving the others.
    right.moveTo(13.5, 5);
    right.lineTo(13.5, 19);
    right.lineTo(20.5, 19);
    right.closeSubpath();
    fillOutlined(p, right, QColor(255, 255, 255), kArrow.darker(140));
    p.setPen(QPen(kArrow, 1.4));
    // The line runs one pixel under the base of both heads, which lie at 6 and 17, so no gap
    // shows.
    p.drawLine(QPointF(5, 2.5), QPointF(18, 2.5));
    arrowHead(p, QPointF(2.5, 2.5), 180, 3.5);
    arrowHead(p, QPointF(20.5, 2.5), 0, 3.5);
    p.end();
    return img;
}

// A quarter-turn arrow around the middle, clockwise when right.
QImage rotateIcon(bool right) {
    QImage img = canvas(24, 24, kButtonFace);
    QPainter p;
    beginSmooth(p, img);
    if (!right) {
        // Mirrors x to 24 - x, which turns the clockwise arrow drawn below, head included, into a
        // counter-clockwise one.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(kArrow, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Arc from the left round over the top to the right side (Qt angles: counter-clockwise).
    p.drawArc(QRectF(4, 4, 16, 16), 200 * 16, -250 * 16);
    // The angle where the arc stops, -50 degrees, must follow the start and span given to drawArc.
    // The sine is subtracted because image y grows downward, which puts the end near (17.1, 18.1),
    // low on the right.
    const double a = (200 - 250) * M_PI / 180;
    const QPointF end(12 + 8 * std::cos(a), 12 - 8 * std::sin(a));
    // The offset pushes the tip about half the head's length past the arc's end, so the head is
    // centred on that end and hides its flat cut.
    arrowHead(p, end + QPointF(-2.6, 3.1), 130, 8);
    p.end();
    return img;
}

// Tool-bar pictures, drawn pixel by pixel in the sixteen classic colours. The background is
// the classic button grey, which no picture uses in its drawing.
const QMap<QChar, QColor>& toolColours() {
    // Built on the first call and shared afterwards. Letters are case-sensitive: 'b' is the dark
    // blue and 'B' the bright one.
    static const QMap<QChar, QColor> m = {
        {'.', QColor(192, 192, 192)}, {'k', QColor(0, 0, 0)},       {'w', QColor(255, 255, 255)},
        {'g', QColor(128, 128, 128)}, {'y', QColor(255, 255, 0)},   {'o', QColor(128, 128, 0)},
        {'b', QColor(0, 0, 128)},     {'B', QColor(0, 0, 255)},     {'r', QColor(128, 0, 0)},
        {'R', QColor(255, 0, 0)},     {'c', QColor(0, 128, 128)},   {'C', QColor(0, 255, 255)},
        {'G', QColor(0, 128, 0)},     {'L', QColor(0, 255, 0)}};
    return m;
}

// The name becomes the file name under app/toolbar/, and the strings are the pixel rows from top
// to bottom, one letter of toolColours() for a pixel.
struct ToolPicture {
    const char* name;
    const char* rows[16];
};

// Adding an entry is enough to get another file, since windowArt() walks the whole table in this
// order.
const ToolPicture kTools[] = {
    {"New", {"................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...",
             "...kwwwwwwkkkk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
             "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
             "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................"}},
    {"Open", {"................", "................", "................", "................",
              "................", ".kkkk...........", "kooook..........", "kooooookkkkkkk..",
              "kooooooooooook..", "kooookkkkkkkkkkk", "koookyyyyyyyyyk.", "kookyyyyyyyyyk..",
              "kokyyyyyyyyyk...", "kkyyyyyyyyyk....", "kkkkkkkkkkk.....", "................"}},
    {"Save", {"................", ".kkkkkkkkkkkkkk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
              ".kbkwggggggwkbk.", ".kbkwwwwwwwwkbk.", ".kbkwggggggwkbk.", ".kbbkkkkkkkkbbk.",
              ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkkbbk.", ".kbbkwwwkbbkbbk.",
              ".kbbkwwwkbbkbbk.", ".kbbkwwwkbbkbbk.", "..kkkkkkkkkkkkk.", "................"}},
    {"Print", {"................", "....kkkkkkkkk...", "....kwwwwwwwk...", "....kwkkkkkwk...",
               "....kwwwwwwwk...", "....kwkkkkkwk...", "..kkkkkkkkkkkkk.", ".kwwwwwwwwwwwwwk",
               ".kwwwwwwwwwwLLwk", ".kgggggggggggggk", ".kgggggggggggggk", ".kkkkkkkkkkkkkkk",
               "..kwwwwwwwwwwwk.", "..kwkkkkkkkkkwk.", "..kkkkkkkkkkkkk.", "................"}},
    {"Undo", {"................", "................", "....b...........", "...bb...........",
              "..bbbbbbbbb.....", ".bbbbbbbbbbbb...", "..bbbbbbbbbbbb..", "...bb......bbbb.",
              "....b.......bbb.", "............bbb.", "............bbb.", "...........bbb..",
              ".........bbbb...", "......bbbbb.....", "................", "................"}},
    {"Redo", {"................", "................", "...........b....", "...........bb...",
              ".....bbbbbbbbb..", "...bbbbbbbbbbbb.", "..bbbbbbbbbbbb..", ".bbbb......bb...",
              ".bbb.......b....", ".bbb............", ".bbb............", "..bbb...........",
              "...bbbb.........", ".....bbbbb......", "................", "................"}},
    {"Cut", {"................", "...k.......k....", "...k.......k....", "...kk.....kk....",
             "....k.....k.....", "....kk...kk.....", ".....k...k......", ".....kk.kk......",
             "......kkk.......", "......RkR.......", "...RRRR.RRRR....", "..R...R.R...R...",
             "..R...R.R...R...", "..R...R.R...R...", "...RRR...RRR....", "................"}},
    {"Copy", {"................", "kkkkkkkk........", "kwwwwwwk........", "kwbbbbwk........",
              "kwwwwwwk........", "kwbbbbwk........", "kwwwwkkkkkkkk...", "kwbbbkwwwwwwkk..",
              "kwwwwkwbbbbwkwk.", "kkkkkkwwwwwwkkkk", ".....kwbbbbbbbwk", ".....kwwwwwwwwwk",
              ".....kwbbbbbbbwk", ".....kwwwwwwwwwk", ".....kkkkkkkkkkk", "................"}},
    {"Paste", {"................", "......kkkk......", "..kkkkgwwgkkkk..", ".kooookkkkooook.",
               ".koooooooooooook", ".kooookkkkkkkkkk", ".kooookwwwwwwwwk", ".kooookwbbbbbbwk",
               ".kooookwwwwwwwwk", ".kooookwbbbbbbwk", ".kooookwwwwwwwwk", ".kooookwbbbbbwwk",
               ".kooookwwwwwwwwk", "..kkkkkkkkkkkkkk", "................", "................"}},
};

QImage toolPicture(const ToolPicture& t) {
    QImage img = canvas(16, 16, toolColours().value('.'));
    for (int y = 0; y < 16; ++y) {
        const QString row = QString::fromUtf8(t.rows[y]);
        // A row shorter than 16 keeps the background at its right end, a longer one is cut, and a
        // letter missing from the map is painted as background rather than reported.
        for (int x = 0; x < 16 && x < row.size(); ++x) px(img, x, y, toolColours().value(row[x], toolColours().value('.')));
    }
    return img;
}

}  // namespace

std::vector<Asset> windowArt() {
    std::vector<Asset> out;
    out.push_back(encodedAsset("app/splash.jpg", splash(), "jpg"));
    // Drawn once and encoded twice, so the PNG and the ICO come from the same pixels.
    const QImage icon = windowIcon();
    out.push_back(encodedAsset("app/icon.png", icon, "png"));
    out.push_back(encodedAsset("app/icon.ico", icon, "ico"));
    out.push_back(encodedAsset("app/pbTilemode.jpg", modeIcon(0), "jpg"));
    out.push_back(encodedAsset("app/pbWallmode.jpg", modeIcon(1), "jpg"));
    out.push_back(encodedAsset("app/pbDoormode.jpg", modeIcon(2), "jpg"));
    out.push_back(encodedAsset("app/FlipVertical.jpg", flipIcon(true), "jpg"));
    out.push_back(encodedAsset("app/FlipHorizontal.jpg", flipIcon(false), "jpg"));
    out.push_back(encodedAsset("app/RotateLeft.jpg", rotateIcon(false), "jpg"));
    out.push_back(encodedAsset("app/Rotate.jpg", rotateIcon(true), "jpg"));
    for (const ToolPicture& t : kTools)
        out.push_back(bmpAsset(QStringLiteral("app/toolbar/%1.bmp").arg(QLatin1String(t.name)), toolPicture(t), vgaPalette(), 4));
    return out;
}

}  // namespace art
