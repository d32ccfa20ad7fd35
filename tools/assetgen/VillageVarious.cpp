// "Classic Village", page "Various": stores, rocks, flowers, sheep, graves, trees, well and
// pond, stone walls and hedges that run on across the grid, boats and the dock, wheat fields,
// shrubs and campfires.
#include "Village.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// ---- Stores -------------------------------------------------------------------------------

void barrel(QPainter& p, QPointF c, double r, Rng& rng) {
    // The barrel is seen from above: a shaded disc, then the plank joints, then the hoop and bung
    // on top of them.
    QPainterPath top;
    top.addEllipse(c, r, r);
    dropShadow(p, top, 1.4, 110);
    // The gradient centre sits up and to the left, about 0.42 r from the middle, so the far rim at
    // the lower right is 1.42 r away and just reaches the dark end at 1.4 r.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, vc::woodLight);
    g.setColorAt(1, shade(vc::wood, -20));
    p.setBrush(g);
    p.setPen(QPen(vc::woodDark, 0.9));
    p.drawPath(top);
    p.save();
    // The joints are drawn as full-height lines, and only this clip cuts them to the round top.
    p.setClipPath(top);
    p.setPen(QPen(shade(vc::wood, -34), 0.6));
    // The step of 1.8 plus a little jitter keeps the planks uneven. The number of draws taken from
    // rng therefore depends on r and on the draws themselves.
    for (double x = c.x() - r + 1.8; x < c.x() + r; x += 1.8 + rng.unit() * 0.4) p.drawLine(QPointF(x, c.y() - r), QPointF(x, c.y() + r));
    // The clip has to go before the hoop is stroked, and the pen and brush come back with it.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 64, 72), 1.1));  // the iron hoop at the rim
    // At r - 0.7 with a pen 1.1 wide, the stroke ends 0.15 inside the rim, so the hoop doesn't
    // widen the barrel.
    p.drawEllipse(c, r - 0.7, r - 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(vc::woodDark);
    p.drawEllipse(c + QPointF(r * 0.35, 0), 0.8, 0.8);  // bung
}

// The centres are a little over 8 apart while two radii make 9.2, so the barrels overlap slightly
// and each later one lies on top. Changing the order changes both the stacking and the random
// draws each barrel gets.
void barrels(QImage&, QPainter& p, Rng& rng) {
    barrel(p, QPointF(6, 6.5), 4.6, rng);
    barrel(p, QPointF(14, 8), 4.6, rng);
    barrel(p, QPointF(8.5, 14.5), 4.6, rng);
}

void crate(QPainter& p, QRectF r, Rng& rng) {
    const QPainterPath box = rectPath(r);
    dropShadow(p, box, 1.5, 110);
    const int n = 3;
    for (int i = 0; i < n; ++i)
        woodBoard(p, QRectF(r.left(), r.top() + i * r.height() / n, r.width(), r.height() / n), shade(vc::woodLight, rng.range(-22, 0)), true, rng, 0);
    p.setPen(QPen(vc::woodDark, 1.2));
    p.setBrush(Qt::NoBrush);
    // The inset of 0.6 is half the pen width, which puts the outer edge of the frame exactly on
    // the crate's outline.
    p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1));
}

void crates(QImage&, QPainter& p, Rng& rng) {
    // This crate ends at 11.5, 11.5 and the next begins at 9.5, 8.5, so the second covers its
    // lower right corner and seems to be stacked on it.
    crate(p, QRectF(2.5, 2.5, 9, 9), rng);
    crate(p, QRectF(9.5, 8.5, 8, 8), rng);
    crate(p, QRectF(2.5, 12.5, 6, 5), rng);
}

// ---- Rocks and flowers --------------------------------------------------------------------

void rock1(QImage&, QPainter& p, Rng& rng) { boulder(p, QPointF(9.5, 9.5), 7, 6, rng); }

void rock2(QImage&, QPainter& p, Rng& rng) {
    boulder(p, QPointF(7.5, 8), 5.5, 4.8, rng, shade(vc::stone, -10));
    boulder(p, QPointF(14, 13.5), 3.6, 3.2, rng);
    boulder(p, QPointF(5, 15), 2.2, 2.0, rng, shade(vc::stone, 8));
}

