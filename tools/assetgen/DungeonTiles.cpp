// "Grave Dungeon", page "Tiles": floors, torch, traps, water, bars, pillar, pit, stairs,
// portal and rubble.
#include "Dungeon.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// Leaves the picture as it was handed over, for entries that add nothing to the floor.
void floorOnly(QImage&, QPainter&, Rng&) {}

void torch(QImage&, QPainter& p, Rng&) {
    // A torch in an iron bracket, seen from above, throwing warm light on the floor.
    warmGlow(p, QPointF(9.5, 9.5), 8.6, 170);
    p.setPen(QPen(dg::iron, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 10.5), 3.2, 3.2);
    p.setPen(QPen(dg::woodDark, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 17), QPointF(9.5, 11));
    p.setPen(QPen(dg::wood, 1.2, Qt::SolidLine, Qt::RoundCap));
    // A thinner, lighter stroke 0.3 to the left of the dark one gives the handle a lit side.
    p.drawLine(QPointF(9.2, 16.5), QPointF(9.2, 11.5));
    QRadialGradient f(QPointF(9.5, 8), 4.5);
    f.setColorAt(0, QColor(255, 250, 210));
    f.setColorAt(0.45, dg::flame);
    // The flame's tip is 6 from the gradient's centre, beyond its radius of 4.5. Qt carries the
    // last colour on past the radius, so the tip keeps this faint alpha of 40.
    f.setColorAt(1, QColor(220, 70, 10, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(f);
    QPainterPath flame;
    flame.moveTo(9.5, 2);
    // The outline mirrors itself about x 9.5 and ends where it began. Drawn last, it covers the
    // top of the handle.
    flame.cubicTo(12.5, 5, 13.5, 9, 12, 11);
    flame.cubicTo(11, 12.5, 8, 12.5, 7, 11);
    flame.cubicTo(5.5, 9, 6.5, 5, 9.5, 2);
    p.drawPath(flame);
}

void pressurePlate(QImage&, QPainter& p, Rng&) {
    // A worn stone plate a finger's width proud of the floor, a dark crack round it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 19, 14));
    // The dark square is 1 unit larger on all sides than the plate drawn over it, and what remains
    // visible is the crack.
    p.drawRect(QRectF(3, 3, 13, 13));
    p.setBrush(QColor(105, 99, 92));
    p.drawRect(QRectF(4, 4, 11, 11));
    p.setBrush(QColor(122, 116, 108));
    // Light strips at the top and left with dark ones at the bottom and right make the plate look
    // raised and lit from the upper left. The dark pair is drawn later and so takes the two
    // corners where light and dark meet.
    p.drawRect(QRectF(4, 4, 11, 1.2));
    p.drawRect(QRectF(4, 4, 1.2, 11));
    p.setBrush(QColor(68, 63, 58));
    p.drawRect(QRectF(4, 13.8, 11, 1.2));
    p.drawRect(QRectF(13.8, 4, 1.2, 11));
    p.setBrush(QColor(92, 86, 80));
    p.drawRect(QRectF(7, 7, 5, 5));
}

void spikePit(QImage&, QPainter& p, Rng& rng) {
    const QPainterPath hole = blobPath(QPointF(9.5, 9.5), 7.6, 0.12, rng, 8);
    p.setPen(QPen(QColor(20, 14, 10), 1.2));
    p.setBrush(QColor(8, 6, 4));
    p.drawPath(hole);
    p.save();
    // The corner spikes come close to the ragged edge, so the clip keeps them, and the bone,
    // inside the hole.
    p.setClipPath(hole);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A 3 x 3 grid at 5.3, 9.5 and 13.7, centred on the hole, with a shift of up to 0.6 so
            // that the rows do not look ruled.
            const QPointF c(5.3 + i * 4.2 + rng.unit() * 0.6, 5.3 + j * 4.2 + rng.unit() * 0.6);
            // The highlight is set off to the upper left, and the gradient's radius of 2.2 exceeds
            // the spike's 1.5, so the near side stays brighter than the far rim.
            QRadialGradient g(c + QPointF(-0.5, -0.5), 2.2);
            g.setColorAt(0, QColor(220, 222, 226));
            g.setColorAt(0.5, QColor(100, 104, 112));
            g.setColorAt(1, QColor(30, 30, 34));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 1.5, 1.5);
        }
    // Something did not make it.
    bone(p, QPointF(4, 14), QPointF(10, 12), 1.1);
    p.restore();
}

