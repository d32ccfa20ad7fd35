// The tiles of "TSR Original": the flat blue-and-white line art of a printed module map. Every
// picture is white paper with the map's light-blue grid on the last column and row of each
// cell; the editor stamps all but the picture's last column and row, so those stay the map's
// own grid line while the lines inside a large tile show under what it leaves open.
#include "Art.h"
#include "tiles/Catalogue.h"
#include <QFont>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

namespace ts {  // the printed map's inks
const QColor paper(255, 255, 255);
const QColor blue(40, 110, 200);
const QColor deep(22, 70, 150);
const QColor light(140, 190, 235);
const QColor pale(200, 224, 246);
const QColor navy(12, 40, 96);
}  // namespace ts

QImage gridPaper(int w, int h) {
    QImage img = canvas(w, h, ts::paper);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 20 == 19 || y % 20 == 19) px(img, x, y, ts::light);
    return img;
}

QPen ink(double width, QColor c = ts::blue) { return QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// Letters as printed map keys have them: bold, unsmoothed.
void letter(QPainter& p, QRectF r, const QString& text, int size, QColor c = ts::blue) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(size);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void elevationSquare(QPainter& p, Rng&) {
    // A raised dais: its rim, its top, and the corners of the slope between.
    p.setPen(ink(1));
    p.setBrush(ts::pale);
    p.drawRect(2, 2, 14, 14);
    p.setBrush(ts::paper);
    p.drawRect(6, 6, 6, 6);
    for (auto [a, b] : {std::pair{QPoint(2, 2), QPoint(6, 6)}, {QPoint(16, 2), QPoint(12, 6)}, {QPoint(2, 16), QPoint(6, 12)}, {QPoint(16, 16), QPoint(12, 12)}})
        p.drawLine(a, b);
}

void elevationRound(QPainter& p, Rng&) {
    // A round dais: its rim and the smaller round top.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink(1.2));
    p.setBrush(ts::pale);
    p.drawEllipse(QPointF(9.5, 9.5), 7.4, 7.4);
    p.setBrush(ts::paper);
    p.drawEllipse(QPointF(9.5, 9.5), 4, 4);
}

void pillar(QPainter& p, Rng&) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink(1, ts::deep));
    p.setBrush(ts::blue);
    p.drawEllipse(QPointF(9.5, 9.5), 6, 6);
}

void pitOpen(QPainter& p, Rng&) {
    // An open pit: the hole in solid ink, its near wall a lighter band.
    p.setPen(ink(1));
    p.setBrush(ts::deep);
    p.drawRect(3, 3, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(ts::navy);
    p.drawRect(6, 6, 7, 7);
    p.setPen(ink(1, ts::light));
    p.drawLine(4, 4, 14, 14);
    p.drawLine(14, 4, 4, 14);
}

void pitClosed(QPainter& p, Rng&) {
    // A covered pit: the classic square crossed corner to corner.
    p.setPen(ink(1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, 12, 12);
    p.drawLine(3, 3, 15, 15);
    p.drawLine(15, 3, 3, 15);
}

void trap(QPainter& p, Rng&) {
    p.setPen(ink(1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, 14, 14);
    letter(p, QRectF(0, 0, 19, 19), QStringLiteral("T"), 14);
}

void roundStaircase(QPainter& p, Rng&) {
    // A spiral stair: treads fanning round a newel post.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(19, 19);
    p.setPen(ink(1.4));
    p.setBrush(ts::paper);
    p.drawEllipse(c, 17, 17);
    p.setPen(ink(1));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(c.x() + 3.5 * std::cos(a), c.y() + 3.5 * std::sin(a)), QPointF(c.x() + 17 * std::cos(a), c.y() + 17 * std::sin(a)));
    }
    p.setBrush(ts::blue);
    p.drawEllipse(c, 3.5, 3.5);
}

void staircase(QPainter& p, Rng&) {
    // Parallel treads, the stair's sides drawn along its length.
    p.setPen(ink(1));
    p.drawLine(1, 2, 37, 2);
    p.drawLine(1, 16, 37, 16);
    for (int x = 2; x <= 37; x += 3) p.drawLine(x, 2, x, 16);
}

void ladder(QPainter& p, Rng&) {
    p.setPen(ink(1));
    p.drawLine(6, 1, 6, 17);
    p.drawLine(12, 1, 12, 17);
    for (int y = 3; y <= 16; y += 3) p.drawLine(6, y, 12, y);
}

QPolygonF star(QPointF c, double r, double inner) {
    QPolygonF pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? inner : r;
        pts << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    return pts;
}

void statue(QPainter& p, Rng&) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink(1));
    p.setBrush(ts::paper);
    p.drawEllipse(QPointF(9.5, 9.5), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(ts::blue);
    p.drawPolygon(star(QPointF(9.5, 10), 6.6, 2.8));
}

