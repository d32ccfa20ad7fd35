// "Classic Village", page "Buildings": roofs seen from above, lit from the top left and
// casting their shadow down and right onto the grass; ruins and a cave mouth.
#include "Village.h"
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

enum class Roofing { Thatch, Tiles, Slate };

QColor roofBase(Roofing m) {
    switch (m) {
    case Roofing::Thatch: return vc::thatch;
    case Roofing::Tiles: return vc::tile;
    default: return vc::slate;
    }
}

QPointF unit(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : v;
}

// One slope of a roof: its outline, the eave it falls to (a to b) and its light (-1 to 1).
// Thatch shows straws running down the slope; tiles and slates show courses along the eave.
void roofFacet(QPainter& p, const QPolygonF& poly, QPointF a, QPointF b, Roofing m, double light, Rng& rng) {
    const QColor base = shade(roofBase(m), int(light * 34));
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPath(path);
    p.setClipPath(path);
    const QPointF u = unit(b - a);
    QPointF n(-u.y(), u.x());  // toward the ridge: the side of the eave the polygon lies on
    const QPointF centre = poly.boundingRect().center();
    if ((centre - a).x() * n.x() + (centre - a).y() * n.y() < 0) n = -n;
    if (m == Roofing::Thatch) {
        // Straws in crisp single pixels: smoothing would blur them into the base.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < 200; ++i) {
            const double along = rng.unit() * 80 - 20, up = rng.unit() * 30;
            const QPointF s = a + u * along + n * up;
            p.setPen(QPen(shade(base, rng.range(0, 2) ? rng.range(-48, -22) : rng.range(18, 34)), 1.0));
            p.drawLine(s, s + n * (1.5 + rng.unit() * 2.5));
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        // Courses of bundled straw, each with a dark lip and a lit edge.
        for (double up = 3.5; up < 30; up += 4.0) {
            p.setPen(QPen(QColor(70, 46, 12, 140), 0.9));
            p.drawLine(a + n * up - u * 30, b + n * up + u * 30);
            p.setPen(QPen(QColor(240, 214, 150, 90), 0.6));
            p.drawLine(a + n * (up + 0.9) - u * 30, b + n * (up + 0.9) + u * 30);
        }
    } else {
        const double course = m == Roofing::Tiles ? 3.0 : 2.6, tick = m == Roofing::Tiles ? 3.0 : 4.0;
        const QColor line = shade(base, m == Roofing::Tiles ? -46 : -36);
        int row = 0;
        for (double up = course; up < 34; up += course, ++row) {
            p.setPen(QPen(line, 0.8));
            p.drawLine(a + n * up - u * 30, b + n * up + u * 30);
            p.setPen(QPen(shade(base, 20), 0.6));
            p.drawLine(a + n * (up - course + 0.9) - u * 30, b + n * (up - course + 0.9) + u * 30);
            p.setPen(QPen(line, 0.6));
            const double off = (row % 2) * tick / 2;
            for (double t = -30 + off; t < 80; t += tick) {
                const QPointF s = a + u * t + n * (up - course);
                p.drawLine(s, s + n * course);
            }
        }
        for (int i = 0; i < 5; ++i) {  // a few odd tiles, weathered or new
            const QPointF s = a + u * (rng.unit() * std::hypot((b - a).x(), (b - a).y())) + n * (rng.unit() * 12);
            p.setPen(Qt::NoPen);
            p.setBrush(shade(base, rng.range(-24, 18)));
            p.drawRect(QRectF(s, QSizeF(tick - 0.6, course - 0.8)));
        }
    }
    p.restore();
}

void roofShadow(QPainter& p, const QPainterPath& outline, double offset = 2.4) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(outline.translated(offset, offset));
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(outline.translated(offset + 1.2, offset + 1.2));
    p.restore();
}

