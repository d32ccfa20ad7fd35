// The About window's art: a stretch of "Abandoned Cathedral" floor under the product's name,
// and the secret tile, one flagstone of that floor with a scratched mark, which the window lays
// over the artwork exactly on its grid cell.
#include "GifWriter.h"
#include "Paint.h"
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

constexpr int kArtW = 383, kArtH = 154;
// Where the About window places the secret tile within the artwork; the floor's grid is laid
// so that this point is the corner of a cell.
constexpr int kSecretX = 343, kSecretY = 114;
constexpr int kGridX = kSecretX % 20 - 20, kGridY = kSecretY % 20 - 20;

const QImage& cathedralLook(const std::vector<Asset>& tiles, const char* control) {
    const QString path = QStringLiteral("cathedral/%1.bmp").arg(QLatin1String(control));
    for (const Asset& a : tiles)
        if (a.path == path) return a.look;
    std::fprintf(stderr, "assetgen: the About artwork needs %s\n", qPrintable(path));
    std::exit(1);
}

// The room: a stretch of floor, cell corners on the secret tile's grid, with a few of the set's
// own tiles on whole cells, lit by the candles at the altar and fading into the dark of the nave.
QImage room() {
    QImage floor = canvas(kArtW + 40, kArtH + 40);
    cathedralFloor(floor, QStringLiteral("about"), true);
    QImage img = floor.copy(-kGridX, -kGridY, kArtW, kArtH);
    QPainter p;
    beginSmooth(p, img);
    const std::vector<Asset> tiles = cathedralTiles();
    struct Placed { const char* control; int cellX, cellY; };
    const Placed placed[] = {{"pbaltar", 14, 2}, {"pbpillar", 13, 1}, {"pbpillar", 16, 1}, {"pbrug", 14, 4},
                             {"pbbookstand", 18, 2}, {"pbchest", 17, 7}, {"pbcoffin", 12, 5}, {"pbpillar", 13, 7}};
    for (const Placed& t : placed) p.drawImage(QPoint(kGridX + t.cellX * 20, kGridY + t.cellY * 20), cathedralLook(tiles, t.control));
    QRadialGradient light(QPointF(kArtW * 0.78, kArtH * 0.35), kArtW * 0.75);
    light.setColorAt(0, QColor(255, 220, 150, 0));
    light.setColorAt(0.55, QColor(10, 8, 6, 30));
    light.setColorAt(1, QColor(10, 8, 6, 150));
    p.fillRect(img.rect(), light);
    p.end();
    return img;
}

// The secret tile: the room's own stone at its cell, lit as the room is, with a small scratched
// "S" and a glint of gold.
QImage secretTile(const QImage& room) {
    QImage tile = room.copy(kSecretX, kSecretY, 20, 20);
    QPainter p;
    beginSmooth(p, tile);
    QPainterPath mark;
    mark.moveTo(12.5, 6.0);
    mark.cubicTo(10.5, 4.2, 6.6, 5.0, 7.4, 7.6);
    mark.cubicTo(8.0, 9.6, 12.4, 9.2, 12.6, 11.8);
    mark.cubicTo(12.8, 14.4, 8.6, 14.6, 7.0, 12.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(cc::stone, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mark.translated(0.6, 0.6));
    p.setPen(QPen(shade(cc::stoneDark, -44), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::goldLight);
    p.drawEllipse(QPointF(14.6, 14.6), 0.9, 0.9);
    p.end();
    return tile;
}

// The artwork: the room with the secret tile in its cell, and the name on a slate panel.
QImage artwork(const QImage& room, const QImage& secret) {
    QImage img = room;
    QPainter p;
    beginSmooth(p, img);
    p.drawImage(QPoint(kSecretX, kSecretY), secret);
    const QRectF panel(10, 10, 222, 96);
    QPainterPath slate = rectPath(panel, 5);
    dropShadow(p, slate, 2.0, 120);
    QLinearGradient face(panel.topLeft(), panel.bottomLeft());
    face.setColorAt(0, QColor(36, 38, 46, 236));
    face.setColorAt(1, QColor(20, 22, 28, 236));
    p.fillPath(slate, face);
    p.setPen(QPen(cc::goldDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rectPath(panel.adjusted(3.5, 3.5, -3.5, -3.5), 3));
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(40);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(title);
    const QRect titleBox(10, 18, 222, 48);
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("Brimvault"));
    p.setPen(QColor(240, 226, 190));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Brimvault"));
    p.setPen(QPen(cc::gold, 1.0));
    p.drawLine(QPointF(42, 66.5), QPointF(200, 66.5));
    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(12);
    tag.setItalic(true);
    p.setFont(tag);
    p.setPen(QColor(206, 212, 224));
    p.drawText(QRect(10, 69, 222, 16), Qt::AlignCenter, QStringLiteral("Tile maps for tabletop adventures"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(160, 166, 180));
    p.drawText(QRect(10, 86, 222, 14), Qt::AlignCenter, QStringLiteral("Version 0.1"));
    p.end();
    return img;
}

}  // namespace

std::vector<Asset> aboutArt() {
    const QImage lit = room();
    const QImage indexed = cathedralPalette().quantise(secretTile(lit));
    Asset secret{QStringLiteral("app/secret.gif"), encodeGif(indexed), {}};
    secret.look = QImage::fromData(secret.bytes, "GIF").convertToFormat(QImage::Format_RGB32);
    if (secret.look != indexed.convertToFormat(QImage::Format_RGB32)) {
        std::fprintf(stderr, "assetgen: app/secret.gif does not decode to what was drawn\n");
        std::exit(1);
    }
    std::vector<Asset> out;
    out.push_back(encodedAsset(QStringLiteral("app/about.jpg"), artwork(lit, secret.look), "jpg"));
    out.push_back(std::move(secret));
    return out;
}

}  // namespace art