void trapdoor(QImage&, QPainter& p, Rng& rng) {
    const QRectF door(2.5, 2.5, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 8, 6));
    // One unit larger than the door on all sides, so a dark gap is left around it.
    p.drawRect(door.adjusted(-1, -1, 1, 1));
    for (int i = 0; i < 4; ++i)
        woodBoard(p, QRectF(door.left() + i * 3.5, door.top(), 3.5, 14), shade(dg::wood, rng.range(-14, 8)), false, rng, 0);
    p.setBrush(dg::iron);
    p.drawRect(QRectF(2.5, 4.5, 14, 2));
    p.drawRect(QRectF(2.5, 12.5, 14, 2));
    p.setBrush(dg::ironLight);
    // The rivets lie on the centre lines of the two bands, y 5.5 and 13.5.
    for (double x : {3.5, 15.0})
        for (double y : {5.5, 13.5}) p.drawEllipse(QPointF(x, y), 0.6, 0.6);
    p.setPen(QPen(dg::ironLight, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 9.5), 1.8, 1.8);
}

void ironGrate(QImage&, QPainter& p, Rng&) {
    const QRectF hole(2, 2, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 12));
    p.drawRect(hole.adjusted(-1, -1, 1, 1));
    QRadialGradient deep(QPointF(9.5, 9.5), 9);
    deep.setColorAt(0, QColor(0, 0, 0));
    // The corners lie about 10.6 from the centre, past the radius of 9, and simply keep this outer
    // tint.
    deep.setColorAt(1, QColor(26, 34, 14));
    p.setBrush(deep);
    p.drawRect(hole);
    // Bars start at 3, 7, 11 and 15, the last ending at 16.6 within the hole's 17. Both directions
    // are drawn in one pass, so later cross bars cut the highlights of earlier uprights: the one
    // at x 3 is broken at y 7, 11 and 15.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dg::iron);
        p.drawRect(QRectF(3 + i * 4, 2, 1.6, 15));
        p.drawRect(QRectF(2, 3 + i * 4, 15, 1.6));
        p.setBrush(dg::ironLight);
        p.drawRect(QRectF(3 + i * 4, 2, 0.6, 15));
    }
    p.setBrush(QColor(110, 60, 24, 150));  // rust
    p.drawEllipse(QPointF(11.5, 7), 1.4, 1.1);
    p.drawEllipse(QPointF(4, 15), 1.2, 1.0);
}

void curtain(QImage&, QPainter& p, Rng& rng) {
    // A ragged hanging of old sackcloth across the cell; folds every 5 pixels so a row runs on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRect(QRectF(0, 12, 20, 3));
    for (int f = 0; f < 4; ++f) {
        // Both sides of a fold end in the same dark colour, so folds join without a step, also
        // where one tile meets the next.
        QLinearGradient g(f * 5, 0, f * 5 + 5, 0);
        g.setColorAt(0, QColor(46, 20, 16));
        g.setColorAt(0.45, QColor(112, 52, 38));
        g.setColorAt(1, QColor(46, 20, 16));
        p.setBrush(g);
        // One random drop per fold: the hem lies between 12.5 and 14.5, and the points below are
        // set relative to it, which makes the folds hang unevenly.
        const double hem = 12.5 + rng.unit() * 2;
        QPainterPath fold;
        fold.moveTo(f * 5, 6);
        fold.lineTo(f * 5 + 5, 6);
        fold.lineTo(f * 5 + 5, hem - 1);
        fold.lineTo(f * 5 + 3.5, hem + 0.5);
        fold.lineTo(f * 5 + 2, hem - 1.2);
        fold.lineTo(f * 5, hem);
        fold.closeSubpath();
        p.drawPath(fold);
    }
    p.setBrush(dg::woodDark);
    // The rod comes after the folds because it has to hide their straight tops at y 6. It spans
    // the full 20 so that neighbouring curtains share one rod.
    p.drawRect(QRectF(0, 5, 20, 1.6));
    p.setBrush(dg::woodLight);
    p.drawRect(QRectF(0, 5, 20, 0.6));
}