void eaveOutline(QPainter& p, const QPainterPath& outline, Roofing m) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(roofBase(m), -90), 1.0));
    p.drawPath(outline);
    p.restore();
}

// A ridge roof over r: two slopes meeting along its length (the longer side).
void gableRoof(QPainter& p, const QRectF& r, Roofing m, Rng& rng, bool shadow = true) {
    const QPainterPath outline = rectPath(r);
    if (shadow) roofShadow(p, outline);
    if (r.width() >= r.height()) {
        const double mid = r.center().y();
        roofFacet(p, QPolygonF(QRectF(r.left(), r.top(), r.width(), mid - r.top())), r.topLeft(), r.topRight(), m, 0.5, rng);
        roofFacet(p, QPolygonF(QRectF(r.left(), mid, r.width(), r.bottom() - mid)), r.bottomLeft(), r.bottomRight(), m, -0.45, rng);
        p.setPen(QPen(shade(roofBase(m), -70), 1.2));
        p.drawLine(QPointF(r.left(), mid), QPointF(r.right(), mid));
        p.setPen(QPen(shade(roofBase(m), 40), 0.7));
        p.drawLine(QPointF(r.left(), mid - 0.9), QPointF(r.right(), mid - 0.9));
    } else {
        const double mid = r.center().x();
        roofFacet(p, QPolygonF(QRectF(r.left(), r.top(), mid - r.left(), r.height())), r.topLeft(), r.bottomLeft(), m, 0.5, rng);
        roofFacet(p, QPolygonF(QRectF(mid, r.top(), r.right() - mid, r.height())), r.topRight(), r.bottomRight(), m, -0.45, rng);
        p.setPen(QPen(shade(roofBase(m), -70), 1.2));
        p.drawLine(QPointF(mid, r.top()), QPointF(mid, r.bottom()));
        p.setPen(QPen(shade(roofBase(m), 40), 0.7));
        p.drawLine(QPointF(mid - 0.9, r.top()), QPointF(mid - 0.9, r.bottom()));
    }
    eaveOutline(p, outline, m);
}

// A hipped roof over r: four slopes, the ridge shortened by the narrow side (a point for a
// square: a pyramid).
void hipRoof(QPainter& p, const QRectF& r, Roofing m, Rng& rng, bool shadow = true) {
    const QPainterPath outline = rectPath(r);
    if (shadow) roofShadow(p, outline);
    const double half = std::min(r.width(), r.height()) / 2;
    QPointF r0, r1;  // ridge ends
    if (r.width() >= r.height()) {
        r0 = QPointF(r.left() + half, r.center().y());
        r1 = QPointF(r.right() - half, r.center().y());
    } else {
        r0 = QPointF(r.center().x(), r.top() + half);
        r1 = QPointF(r.center().x(), r.bottom() - half);
    }
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    const bool wide = r.width() >= r.height();
    roofFacet(p, QPolygonF({tl, tr, wide ? r1 : r0, wide ? r0 : r0}), tl, tr, m, 0.6, rng);
    roofFacet(p, QPolygonF({tl, bl, wide ? r0 : r1, r0}), tl, bl, m, 0.25, rng);
    roofFacet(p, QPolygonF({tr, br, r1, wide ? r1 : r0}), tr, br, m, -0.35, rng);
    roofFacet(p, QPolygonF({bl, br, r1, wide ? r0 : r1}), bl, br, m, -0.55, rng);
    p.setPen(QPen(shade(roofBase(m), -60), 1.0));
    p.drawLine(tl, r0);
    p.drawLine(bl, wide ? r0 : r1);
    p.drawLine(tr, wide ? r1 : r0);
    p.drawLine(br, r1);
    p.drawLine(r0, r1);
    eaveOutline(p, outline, m);
}