void flowers(QPainter& p, Rng& rng, QColor petal, QColor heart) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {  // leaves first
        // Centres stay 3 pixels away from the sides of the 20 pixel cell. A flower with its shadow
        // reaches at most 2.3 from its centre, so none is cut off at the edge.
        const QPointF c(3 + rng.unit() * 14, 3 + rng.unit() * 14);
        p.setBrush(shade(vc::leaf, rng.range(-16, 10)));
        p.drawEllipse(c, 1.6, 1.0);
    }
    for (int i = 0; i < 13; ++i) {
        const QPointF c(3 + rng.unit() * 14, 3 + rng.unit() * 14);
        const QColor col = shade(petal, rng.range(-22, 16));
        // One soft disc serves as the shadow of the whole flower, and must go down before the
        // petals that cover it.
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(0.7, 0.8), 1.5, 1.5);
        for (int k = 0; k < 5; ++k) {
            // Petals stand 72 degrees apart, and each gets its own jitter of up to one radian,
            // about 57 degrees. As that is less than the step, the petals keep their order but are
            // unevenly spaced.
            const double a = k * 2 * M_PI / 5 + rng.unit();
            p.setBrush(col);
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 0.9, 0.8, 0.8);
        }
        p.setBrush(heart);
        p.drawEllipse(c, 0.5, 0.5);
    }
}

void purpleFlowers(QImage&, QPainter& p, Rng& rng) { flowers(p, rng, QColor(150, 74, 196), QColor(250, 226, 90)); }
void redFlowers(QImage&, QPainter& p, Rng& rng) { flowers(p, rng, QColor(214, 36, 40), QColor(250, 226, 90)); }

// ---- Sheep --------------------------------------------------------------------------------

void sheep(QPainter& p, QPointF c, double angle, Rng& rng) {
    // The sheep is drawn lying along +x around the origin and then moved and turned as a whole.
    // Since y points down, a positive angle turns it clockwise: 0 faces right, 35 faces right and
    // down.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QPainterPath body = roughBlob(QPointF(0, 0), 6.2, 4.4, 0.08, rng, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(body.translated(1.3, 1.5));
    // Head, ears and the fleece with its curls.
    p.setBrush(QColor(34, 30, 30));
    // The head spans x from 4.7 to 10.5 and the body ends near 6.2. Drawing the head first lets
    // the fleece cover the neck.
    p.drawEllipse(QPointF(7.6, 0), 2.9, 2.1);
    p.drawEllipse(QPointF(6.0, -2.6), 1.6, 0.9);
    p.drawEllipse(QPointF(6.0, 2.6), 1.6, 0.9);
    p.setBrush(QColor(120, 110, 104));
    p.drawEllipse(QPointF(8.4, -0.8), 0.9, 0.6);
    fillOutlined(p, body, QColor(226, 222, 210), QColor(140, 132, 118), 0.8);
    // Curls are scattered over a box whose corners lie outside the oval body, so the clip must
    // hold them in. It is set after the outline so that the outline isn't cut in half.
    p.setClipPath(body);
    for (int i = 0; i < 16; ++i) {
        const QPointF q(rng.unit() * 11 - 5.5, rng.unit() * 8 - 4);
        p.setBrush(q.x() + q.y() < 0 ? QColor(250, 248, 240) : QColor(196, 190, 176));
        p.drawEllipse(q, 1.3, 1.3);
    }
    // This undoes the clip and the turned coordinates together. Without it the next sheep would be
    // placed relative to this one.
    p.restore();
}

void sheepFlock(QImage&, QPainter& p, Rng& rng) {
    sheep(p, QPointF(11, 11), -20, rng);
    sheep(p, QPointF(28, 16), 160, rng);
    sheep(p, QPointF(15, 29), 35, rng);
}

// ---- Graves -------------------------------------------------------------------------------

void headstone(QPainter& p, QRectF r, QColor base) {
    QPainterPath slab = rectPath(r, 1.2);
    dropShadow(p, slab, 1.6, 120);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(base, 40));
    g.setColorAt(1, shade(base, -20));
    p.setBrush(g);
    p.setPen(QPen(shade(base, -70), 0.8));
    p.drawPath(slab);
}

// The shape given to layDirt is the distance to the nearest of four sides, less 0.5, and is
// positive inside. At (10, 20) it is min(6, 6, 11, 16) - 0.5 = 5.5, and on the side x = 4 it is
// -0.5. The grave is two cells long, reaching down to y = 36.
void grave(QImage& img, QPainter& p, Rng& rng) {
    // An earth mound with a headstone at its head.
    layDirt(img, [](double x, double y) { return std::min({x - 4, 16 - x, y - 9, 36 - y}) - 0.5; }, "village/grave", 0.8);
    p.setPen(Qt::NoPen);
    // A warm tint on the left fading into shadow on the right makes the flat dirt look like a
    // raised mound.
    QLinearGradient g(4, 0, 16, 0);
    g.setColorAt(0, QColor(255, 240, 210, 40));
    g.setColorAt(1, QColor(0, 0, 0, 50));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4.5, 10, 11, 26), 4, 4);
    // Three small flowers lie across the mound at x of about 8, 10 and 12. The middle one is red,
    // the outer two pale.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i % 2 ? QColor(236, 70, 80) : QColor(250, 240, 200));
        p.drawEllipse(QPointF(8 + i * 2 + rng.unit(), 22 + rng.unit() * 3), 0.9, 0.9);
    }
    // The stone ends at y = 8.5, just above the dirt, which begins at 9.
    headstone(p, QRectF(3.5, 3.5, 13, 5), vc::stone);
    p.setPen(QPen(vc::stoneDark, 0.7));
    p.drawLine(QPointF(7, 6), QPointF(13, 6));
}