void murk(QPainter& p, const QPainterPath& pool, QRectF r) {
    // The colours run along the diagonal of r, not of the pool, so a caller can pass a larger
    // rectangle to shift the shading, as bassin does. The pen is left off on return, and
    // smallFountain relies on that for its slime.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, dg::waterLight);
    g.setColorAt(0.4, dg::water);
    g.setColorAt(1, QColor(22, 40, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(pool);
}

void smallFountain(QImage&, QPainter& p, Rng& rng) {
    const QPointF c(9.5, 9.5);
    QPainterPath rim;
    rim.addEllipse(c, 8.5, 8.5);
    dropShadow(p, rim, 1.2);
    fillOutlined(p, rim, dg::rock, QColor(34, 30, 26));
    for (int i = 0; i < 8; ++i) {  // rough blocks of the rim
        // Joints lie 45 degrees apart, turned by 0.3 radians so that none falls on an axis. They
        // run from 6.4 to 8.4, between the pool's 6.2 and the rim's 8.5; the first goes from about
        // (15.6, 11.4) to (17.5, 12.0).
        const double a = i * M_PI / 4 + 0.3;
        p.setPen(QPen(QColor(40, 36, 32), 0.7));
        p.drawLine(QPointF(c.x() + 6.4 * std::cos(a), c.y() + 6.4 * std::sin(a)), QPointF(c.x() + 8.4 * std::cos(a), c.y() + 8.4 * std::sin(a)));
    }
    QPainterPath pool;
    pool.addEllipse(c, 6.2, 6.2);
    murk(p, pool, QRectF(3, 3, 13, 13));
    p.setBrush(QColor(120, 180, 40, 150));
    p.drawPath(blobPath(QPointF(12, 12.5), 2.0, 0.4, rng, 6));
    // The ripple is a bare ring, so the slime's brush has to be cleared first, or the ring would
    // fill the pool.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 204, 210, 150), 0.7));
    p.drawEllipse(c, 4.0, 4.0);
    p.setPen(QPen(QColor(34, 30, 26), 0.8));
    p.setBrush(dg::rockLight);
    p.drawEllipse(c, 1.9, 1.9);
}

void bassin(QImage&, QPainter& p, Rng& rng) {
    const QRectF outer(1.5, 1.5, 36, 16);
    const QPainterPath rim = rectPath(outer, 1.5);
    dropShadow(p, rim, 1.2);
    fillOutlined(p, rim, dg::rock, QColor(34, 30, 26));
    p.setPen(QPen(QColor(40, 36, 32), 0.7));
    for (double x : {9.5, 19.5, 29.5}) {
        // The joints are as long as the rim is wide, 2.5, and end at the pool's edges, y 4 and 15.
        // The lower ones are moved 2 to the right so the blocks do not line up across the basin.
        p.drawLine(QPointF(x, 1.5), QPointF(x, 4));
        p.drawLine(QPointF(x + 2, 15), QPointF(x + 2, 17.5));
    }
    const QPainterPath pool = rectPath(outer.adjusted(2.5, 2.5, -2.5, -2.5), 1);
    murk(p, pool, outer);
    p.save();
    // The larger slime patch can reach y 15.2, past the pool's edge at 15, so it is clipped to
    // keep the stone rim clear.
    p.setClipPath(pool);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 170, 36, 140));
    p.drawPath(blobPath(QPointF(30, 12), 3.2, 0.4, rng, 7));
    p.drawPath(blobPath(QPointF(7, 6), 1.8, 0.4, rng, 6));
    p.restore();
    p.setPen(QPen(QColor(190, 204, 210, 140), 0.7));
    p.drawLine(QPointF(10, 8), QPointF(17, 8));
    p.drawLine(QPointF(18, 11.5), QPointF(26, 11.5));
}