// A round roof (hut or tower cap): straws or slates converging on the top.
void conicalRoof(QPainter& p, QPointF c, double r, Roofing m, Rng& rng) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    roofShadow(p, disc, 2.2);
    p.save();
    QConicalGradient g(c, 135);
    const QColor base = roofBase(m);
    g.setColorAt(0, shade(base, 36));
    g.setColorAt(0.5, shade(base, -40));
    g.setColorAt(1, shade(base, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(disc);
    p.setClipPath(disc);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 300; ++i) {
        const double a = rng.unit() * 2 * M_PI, d0 = r * (0.2 + 0.8 * rng.unit());
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(shade(base, rng.range(0, 2) ? rng.range(-50, -22) : rng.range(16, 32)), 1.0));
        p.drawLine(c + dir * d0, c + dir * std::min(r, d0 + 1.5 + rng.unit() * 2.5));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // The eave's ragged straw ends, and the bound top.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 38, 10, 150), 1.4));
    p.drawEllipse(c, r - 0.9, r - 0.9);
    p.setPen(QPen(shade(base, -60), 0.9));
    p.setBrush(shade(base, 10));
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(base, -90), 1.0));
    p.drawPath(disc);
}

void chimney(QPainter& p, QRectF r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(r.translated(1.8, 1.8));
    p.setBrush(vc::stone);
    p.setPen(QPen(vc::stoneDark, 0.8));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 26, 24));
    p.drawRect(r.adjusted(1.2, 1.2, -1.2, -1.2));
    p.restore();
}

// A short stone or earth path from a door to the picture's bottom edge.
void footpath(QImage& img, double x0, double x1, double top) {
    layDirt(img, [=](double x, double y) { return std::min({x - x0, x1 - x, y - top}); }, "village/footpath", 0.5);
}

void simpleHut(QImage&, QPainter& p, Rng& rng) {
    conicalRoof(p, QPointF(19.5, 19), 12.5, Roofing::Thatch, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 16));
    p.drawEllipse(QPointF(19.5, 19), 1.8, 1.8);
}

void hut(QImage& img, QPainter& p, Rng& rng) {
    footpath(img, 16, 24, 30);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vc::woodDark);
    p.drawRect(QRectF(16.5, 29, 7, 3));  // the door step
    p.restore();
    hipRoof(p, QRectF(6.5, 8.5, 27, 21), Roofing::Thatch, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 32, 12, 180));
    p.drawEllipse(QPointF(26, 19), 1.6, 1.4);  // smoke hole
}

void tower(QImage&, QPainter& p, Rng& rng) {
    const QPointF c(19.5, 19.5);
    QPainterPath outer;
    outer.addEllipse(c, 17, 17);
    roofShadow(p, outer, 2.6);
    // The parapet: a stone ring of merlons and gaps around a plank floor with its hatch.
    p.save();
    QRadialGradient g(c + QPointF(-5, -5), 24);
    g.setColorAt(0, vc::stoneLight);
    g.setColorAt(1, vc::stoneDark);
    p.setBrush(g);
    p.setPen(QPen(shade(vc::stoneDark, -40), 1.0));
    p.drawPath(outer);
    QPainterPath floor;
    floor.addEllipse(c, 12.5, 12.5);
    p.setClipPath(floor);
    p.setPen(QPen(shade(vc::stoneDark, -20), 0.7));
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            p.setBrush(shade(vc::stone, rng.range(-22, 6)));
            p.drawRect(QRectF(7 + i * 4.3 + (j % 2) * 2.1, 7 + j * 4.3, 4.3, 4.3));
        }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2.0));
    p.drawEllipse(c + QPointF(0.6, 0.6), 12.0, 12.0);  // the parapet's shadow on the floor
    p.setPen(QPen(shade(vc::stoneDark, -40), 0.9));
    p.drawEllipse(c, 12.5, 12.5);
    // Crenels: notches cut into the ring.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.13;
        const QPointF dir(std::cos(a), std::sin(a)), side(-dir.y(), dir.x());
        QPolygonF notch({c + dir * 12.3 - side * 1.5, c + dir * 12.3 + side * 1.5, c + dir * 15.2 + side * 1.7,
                         c + dir * 15.2 - side * 1.7});
        p.setPen(Qt::NoPen);
        p.setBrush(shade(vc::stoneDark, -12));
        p.drawPolygon(notch);
    }
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 15.8, c.y() - 15.8, 31.6, 31.6), 70 * 16, 110 * 16);
    // The trapdoor with its ring.
    p.setPen(QPen(vc::woodDark, 0.9));
    p.setBrush(shade(vc::wood, -22));
    p.drawRect(QRectF(21, 21, 6, 6));
    p.setPen(QPen(vc::stoneLight, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 24), 1.2, 1.2);
    p.restore();
}