void rockGrave(QImage&, QPainter& p, Rng& rng) {
    // A cairn: a long heap of fieldstones with a rough standing stone.
    for (int i = 0; i < 16; ++i) {
        // Stones fall at random between y = 12 and 35 and overlap freely, which is what makes the
        // heap. The space above is left for the standing stone at y = 6.
        const QPointF c(5 + rng.unit() * 10, 12 + rng.unit() * 23);
        stoneChunk(p, c, 2.0 + rng.unit() * 1.6, shade(vc::stone, rng.range(-30, 14)), rng);
    }
    boulder(p, QPointF(10, 6), 6, 3.2, rng, shade(vc::stone, -6));
}

// ---- Trees, well, pond --------------------------------------------------------------------

void tree1(QImage&, QPainter& p, Rng& rng) { treeCanopy(p, QPointF(19, 19), 16.5, rng); }
void tree2(QImage&, QPainter& p, Rng& rng) { pineTree(p, QPointF(19, 19), 17, rng); }

void forest(QImage&, QPainter& p, Rng& rng) {
    treeCanopy(p, QPointF(10, 10), 8.5, rng, shade(vc::leaf, -8));
    pineTree(p, QPointF(29, 9), 8.5, rng);
    treeCanopy(p, QPointF(30, 29), 9, rng);
    pineTree(p, QPointF(9, 30), 8, rng);
    // The middle tree comes last because it overlaps all four others. It hides the gap where they
    // meet and ties them into one wood.
    treeCanopy(p, QPointF(19.5, 19.5), 10, rng, shade(vc::leaf, 6));
}

void well(QImage& img, QPainter& p, Rng& rng) {
    const QPointF c(19.5, 20.5);
    // The value is 15 minus the distance from the centre, so trodden earth shows as a band about 5
    // pixels wide around the ring of radius 10.
    layDirt(img, [c](double x, double y) { return 15 - std::hypot(x - c.x(), y - c.y()); }, "village/well", 1.5);
    QPainterPath ring;
    ring.addEllipse(c, 10, 10);
    dropShadow(p, ring, 1.8, 110);
    fillOutlined(p, ring, vc::stone, vc::stoneDark, 1.0);
    for (int i = 0; i < 14; ++i) {  // the stones of the rim
        const double a = i * 2 * M_PI / 14;
        // Fourteen centres on a circle of radius 8.3 are about 3.7 apart, while a stone is up to
        // 4.6 wide. Neighbours overlap and leave no gaps in the rim.
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * 8.3;
        p.setPen(QPen(vc::stoneDark, 0.6));
        p.setBrush(shade(vc::stone, (std::cos(a + 0.8) < 0 ? 24 : -14) + rng.range(-8, 8)));
        p.drawEllipse(q, 2.3, 2.0);
    }
    QRadialGradient deep(c, 6.5);
    deep.setColorAt(0, QColor(6, 16, 30));
    deep.setColorAt(0.8, QColor(24, 56, 90));
    deep.setColorAt(1, QColor(20, 24, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    // The water is painted after the stones, so it gives the shaft a clean round edge wherever a
    // stone reaches inside radius 6.2.
    p.drawEllipse(c, 6.2, 6.2);
    p.setBrush(QColor(150, 200, 230, 140));
    p.drawEllipse(c + QPointF(-1.8, -1.8), 1.3, 0.8);
    // The windlass: two posts and the beam across with its rope and bucket.
    for (QPointF post : {c + QPointF(-11, 0), c + QPointF(11, 0)}) {
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(QRectF(post.x() - 1.5 + 1.2, post.y() - 1.5 + 1.2, 3, 3));
        p.setBrush(vc::woodDark);
        p.drawRect(QRectF(post.x() - 1.5, post.y() - 1.5, 3, 3));
    }
    // The beam spans 12 to either side of the centre and is drawn after the posts at 11, so it
    // rests on top of them.
    woodBoard(p, QRectF(c.x() - 12, c.y() - 1.1, 24, 2.2), vc::woodLight, true, rng, 0.5);
    p.setPen(QPen(QColor(214, 196, 150), 0.9));
    p.drawLine(c + QPointF(-1, 0), c + QPointF(1.5, 0));
    // The bucket is a small barrel, standing on the rim to the lower right.
    barrel(p, c + QPointF(4.5, 5), 2.3, rng);
}

void pond(QImage& img, QPainter& p, Rng& rng) {
    // The shoreline has a generator of its own, so its outline doesn't depend on how many draws
    // are taken from rng, and lily pads or reeds can be changed without moving the shore.
    Rng shapeRng("village/pond/shape");
    std::vector<double> radii(9);
    for (double& r : radii) r = 12 + shapeRng.unit() * 3.5;
    // The pond is a closed outline through nine radii at equal angles. The result is the radius in
    // the point's direction minus its distance from the centre, positive over water. The radii are
    // captured by value, so the shape doesn't depend on the local vector.
    const Shape s = [radii](double x, double y) {
        // The angle is mapped to 0 to 9. Due east gives a = 0 and t = 4.5, halfway between radii 4
        // and 5.
        const double a = std::atan2(y - 20, x - 19.5), t = (a + M_PI) / (2 * M_PI) * 9;
        // At an angle of exactly pi, t is 9, and the remainder turns that into index 0 instead of
        // reading past the end. It also joins radius 8 to radius 0, so the outline closes without
        // a jump.
        const int i = int(t) % 9, j = (i + 1) % 9;
        // Cosine easing is level at both ends, so the outline passes through each radius without a
        // corner. At t = 4.5 the weight is 0.5.
        const double f = (1 - std::cos((t - std::floor(t)) * M_PI)) / 2;
        // Stretching y by 1.12 flattens the pond: where the radius is 14, the water reaches only
        // 12.5 up or down.
        return (radii[i] * (1 - f) + radii[j] * f) * 1.0 - std::hypot((x - 19.5), (y - 20) * 1.12);
    };
    layWater(img, s, "village/pond");
    // Lily pads, reeds at the edge.
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(14, 16), QPointF(24, 23), QPointF(18, 26)}) {
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(c + QPointF(0.5, 0.6), 2.2, 2.0);
        p.setBrush(QColor(70, 140, 50));
        // Qt measures pie angles in sixteenths of a degree. The pad covers 300 degrees, leaving a
        // 60 degree notch that faces a random way.
        p.drawPie(QRectF(c.x() - 2.2, c.y() - 2.0, 4.4, 4.0), int(rng.unit() * 360 * 16), 300 * 16);
    }
    p.setBrush(QColor(246, 210, 230));
    p.drawEllipse(QPointF(24.5, 22.6), 0.9, 0.9);
    for (int i = 0; i < 7; ++i) {
        // The range runs from 99 to 225 degrees. With y pointing down, that goes from nearly due
        // south through west to the north-west.
        const double a = M_PI * (0.55 + rng.unit() * 0.7);  // reeds along the west shore
        const QPointF base(19.5 + std::cos(a) * 12.5, 20 + std::sin(a) * 11);
        p.setPen(QPen(QColor(60, 100, 30), 0.8));
        p.drawLine(base, base + QPointF(rng.unit() * 2 - 1, -2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 70, 30));
        p.drawEllipse(base + QPointF(0, -2.5), 0.6, 1.0);
    }
}