void jailbars(QImage&, QPainter& p, Rng&) {
    // A row of bars along the middle of the cell, every 4 pixels, so a line of them runs on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow goes first; the rail then covers its upper half unit and leaves the rest showing
    // below.
    p.drawRect(QRectF(0, 10.5, 20, 3));
    p.setBrush(QColor(30, 32, 38));
    p.drawRect(QRectF(0, 8.5, 20, 2.5));
    for (int i = 0; i < 5; ++i) {
        // Centres at 2, 6, 10, 14 and 18 leave 2 at either end of the 20-wide cell, so the spacing
        // across a joint is again 4.
        const QPointF c(2 + i * 4, 9.5);
        QRadialGradient g(c + QPointF(-0.5, -0.6), 2.2);
        g.setColorAt(0, QColor(150, 156, 168));
        g.setColorAt(1, QColor(30, 32, 38));
        p.setBrush(g);
        p.drawEllipse(c, 1.8, 1.8);
    }
}

void pillar(QImage&, QPainter& p, Rng& rng) {
    const QPointF c(9.5, 9.5);
    const QPainterPath base = blobPath(c, 9.0, 0.08, rng, 8);
    dropShadow(p, base, 1.2);
    fillOutlined(p, base, shade(dg::rock, -12), QColor(30, 26, 22));
    QPainterPath col;
    col.addEllipse(c, 6.2, 6.2);
    // This second shadow falls on the base, which lifts the shaft off it; the base must therefore
    // be finished first.
    dropShadow(p, col, 1.0, 110);
    // The bright spot is moved to the upper left. The far side of the shaft is then about 9.6
    // away, past the radius of 9, and gets the full dark colour.
    QRadialGradient g(c + QPointF(-2.4, -2.4), 9);
    g.setColorAt(0, dg::rockLight);
    g.setColorAt(0.6, dg::rock);
    g.setColorAt(1, QColor(44, 40, 36));
    p.setPen(QPen(QColor(30, 26, 22), 0.9));
    p.setBrush(g);
    p.drawPath(col);
    p.setPen(QPen(QColor(40, 36, 32), 0.7));
    p.drawLine(QPointF(11, 5), QPointF(12.5, 8));
    p.drawLine(QPointF(12.5, 8), QPointF(12, 10.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 140, 30, 160));  // moss on the shaded side
    p.drawEllipse(QPointF(12.5, 13), 1.8, 1.2);
}

void pit(QImage&, QPainter& p, Rng& rng) {
    // A ragged hole into darkness: crumbling edge, earth walls falling away.
    const QPointF c(19.5, 19.5);
    const QPainterPath edge = blobPath(c, 17.0, 0.12, rng, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 16));
    p.drawPath(edge);
    // Four patches of radius 15, 11.8, 8.6 and 5.4 are laid inside one another, with 0.3, 0.53,
    // 0.76 and 0.99 of black. Their centres drift down and right, so the wall looks wider on the
    // upper left. The order matters, as a larger patch drawn later would hide the smaller ones.
    for (int i = 0; i < 4; ++i) {
        QRadialGradient g(c + QPointF(1, 1), 16 - i * 3);
        p.setBrush(mix(QColor(44, 34, 24), QColor(0, 0, 0), 0.3 + i * 0.23));
        p.drawPath(blobPath(c + QPointF(i * 0.6, i * 0.7), 15.0 - i * 3.2, 0.14, rng, 9));
    }
    for (int i = 0; i < 9; ++i) {
        // Nine loose stones at random angles, 16.5 from the centre and so close to the edge's mean
        // radius of 17. They are drawn last to break up the outline, and may overlap.
        const double a = rng.unit() * 2 * M_PI;
        stoneChunk(p, QPointF(c.x() + 16.5 * std::cos(a), c.y() + 16.5 * std::sin(a)), 1.2 + rng.unit() * 1.3,
                   shade(dg::rock, rng.range(-20, 10)), rng);
    }
}