void simpleHouse(QImage& img, QPainter& p, Rng& rng) {
    footpath(img, 22, 28, 30);
    gableRoof(p, QRectF(4.5, 9.5, 31, 20), Roofing::Thatch, rng);
}

void house(QImage& img, QPainter& p, Rng& rng) {
    footpath(img, 12, 18, 32);
    gableRoof(p, QRectF(3.5, 6.5, 33, 25), Roofing::Tiles, rng);
    chimney(p, QRectF(27, 9, 5, 5));
}

void largeHouse(QImage& img, QPainter& p, Rng& rng) {
    footpath(img, 27, 33, 34);
    // An L: the main range along the top and a wing coming down on the left.
    gableRoof(p, QRectF(3.5, 18.5, 16, 19), Roofing::Tiles, rng);
    gableRoof(p, QRectF(2.5, 3.5, 35, 17), Roofing::Tiles, rng);
    // Where the wing meets the range the slopes form a valley.
    p.setPen(QPen(shade(vc::tile, -70), 1.0));
    p.drawLine(QPointF(3.5, 20.5), QPointF(11.5, 28));
    p.drawLine(QPointF(19.5, 20.5), QPointF(11.5, 28));
    chimney(p, QRectF(29, 6, 5, 5));
    chimney(p, QRectF(6, 30, 4.5, 4.5));
}

void largeVilla(QImage& img, QPainter& p, Rng& rng) {
    // Three wings around a paved court that opens to the south, a fountain in its middle.
    const QRectF court(16.5, 15.5, 27, 22);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            p.setBrush(shade(QColor(196, 186, 160), rng.range(-12, 10)));
            p.drawRect(QRectF(court.left() + x * 3, court.top() + y * 3.2, 2.8, 3.0));
        }
    QPainterPath bowl;
    bowl.addEllipse(QPointF(30, 27), 4.5, 4.5);
    fillOutlined(p, bowl, vc::stoneLight, vc::stoneDark, 0.9);
    p.setBrush(vc::water);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(30, 27), 3.2, 3.2);
    p.setBrush(vc::waterLight);
    p.drawEllipse(QPointF(29.3, 26.3), 1.1, 1.1);
    for (QPointF c : {QPointF(20, 34), QPointF(40, 34)}) shrub(p, c, 2.4, rng);
    Q_UNUSED(img);
    gableRoof(p, QRectF(2.5, 14.5, 14, 24), Roofing::Tiles, rng);
    gableRoof(p, QRectF(43.5, 14.5, 14, 24), Roofing::Tiles, rng);
    hipRoof(p, QRectF(1.5, 2.5, 57, 14), Roofing::Tiles, rng);
    chimney(p, QRectF(12, 5, 4.5, 4.5));
    chimney(p, QRectF(44, 5, 4.5, 4.5));
}