// ---- Stone walls and hedges: 8 and 12 pixels thick along the middle of the cell -------------

// Saves the painter, casts the region's shadow, fills it with its base colour and clips to it.
void beginBand(QPainter& p, const QPainterPath& region, QColor base, int shadow, QPointF offset) {
    // The painter is left saved, without a pen and clipped to the region. The caller draws its
    // filling in that state and must finish with restore(), or the clip stays on for whatever is
    // drawn next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, shadow));
    // The shadow is drawn before the clip is set, because it has to fall outside the region.
    p.drawPath(region.translated(offset));
    p.setBrush(base);
    p.drawPath(region);
    p.setClipPath(region);
}

// Fieldstones packed into the region (clipped), lit from the top left.
void drystone(QPainter& p, const QPainterPath& region, QRectF bounds, Rng& rng) {
    beginBand(p, region, QColor(70, 68, 64), 90, QPointF(1.5, 1.8));
    // Two courses of flat-topped stones of uneven length, dark joints between them.
    int course = 0;
    // Courses are 4 high, so a straight wall 8 thick has two, and the corner, 14 high, gets four
    // with the last cut off. Odd courses start 2.5 further left, so that the upright joints don't
    // line up.
    for (double y = bounds.top(); y < bounds.bottom(); y += 4.0, ++course)
        for (double x = bounds.left() - (course % 2) * 2.5; x < bounds.right();) {
            const double w = 3.0 + rng.range(0, 3);
            const QColor col = shade(vc::stone, rng.range(-30, 18));
            QLinearGradient g(x, y, x + w, y + 4);
            g.setColorAt(0, shade(col, 34));
            g.setColorAt(1, shade(col, -30));
            p.setBrush(g);
            // The stone is 1 smaller than its slot both ways, and the dark base colour showing
            // through forms the joints. Stones may run past either end of the bounds, where the
            // clip trims them.
            p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, 3.0), 0.8, 0.8);
            x += w;
        }
    p.setBrush(QColor(110, 140, 60, 120));  // moss
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(bounds.left() + rng.unit() * bounds.width(), bounds.top() + rng.unit() * bounds.height()), 1.2, 0.8);
    // This matches the save() in beginBand.
    p.restore();
}