// Treads across the rectangle, stepping along +x or +y, from lit to dark (going down) or the
// other way.
void treads(QPainter& p, QRectF r, int n, bool alongX, bool darkening) {
    const double step = (alongX ? r.width() : r.height()) / n;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 on the first tread to exactly 1 on the last, so n must be at least 2. The
        // conversion to double keeps the division from being cut down to 0.
        const double t = double(i) / (n - 1);
        const QColor c = mix(QColor(142, 136, 128), QColor(16, 12, 10), darkening ? t : 1 - t);
        const QRectF s = alongX ? QRectF(r.left() + i * step, r.top(), step, r.height()) : QRectF(r.left(), r.top() + i * step, r.width(), step);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(s);
        p.setBrush(shade(c, 30));
        // A light strip on the near edge and a dark one on the far edge, 1 unit each, set the
        // treads apart. That needs a step of more than 2; 39 over 8 treads gives 4.875.
        p.drawRect(alongX ? QRectF(s.left(), s.top(), 1, s.height()) : QRectF(s.left(), s.top(), s.width(), 1));
        p.setBrush(shade(c, -50));
        p.drawRect(alongX ? QRectF(s.right() - 1, s.top(), 1, s.height()) : QRectF(s.left(), s.bottom() - 1, s.width(), 1));
        p.setBrush(QColor(0, 0, 0, 60));  // chipped nosings
        // The remainder scatters the chips without a random generator: along x the offsets are 3,
        // 10, 7, 4, 11, 8, 5 and 12, all within the 14-high flight of straightStairs.
        p.drawEllipse(alongX ? QPointF(s.left() + 1, r.top() + 3 + (i * 7) % 10) : QPointF(r.left() + 3 + (i * 7) % 20, s.top() + 1), 1.0, 0.7);
    }
}

void earthBanks(QPainter& p, QRectF a, QRectF b) {
    p.setPen(Qt::NoPen);
    for (QRectF r : {a, b}) {
        p.setBrush(QColor(50, 40, 30));
        p.drawRect(r);
        p.setBrush(QColor(24, 18, 12));
        // The groove follows the longer side of a bank and is centred on it, hence the offset of
        // half its 0.8 thickness. For the bank at y 0.5 to 2.5 it runs from 1.1 to 1.9. The pen is
        // left off for the caller.
        p.drawRect(r.width() > r.height() ? QRectF(r.left(), r.center().y() - 0.4, r.width(), 0.8)
                                          : QRectF(r.center().x() - 0.4, r.top(), 0.8, r.height()));
    }
}

void straightStairs(QImage&, QPainter& p, Rng&) {
    // The treads fill y 2.5 to 16.5 and the banks close the sides exactly, from 0.5 and up to
    // 18.5. The flight darkens toward the right.
    treads(p, QRectF(0, 2.5, 39, 14), 8, true, true);
    earthBanks(p, QRectF(0, 0.5, 39, 2), QRectF(0, 16.5, 39, 2));
}

void stairwell(QPainter& p, bool down) {
    // Going down, the treads begin at the top edge and darken toward the bottom; going up, they
    // begin 1 lower and are darkest at the top.
    treads(p, QRectF(4, down ? 0 : 1, 31, 38), 8, false, down);
    earthBanks(p, QRectF(1, 0, 3, 39), QRectF(35, 0, 3, 39));
    QPainterPath arrow;
    // The base and the tip swap ends: 30 to 35 points down the picture, 9 to 4 points up it.
    const double y = down ? 30 : 9, tip = down ? 35 : 4;
    arrow.moveTo(15, y);
    arrow.lineTo(24, y);
    arrow.lineTo(19.5, tip);
    arrow.closeSubpath();
    p.setBrush(down ? QColor(190, 180, 160, 160) : QColor(20, 16, 12, 170));
    p.drawPath(arrow);
}

void stairsDown(QImage&, QPainter& p, Rng&) { stairwell(p, true); }
void stairsUp(QImage&, QPainter& p, Rng&) { stairwell(p, false); }