void hatchSquare(QPainter& p, bool dashed) {
    QPen pen = ink(1);
    if (dashed) pen.setDashPattern({2, 2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, 12, 12);
}

void floorHatch(QPainter& p, Rng&) {
    // A trap door in the floor: its square and one diagonal.
    hatchSquare(p, false);
    p.drawLine(3, 15, 15, 3);
}

void ceilingHatch(QPainter& p, Rng&) {
    // Overhead, so dashed, as everything above the floor is on the map.
    hatchSquare(p, true);
    p.drawLine(3, 15, 15, 3);
}

void secretHatch(QPainter& p, Rng&) {
    hatchSquare(p, false);
    letter(p, QRectF(3, 3, 13, 13), QStringLiteral("S"), 11);
}

void fountain(QPainter& p, Rng&) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink(1.3));
    p.setBrush(ts::light);
    p.drawEllipse(QPointF(9.5, 9.5), 7.5, 7.5);
    p.setPen(ink(0.8, ts::paper));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 9.5), 5, 5);
    p.setPen(ink(1));
    p.setBrush(ts::blue);
    p.drawEllipse(QPointF(9.5, 9.5), 2.2, 2.2);
}

void pool(QPainter& p, Rng& rng) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath shape;
    const int n = 12;
    std::vector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * M_PI / n, r = 13.5 + rng.unit() * 3.5;
        pts.push_back(QPointF(19 + r * std::cos(a), 19 + r * 0.92 * std::sin(a)));
    }
    shape.moveTo((pts[n - 1] + pts[0]) / 2);
    for (int i = 0; i < n; ++i) shape.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    p.setPen(ink(1.5));
    p.setBrush(ts::light);
    p.drawPath(shape);
    p.setPen(QPen(ts::paper, 1.0));
    p.setBrush(Qt::NoBrush);
    for (auto [x, y, w] : {std::tuple{10.0, 14.0, 8.0}, {20.0, 20.0, 10.0}, {13.0, 26.0, 7.0}}) {
        p.drawArc(QRectF(x, y, w, 4), 20 * 16, 140 * 16);
    }
    p.setPen(QPen(ts::blue, 0.9));
    p.drawArc(QRectF(22, 11, 8, 4), 200 * 16, 140 * 16);
}

void altar(QPainter& p, Rng&) {
    p.setPen(ink(1, ts::deep));
    p.setBrush(ts::blue);
    p.drawRect(6, 4, 26, 10);
    p.setPen(ink(1, ts::paper));
    p.setBrush(Qt::NoBrush);
    p.drawRect(8, 6, 22, 6);
    p.drawLine(19, 6, 19, 12);
}

void bassin(QPainter& p, Rng&) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ink(1.2));
    p.setBrush(ts::paper);
    p.drawRoundedRect(QRectF(2.5, 2.5, 33, 13), 3, 3);
    p.setBrush(ts::light);
    p.drawRoundedRect(QRectF(5, 5, 28, 8), 2, 2);
    p.setPen(QPen(ts::paper, 0.9));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    p.drawLine(QPointF(20, 10.5), QPointF(28, 10.5));
}