void stoneWall(QImage&, QPainter& p, Rng& rng) {
    // The band runs the full width of the cell, from 0 to 20, so that a wall in the next cell
    // meets it without a gap.
    drystone(p, rectPath(QRectF(0, 6, 20, 8)), QRectF(0, 6, 20, 8), rng);
}

// The band lies between from and to in both directions. With 6 and 14, the arms are a rectangle
// from (0, 6) to (14, 14) and one from (6, 6) to (14, 20). They are united so that the shadow
// isn't darker where they overlap.
QPainterPath cornerBand(double from, double to) {
    // An L from the left edge to the middle and down to the bottom edge.
    return rectPath(QRectF(0, from, to, to - from)).united(rectPath(QRectF(from, from, to - from, 20 - from)));
}

void stoneWallCorner(QImage&, QPainter& p, Rng& rng) { drystone(p, cornerBand(6, 14), QRectF(0, 6, 20, 14), rng); }

void wallGate(QImage&, QPainter& p, Rng& rng) {
    // The gate is two cells wide, with a stub of wall at either side. The stubs end at x = 10 and
    // 30, underneath the posts drawn later, which hide their cut ends.
    drystone(p, rectPath(QRectF(0, 6, 10, 8)), QRectF(0, 6, 10, 8), rng);
    drystone(p, rectPath(QRectF(30, 6, 10, 8)), QRectF(30, 6, 10, 8), rng);
    // Two square gateposts with caps, the gate of boards between them.
    for (double x : {8.5, 26.5}) {
        const QPainterPath post = rectPath(QRectF(x, 4.5, 5, 11), 0.5);
        dropShadow(p, post, 1.6, 110);
        QLinearGradient g(x, 4.5, x + 5, 15.5);
        g.setColorAt(0, vc::stoneLight);
        g.setColorAt(1, vc::stoneDark);
        p.setBrush(g);
        p.setPen(QPen(shade(vc::stoneDark, -30), 0.8));
        p.drawPath(post);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(14.5, 11.5, 12, 2));
    // Each leaf is 6.5 wide. They run from 13.5 to 20 and from 20 to 26.5, exactly filling the
    // space between the posts.
    for (int i = 0; i < 2; ++i) woodBoard(p, QRectF(13.5 + i * 6.5, 8.5, 6.5, 3), shade(vc::woodLight, rng.range(-12, 4)), true, rng, 0.3);
    p.setPen(QPen(QColor(60, 64, 72), 0.8));
    p.drawLine(QPointF(20, 8.5), QPointF(20, 11.5));  // where the two leaves meet, a latch
}

void hedgeBody(QPainter& p, const QPainterPath& region, QRectF bounds, Rng& rng) {
    beginBand(p, region, QColor(16, 48, 14), 110, QPointF(1.8, 2.2));
    // There is one tuft of leaves for every 4 square pixels of the bounds: 80 for a straight hedge
    // of 20 by 16, and 90 for the corner. Tufts outside the region are clipped away.
    for (int i = 0; i < int(bounds.width() * bounds.height() / 4.0); ++i) {
        const QPointF q(bounds.left() + rng.unit() * bounds.width(), bounds.top() + rng.unit() * bounds.height());
        const double lit = rng.unit();
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(q + QPointF(0.6, 0.7), 1.7, 1.5);
        // Squaring pulls the random value down, 0.5 to 0.25 for instance, so dark leaves outnumber
        // bright ones.
        p.setBrush(mix(QColor(30, 84, 26), QColor(110, 166, 60), lit * lit));
        p.drawEllipse(q, 1.6, 1.4);
    }
    // The clip is dropped before the outline is drawn, as it would cut away the outer half of the
    // stroke.
    p.restore();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 34, 10), 0.8));
    p.drawPath(region);
    p.restore();
}

// The jitter only pushes outward, by up to 1.2, so the band is never thinner than y1 - y0. For 4
// to 16 it stays within 2.8 and 17.2, inside the bounds hedgeBody fills with leaves.
QPainterPath leafyBand(double y0, double y1, double len, Rng& rng) {
    // Soft, irregular edges; straight where the band leaves the cell so neighbours continue it.
    QPainterPath band;
    band.moveTo(0, y0);
    // The loose points run from x = 2 to 2 short of the end. The corners keep exactly y0 and y1,
    // so the edges of two neighbouring hedges meet at the same height.
    for (double x = 2; x < len - 1; x += 2) band.lineTo(x, y0 - rng.unit() * 1.2);
    band.lineTo(len, y0);
    band.lineTo(len, y1);
    for (double x = len - 2; x > 1; x -= 2) band.lineTo(x, y1 + rng.unit() * 1.2);
    band.lineTo(0, y1);
    band.closeSubpath();
    return band;
}

void hedge(QImage&, QPainter& p, Rng& rng) { hedgeBody(p, leafyBand(4, 16, 20, rng), QRectF(0, 2, 20, 16), rng); }