void portal(QImage&, QPainter& p, Rng& rng) {
    // Two skull-topped posts and a sickly green rift between them.
    glow(p, QPointF(19.5, 9.5), 18, 9, QColor(160, 250, 90, 150), QColor(40, 120, 10));
    p.setPen(Qt::NoPen);
    // The veil is brightest at y 9.5, level with the centres of the posts, and fades to dark green
    // above and below.
    QLinearGradient veil(0, 5, 0, 14);
    veil.setColorAt(0, QColor(30, 90, 10));
    veil.setColorAt(0.5, QColor(220, 255, 160));
    veil.setColorAt(1, QColor(30, 90, 10));
    p.setBrush(veil);
    QPainterPath wave;
    wave.moveTo(7, 7);
    // The upper edge is drawn to the right and the lower one back to the left, with similar bends,
    // so the band keeps some thickness along its length.
    wave.cubicTo(14, 3.5, 24, 11, 32, 6.5);
    wave.lineTo(32, 12.5);
    wave.cubicTo(24, 15.5, 14, 8.5, 7, 12.5);
    wave.closeSubpath();
    p.drawPath(wave);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(230, 255, 190, 200));
        p.drawEllipse(QPointF(10 + rng.unit() * 20, 6 + rng.unit() * 7), 0.5, 0.5);
    }
    // The posts come after the veil because they stand over its square ends at x 7 and 32.
    for (double x : {4.5, 34.5}) {
        const QPainterPath post = blobPath(QPointF(x, 9.5), 4.4, 0.12, rng, 6);
        dropShadow(p, post, 1.0);
        fillOutlined(p, post, dg::rock, QColor(30, 26, 22));
        skull(p, QPointF(x, 9.2), 2.6, 0);
    }
}

void rubble(QImage&, QPainter& p, Rng& rng) {
    const QRectF area(2, 2, 35, 35);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(60, 50, 40, 150));
        p.drawEllipse(QPointF(area.left() + rng.unit() * area.width(), area.top() + rng.unit() * area.height()), 0.8, 0.8);
    }
    const int count = 17;
    for (int i = 0; i < count; ++i) {
        // Stones shrink evenly from 6.5 to 1.7, the ninth being 4.1, so the small ones land on top
        // of the large ones. count must stay above 1 for the division.
        const double r = 6.5 - 4.8 * i / (count - 1);
        // The distance is limited by the stone's own radius: the largest stays within 10.5 of the
        // centre and the smallest within 15.3, which keeps the heap to about 17 from the middle.
        const double a = rng.unit() * 2 * M_PI, d = rng.unit() * (17 - r);
        const QPointF c(19.5 + d * std::cos(a), 19.5 + d * std::sin(a));
        stoneChunk(p, c, r, shade(QColor(104, 98, 90), rng.range(-22, 18)), rng);
    }
    bone(p, QPointF(27, 30), QPointF(33, 27), 1.2);
}

// Two names share floorOnly. A function can serve several entries, as the table ties a name to a
// drawing and nothing more.
const TileArt kArt[] = {
    {"pgfloor", floorOnly},
    {"pgtorch", torch},
    {"pgpressureplate", pressurePlate},
    {"pgspikepit", spikePit},
    {"pgtrapdoor", trapdoor},
    {"pgirongrate", ironGrate},
    {"pg4040", floorOnly},
    {"pgcurtain", curtain},
    {"pgsmallfountain", smallFountain},
    {"pgbassin", bassin},
    {"pgjailbars", jailbars},
    {"pgpillar", pillar},
    {"pgpit", pit},
    {"pgstraightstairs", straightStairs},
    {"pgportal", portal},
    {"pgstairsdown", stairsDown},
    {"pgstairsup", stairsUp},
    {"pgrubble", rubble},
};

}  // namespace

// The span refers to the table without copying it, which is sound because kArt lasts as long as
// the program.
std::span<const TileArt> dungeonFloorTiles() { return kArt; }

}  // namespace art