void ruinWall(QPainter& p, QPointF a, QPointF b, Rng& rng) {
    // A broken run of masonry: blocks along the line with a gap or two.
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    for (double t = 0; t < len; t += 3.0) {
        if (rng.range(0, 9) == 0) continue;
        const QPointF c = a + u * (t + 1.5);
        QPolygonF block({c - u * 1.5 - n * 1.6, c + u * 1.4 - n * 1.6, c + u * 1.4 + n * 1.6, c - u * 1.5 + n * 1.6});
        QPainterPath path;
        path.addPolygon(block);
        path.closeSubpath();
        dropShadow(p, path, 1.0, 110);
        fillOutlined(p, path, shade(vc::stone, rng.range(-20, 16)), vc::stoneDark, 0.7);
    }
}

void ruins(QImage& img, QPainter& p, Rng& rng) {
    // Patches of bare earth where floors were, then the stumps of the walls and fallen stones.
    layDirt(img, [](double x, double y) { return std::min({x - 6, 40 - x, y - 7, 33 - y}) - 1; }, "village/ruins/floor", 2.5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(100, 150, 60, 160));
        p.drawEllipse(QPointF(8 + rng.unit() * 30, 9 + rng.unit() * 22), 1.5 + rng.unit() * 2, 1 + rng.unit() * 1.5);
    }
    ruinWall(p, {5, 6}, {28, 6}, rng);
    ruinWall(p, {34, 6}, {41, 6}, rng);
    ruinWall(p, {5, 6}, {5, 34}, rng);
    ruinWall(p, {41, 6}, {41, 20}, rng);
    ruinWall(p, {5, 34}, {18, 34}, rng);
    ruinWall(p, {26, 34}, {41, 34}, rng);
    ruinWall(p, {41, 28}, {41, 34}, rng);
    ruinWall(p, {23, 6}, {23, 18}, rng);
    ruinWall(p, {41, 14}, {55, 14}, rng);
    ruinWall(p, {55, 14}, {55, 27}, rng);
    for (int i = 0; i < 9; ++i)
        stoneChunk(p, QPointF(8 + rng.unit() * 48, 8 + rng.unit() * 28), 1.2 + rng.unit() * 1.6, shade(vc::stone, rng.range(-16, 16)), rng);
    // A fallen column and a young tree grown through the floor.
    QPainterPath column = rectPath(QRectF(44, 29, 12, 4), 2);
    dropShadow(p, column, 1.2, 100);
    QLinearGradient g(0, 29, 0, 33);
    g.setColorAt(0, vc::stoneLight);
    g.setColorAt(1, vc::stoneDark);
    p.setBrush(g);
    p.setPen(QPen(shade(vc::stoneDark, -30), 0.7));
    p.drawPath(column);
    treeCanopy(p, QPointF(14, 25), 6, rng);
}

void crypt(QImage& img, QPainter& p, Rng& rng) {
    // A stone tomb: slate roof, a stepped front and a barred door to the south.
    footpath(img, 16, 24, 36);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(shade(vc::stone, 10 - i * 14));
        p.drawRect(QRectF(13.5 - i, 30.5 + i * 1.8, 13 + 2 * i, 2));
    }
    QPainterPath body = rectPath(QRectF(9.5, 4.5, 21, 27));
    roofShadow(p, body);
    fillOutlined(p, body, vc::stone, vc::stoneDark, 1.0);
    gableRoof(p, QRectF(10.5, 5.5, 19, 25), Roofing::Slate, rng, false);
    // A stone cross along the ridge.
    p.setPen(QPen(shade(vc::stoneDark, -20), 0.8));
    p.setBrush(vc::stoneLight);
    p.drawRect(QRectF(18.5, 9, 3, 13));
    p.drawRect(QRectF(15, 12, 10, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(QRectF(16.5, 29.5, 7, 2));
}

void shrine(QImage& img, QPainter& p, Rng& rng) {
    // A small open temple: a square plinth, four columns and a pyramid roof with a gilt finial,
    // offerings of flowers at the steps.
    footpath(img, 16, 24, 34);
    QPainterPath plinth = rectPath(QRectF(5.5, 5.5, 29, 29), 1);
    roofShadow(p, plinth, 1.6);
    fillOutlined(p, plinth, vc::stoneLight, vc::stoneDark, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(vc::stoneLight, -16));
    p.drawRect(QRectF(15, 33.5, 10, 2));
    hipRoof(p, QRectF(8.5, 8.5, 23, 23), Roofing::Tiles, rng);
    for (QPointF c : {QPointF(8, 8), QPointF(32, 8), QPointF(8, 32), QPointF(32, 32)}) {
        p.setPen(QPen(vc::stoneDark, 0.7));
        p.setBrush(vc::stoneLight);
        p.drawEllipse(c, 2.1, 2.1);
    }
    QRadialGradient gold(QPointF(19.5, 19.5), 3);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(1, QColor(170, 120, 20));
    p.setPen(QPen(QColor(110, 76, 10), 0.7));
    p.setBrush(gold);
    p.drawEllipse(QPointF(20, 20), 2.3, 2.3);
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(13, 36.5), QPointF(27, 36.5)}) {
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 2 ? QColor(236, 70, 80) : QColor(250, 226, 90));
            p.drawEllipse(c + QPointF(rng.unit() * 3 - 1.5, rng.unit() * 2 - 1), 0.9, 0.9);
        }
    }
}