void hedgeCorner(QImage&, QPainter& p, Rng& rng) {
    QPainterPath l = leafyBand(4, 16, 16, rng);
    // The first rectangle has rounded corners, and the second squares off its lower end. Both run
    // to y = 20.5, half a pixel beyond the cell, so the hedge isn't closed by an outline where the
    // next cell continues it.
    const QPainterPath down = rectPath(QRectF(4, 4, 12, 16.5), 3).united(rectPath(QRectF(4, 12, 12, 8.5)));
    hedgeBody(p, l.united(down), QRectF(0, 2, 20, 18), rng);
}

// ---- Boats and the dock ---------------------------------------------------------------------

QPainterPath hull(QRectF r) {
    // Bow to the right, a square stern to the left.
    QPainterPath h;
    // The control points lie 5 percent outside r, but the curve itself stays inside and is widest
    // at about 81 percent of the height. A boat 9 high is thus a little over 7 across.
    h.moveTo(r.left(), r.top() + r.height() * 0.15);
    h.quadTo(r.left() + r.width() * 0.55, r.top() - r.height() * 0.05, r.right(), r.center().y());
    h.quadTo(r.left() + r.width() * 0.55, r.bottom() + r.height() * 0.05, r.left(), r.bottom() - r.height() * 0.15);
    h.closeSubpath();
    return h;
}

void rowingBoat(QPainter& p, QRectF r, int seats, bool oars, Rng& rng) {
    // The oars come first so that the hull covers their inner ends. The blades reach about 5
    // beyond r above and below, room that the caller's rectangle has to leave free.
    if (oars) {
        p.setPen(QPen(vc::woodDark, 1.2));
        const double x = r.left() + r.width() * 0.45;
        p.drawLine(QPointF(x - 3, r.top() - 3.5), QPointF(x + 1, r.top() + 2));
        p.drawLine(QPointF(x - 3, r.bottom() + 3.5), QPointF(x + 1, r.bottom() - 2));
        p.setPen(Qt::NoPen);
        p.setBrush(vc::woodLight);
        p.drawEllipse(QPointF(x - 3.5, r.top() - 4), 1.8, 0.9);
        p.drawEllipse(QPointF(x - 3.5, r.bottom() + 4), 1.8, 0.9);
    }
    const QPainterPath h = hull(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 50, 110));
    p.drawPath(h.translated(1.4, 1.6));
    fillOutlined(p, h, vc::wood, vc::woodDark, 1.0);
    // The inside: planks along the hull inside the gunwale.
    const QRectF inner = r.adjusted(1.6, 1.6, -3.5, -1.6);
    const QPainterPath in = hull(inner);
    p.save();
    // The clip gives the straight planks the shape of the hull, and also trims the last one, which
    // may run past the bottom.
    p.setClipPath(in);
    for (double y = inner.top(); y < inner.bottom(); y += 1.8) {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(vc::woodLight, rng.range(-30, -4)));
        p.drawRect(QRectF(inner.left(), y, inner.width(), 1.8));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vc::woodDark, 0.8));
    p.drawPath(in);
    for (int i = 0; i < seats; ++i) {
        // Seats are placed from the stern, at 22 and 52 percent of the length. A third would land
        // at 82 percent, in the narrowing bow.
        const double x = r.left() + r.width() * (0.22 + 0.3 * i);
        woodBoard(p, QRectF(x, r.top() + 1.2, 2.4, r.height() - 2.4), vc::woodLight, false, rng, 0.3);
    }
}

void boat(QImage&, QPainter& p, Rng& rng) { rowingBoat(p, QRectF(4.5, 5.5, 31, 9), 2, true, rng); }
void smallBoat(QImage&, QPainter& p, Rng& rng) { rowingBoat(p, QRectF(2.5, 6.5, 15, 7), 1, false, rng); }