void debris(QPainter& p, Rng& rng) {
    // Scattered rocks: small inked polygons, some solid, some outlined, and grit.
    for (int i = 0; i < 11; ++i) {
        const QPointF c(3 + i * 3.2 + rng.unit() * 2, 3.5 + ((i * 5) % 11) + rng.unit() * 1.5);
        const double r = 1.2 + rng.unit() * 2.3;
        QPolygonF poly;
        const int k = rng.range(4, 6);
        for (int j = 0; j < k; ++j) {
            const double a = j * 2 * M_PI / k + rng.unit() * 0.6;
            poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        p.setPen(ink(1));
        p.setBrush(i % 3 ? ts::blue : ts::paper);
        p.drawPolygon(poly);
    }
    p.setPen(ink(1));
    for (int i = 0; i < 14; ++i) p.drawPoint(QPoint(rng.range(1, 37), rng.range(1, 17)));
}

void bed(QPainter& p, Rng&) {
    p.setPen(ink(1));
    p.setBrush(ts::paper);
    p.drawRect(4, 3, 30, 12);
    p.drawRect(6, 5, 5, 8);  // pillow
    p.setBrush(ts::light);
    p.drawRect(14, 3, 20, 12);  // blanket
    p.drawLine(14, 6, 34, 6);
}

void crevasse(QPainter& p, Rng& rng) {
    // A jagged rift, as wide at both ends as its neighbours need to continue it.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF top, bottom;
    for (int x = 0; x <= 59; x += 4) {
        const double end = (x == 0 || x >= 58) ? 0 : 1;
        const double mid = 9.5 + end * (rng.unit() - 0.5) * 5;
        const double half = 2.5 + end * rng.unit() * 3.0;
        top << QPointF(std::min(x, 59), mid - half);
        bottom << QPointF(std::min(x, 59), mid + half);
    }
    top << QPointF(59, 7);
    bottom << QPointF(59, 12);
    QPolygonF shape = top;
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) shape << *it;
    p.setPen(Qt::NoPen);
    p.setBrush(ts::navy);
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(1.2));
    p.drawPolyline(top);
    p.drawPolyline(bottom);
}

void chest(QPainter& p, Rng&) {
    p.setPen(ink(1));
    p.setBrush(ts::light);
    p.drawRect(3, 5, 12, 8);
    p.drawLine(3, 8, 15, 8);
    p.setBrush(ts::blue);
    p.drawRect(8, 8, 2, 2);
}

void table(QPainter& p, Rng&) {
    p.setPen(ink(1));
    p.setBrush(ts::pale);
    p.drawRect(3, 5, 12, 8);
    p.setPen(ink(1, ts::deep));
    p.drawRect(4, 6, 10, 6);
}

void fireplace(QPainter& p, Rng&) {
    // A hearth against the wall above: the chimney breast in ink and the flames in its mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(ts::blue);
    p.drawRect(1, 0, 17, 4);
    p.drawRect(1, 0, 3, 13);
    p.drawRect(15, 0, 3, 13);
    const QPolygonF flames({{5, 12}, {6.5, 6}, {8, 9}, {9.5, 5}, {11, 9}, {12.5, 6}, {14, 12}});
    p.setBrush(ts::light);
    p.setPen(ink(1));
    p.drawPolygon(flames);
    p.drawLine(4, 13, 14, 13);
}

struct TsrArt {
    const char* control;
    void (*draw)(QPainter& p, Rng& rng);
};

const TsrArt kArt[] = {
    {"ptelevationsquare", elevationSquare}, {"ptelevationround", elevationRound}, {"ptpillar", pillar},
    {"ptpittrapopen", pitOpen},             {"ptpittrapclosed", pitClosed},       {"pttrap", trap},
    {"ptroundstaircase", roundStaircase},   {"ptstaircase", staircase},           {"ptladder", ladder},
    {"ptstatue", statue},                   {"ptfloorhatch", floorHatch},         {"ptceilinghatch", ceilingHatch},
    {"ptsecrethatch", secretHatch},         {"ptfountain", fountain},             {"ptpool", pool},
    {"ptaltar", altar},                     {"ptbassin", bassin},                 {"ptdebris", debris},
    {"ptbed", bed},                         {"ptcrevasse", crevasse},             {"ptchest", chest},
    {"pttable", table},                     {"ptfireplace", fireplace},
};

}  // namespace

std::vector<Asset> tsrTiles() {
    std::vector<Asset> out;
    for (const bv::TileRow& row : bv::tileSetRows(2)) {
        const TsrArt* found = nullptr;
        for (const TsrArt& a : kArt) found = qstrcmp(a.control, row.control) == 0 ? &a : found;
        if (!found) {
            std::fprintf(stderr, "assetgen: no picture drawn for %s\n", row.control);
            std::exit(1);
        }
        QImage img = gridPaper(row.pictureW, row.pictureH);
        Rng rng(QString::fromLatin1(row.control));
        QPainter p(&img);
        found->draw(p, rng);
        p.end();
        // The last column and row are never stamped: keep them the grid line.
        for (int i = 0; i < img.width(); ++i) px(img, i, img.height() - 1, ts::light);
        for (int j = 0; j < img.height(); ++j) px(img, img.width() - 1, j, ts::light);
        const int bits = row.format == bv::PictureFormat::Bmp4 ? 4 : 8;
        out.push_back(bmpAsset(bv::tilePicturePath(2, row), img, tsrPalette(), bits));
    }
    return out;
}

}  // namespace art