void smallCave(QImage&, QPainter& p, Rng& rng) {
    // A rocky knoll with a dark mouth opening to the south.
    const QPainterPath hill = roughBlob(QPointF(20, 17), 17, 14, 0.1, rng, 9);
    roofShadow(p, hill, 2.0);
    QRadialGradient g(QPointF(14, 10), 26);
    g.setColorAt(0, QColor(168, 156, 136));
    g.setColorAt(1, QColor(84, 76, 64));
    p.setBrush(g);
    p.setPen(QPen(QColor(54, 48, 40), 1.0));
    p.drawPath(hill);
    p.save();
    p.setClipPath(hill);
    for (int i = 0; i < 12; ++i) {
        const QPointF c(6 + rng.unit() * 28, 5 + rng.unit() * 20);
        boulder(p, c, 3 + rng.unit() * 3, 2.5 + rng.unit() * 2.5, rng, shade(QColor(140, 130, 112), rng.range(-20, 16)));
    }
    // Tufts of grass on the knoll.
    for (int i = 0; i < 8; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 140, 50, 200));
        p.drawEllipse(QPointF(6 + rng.unit() * 28, 5 + rng.unit() * 18), 1.6, 1.2);
    }
    p.restore();
    QPainterPath mouth;
    mouth.moveTo(12, 33);
    mouth.cubicTo(12, 22, 28, 22, 28, 33);
    mouth.quadTo(20, 35.5, 12, 33);
    QRadialGradient dark(QPointF(20, 31), 10);
    dark.setColorAt(0, QColor(4, 4, 6));
    dark.setColorAt(0.7, QColor(26, 22, 20));
    dark.setColorAt(1, QColor(60, 52, 44));
    p.setBrush(dark);
    p.setPen(QPen(QColor(40, 34, 28), 1.0));
    p.drawPath(mouth);
    for (QPointF c : {QPointF(11, 33.5), QPointF(29, 33), QPointF(24, 36)}) boulder(p, c, 2.6, 2.0, rng, QColor(130, 122, 106));
}

const VillageArt kBuildings[] = {
    {"pvbuildings(0)", simpleHut},  {"pvbuildings(1)", hut},         {"pvbuildings(6)", tower},
    {"pvbuildings(2)", simpleHouse}, {"pvbuildings(3)", house},      {"pvbuildings(4)", largeHouse},
    {"pvbuildings(5)", largeVilla}, {"pvbuildings(9)", ruins},       {"pvbuildings(8)", crypt},
    {"pvbuildings(7)", shrine},     {"pvbuildings(10)", smallCave},
};

}  // namespace

std::span<const VillageArt> villageBuildings() { return kBuildings; }

}  // namespace art