void smallDock(QImage& img, QPainter& p, Rng& rng) {
    // The shore along the top, as on "Water Border", and a jetty of boards running out.
    layWater(img, [](double, double y) { return y - 10; }, "village/dock");
    const QRectF deck(13.5, 0, 13, 35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 50, 110));
    // Moved down by 2 and shortened by 8 at the top, the shadow begins at y = 10, where the water
    // begins, so none falls on the shore.
    p.drawRect(deck.translated(1.8, 2.0).adjusted(0, 8, 0, 0));
    // These posts are centred on the edges of the deck and drawn before it. The boards cover their
    // inner halves, so they seem to stand underneath.
    for (QPointF post : {QPointF(13.5, 33.5), QPointF(26.5, 33.5), QPointF(13.5, 21), QPointF(26.5, 21)}) {
        p.setBrush(vc::woodDark);
        p.drawEllipse(post, 1.9, 1.9);
    }
    // The deck is 35 long, which makes exactly 14 boards of 2.5 with none left over.
    for (double y = deck.top(); y < deck.bottom(); y += 2.5)
        woodBoard(p, QRectF(deck.left(), y, deck.width(), 2.5), shade(vc::woodLight, rng.range(-26, 6)), true, rng, 0);
    p.setPen(QPen(vc::woodDark, 0.9));
    p.drawLine(QPointF(deck.left(), 0), QPointF(deck.left(), deck.bottom()));
    p.drawLine(QPointF(deck.right(), 0), QPointF(deck.right(), deck.bottom()));
    // The end posts are drawn a second time, above the boards, so that their tops stand out of the
    // deck.
    for (QPointF post : {QPointF(13.5, 34), QPointF(26.5, 34)}) {
        p.setPen(QPen(vc::woodDark, 0.8));
        p.setBrush(vc::wood);
        p.drawEllipse(post, 1.8, 1.8);
    }
    // A mooring rope coiled on the deck.
    p.setPen(QPen(QColor(214, 196, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(22.5, 29), 1.8, 1.8);
    p.drawEllipse(QPointF(22.5, 29), 0.8, 0.8);
}

// ---- Wheat ----------------------------------------------------------------------------------

QImage wheatField() {
    // This tile of one cell is what layWheat repeats, so its left and right edges, and its top and
    // bottom, must fit together.
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(vc::wheatDark);
    QPainter p;
    beginSmooth(p, img);
    Rng rng("village/wheat");
    // Ears leaning a little with the wind, drawn nine times over so the field repeats.
    for (int i = 0; i < 110; ++i) {
        const QPointF c(rng.unit() * 20, rng.unit() * 20);
        const QColor col = mix(shade(vc::wheat, -36), QColor(246, 220, 130), rng.unit());
        // Position, colour and lean are drawn once per ear, outside the copying loops, because all
        // nine copies must be identical for the edges to match.
        const double dx = 0.6 + rng.unit() * 0.8, dy = -1.6 - rng.unit() * 0.8;
        for (int oy = -20; oy <= 20; oy += 20)
            for (int ox = -20; ox <= 20; ox += 20) {
                p.setPen(QPen(col, 1.1, Qt::SolidLine, Qt::RoundCap));
                // An ear from x = 19.5 to 20.5 leaves the tile on the right, and its copy at ox =
                // -20 runs from -0.5 to 0.5, filling in the missing half on the left.
                p.drawLine(c + QPointF(ox, oy), c + QPointF(ox + dx, oy + dy));
            }
    }
    // The painter has to let go of the image before it is returned.
    p.end();
    return img;
}

void layWheat(QImage& img, const Shape& shape, const QString& seed) {
    // The tile is painted on the first call and only read after that.
    static const QImage field = wheatField();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The shape is measured at the pixel's centre and is positive inside the field. The
            // wobble roughens the edge.
            const double d = shape(x + 0.5, y + 0.5) + edgeWobble(img, x, y, 1.0, seed);
            // The value sorts pixels into four bands: untouched to -1.2, shadow to 0, a darker rim
            // below 1, then plain wheat. For wheatBorder without wobble, row 8 gives -1.5 and
            // stays, row 9 gives -0.5 and is shadow, row 10 gives 0.5 and is rim, and row 11 is
            // full wheat.
            if (d <= -1.2) continue;
            // The shadow is computed from the grass colour, not from what the image holds, so it
            // replaces whatever was painted there before.
            if (d <= 0) img.setPixel(x, y, shade(QColor(grassAt(x, y)), -20).rgb());  // the field's shadow
            else img.setPixel(x, y, (d < 1 ? shade(QColor(field.pixel(x % 20, y % 20)), -18) : QColor(field.pixel(x % 20, y % 20))).rgb());
        }
}

// A constant 100 is far above the rim's limit of 1, so the whole cell is plain wheat without edge
// or shadow and joins its neighbours.
void wheat(QImage& img, QPainter&, Rng&) { layWheat(img, [](double, double) { return 100.0; }, "village/wheat"); }
void wheatBorder(QImage& img, QPainter&, Rng&) { layWheat(img, [](double, double y) { return y - 10; }, "village/wheatborder"); }
void wheatCorner(QImage& img, QPainter&, Rng&) {
    layWheat(img, [](double x, double y) { return roundedCorner(x, y, 10, 10, 5); }, "village/wheatcorner");
}

// ---- Shrubs and campfires -------------------------------------------------------------------

void shrub1(QImage&, QPainter& p, Rng& rng) { shrub(p, QPointF(9.5, 9.5), 7, rng); }

void shrub2(QImage&, QPainter& p, Rng& rng) {
    shrub(p, QPointF(7, 8), 5, rng, shade(vc::leaf, -10));
    shrub(p, QPointF(13, 13), 4.5, rng);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {  // berries
        p.setBrush(QColor(200, 30, 40));
        p.drawEllipse(QPointF(4 + rng.unit() * 12, 5 + rng.unit() * 10), 0.7, 0.7);
    }
}

void fireRing(QPainter& p, QPointF c, Rng& rng, bool burning) {
    // The flag only changes the colours of the logs. Layout and random draws follow the same steps
    // either way, and the flames are added by burningCampfire.
    QPainterPath pit;
    pit.addEllipse(c, 5.6, 5.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(54, 48, 44));
    p.drawPath(pit);
    p.setBrush(QColor(110, 104, 98));
    for (int i = 0; i < 6; ++i) p.drawEllipse(c + QPointF(rng.unit() * 6 - 3, rng.unit() * 6 - 3), 1.2, 1.0);  // ash
    for (int i = 0; i < 3; ++i) {  // charred logs laid across
        // Each log passes through the centre, so steps of 60 degrees give six evenly spread ends.
        // With its round cap a log reaches 5.1, staying inside the pit of 5.6.
        const double a = i * M_PI / 3 + 0.3;
        const QPointF d(std::cos(a) * 4.2, std::sin(a) * 4.2);
        p.setPen(QPen(burning ? QColor(70, 36, 16) : QColor(36, 28, 24), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c - d, c + d);
        // A thinner, slightly shorter line on top gives each log a glowing core, or a grey one
        // when the fire is out.
        p.setPen(QPen(burning ? QColor(240, 120, 16) : QColor(80, 70, 64), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c - d * 0.9, c + d * 0.9);
    }
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9;
        stoneChunk(p, c + QPointF(std::cos(a), std::sin(a)) * 7.0, 1.8, shade(vc::stone, rng.range(-24, 10)), rng);
    }
}

void campfire(QImage&, QPainter& p, Rng& rng) { fireRing(p, QPointF(9.5, 9.5), rng, false); }

void burningCampfire(QImage&, QPainter& p, Rng& rng) {
    const QPointF c(9.5, 9.5);
    // The glow lies beneath the ring and lights the ground around it. It fades to zero opacity at
    // the disc's own radius, so no edge shows.
    QRadialGradient glow(c, 10);
    glow.setColorAt(0, QColor(255, 190, 80, 150));
    glow.setColorAt(1, QColor(255, 150, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 10, 10);
    fireRing(p, c, rng, true);
    // Tongues of flame, hottest in the middle.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + rng.unit() * 0.5;
        // Flame centres lie 2.2 to 3.2 from the middle and reach at most 2 further, so the fire
        // stays inside the pit.
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * (2.2 + rng.unit());
        p.setBrush(QColor(230, 80, 10, 220));
        p.drawEllipse(q, 2.0, 1.6);
    }
    // The discs get smaller and brighter, and each covers the middle of the one before: red
    // tongues outside, then orange, then pale yellow.
    p.setBrush(QColor(250, 160, 30));
    p.drawEllipse(c, 2.6, 2.6);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(c + QPointF(-0.3, -0.3), 1.3, 1.3);
    p.setBrush(QColor(255, 200, 90));
    for (int i = 0; i < 3; ++i) p.drawEllipse(c + QPointF(rng.unit() * 8 - 4, rng.unit() * 8 - 4), 0.4, 0.4);  // sparks
}

// Each entry ties a picture's name to the function that paints it, and this is the only place
// where the two are linked. The numbers 0 to 28 occur once each but not in order, so a position in
// the array says nothing about the number.
const VillageArt kVarious[] = {
    {"pvvarious(0)", barrels},       {"pvvarious(1)", crates},         {"pvvarious(2)", rock1},
    {"pvvarious(3)", rock2},         {"pvvarious(13)", purpleFlowers}, {"pvvarious(14)", redFlowers},
    {"pvvarious(5)", sheepFlock},    {"pvvarious(8)", rockGrave},      {"pvvarious(4)", grave},
    {"pvvarious(6)", tree1},         {"pvvarious(7)", well},           {"pvvarious(11)", pond},
    {"pvvarious(10)", tree2},        {"pvvarious(19)", stoneWall},     {"pvvarious(20)", stoneWallCorner},
    {"pvvarious(24)", smallDock},    {"pvvarious(12)", forest},        {"pvvarious(21)", wallGate},
    {"pvvarious(9)", hedge},         {"pvvarious(18)", hedgeCorner},   {"pvvarious(23)", boat},
    {"pvvarious(17)", shrub1},       {"pvvarious(28)", shrub2},        {"pvvarious(25)", wheat},
    {"pvvarious(26)", wheatBorder},  {"pvvarious(27)", wheatCorner},   {"pvvarious(22)", smallBoat},
    {"pvvarious(15)", campfire},     {"pvvarious(16)", burningCampfire},
};

}  // namespace

// The span points straight at the static table, so it stays valid while the program runs and
// nothing is copied.
std::span<const VillageArt> villageVarious() { return kVarious; }

}  // namespace art
