// "Abandoned Cathedral", page "Tiles": floors, traps, water, pillars, rubble, stairs, portal.
#include "Cathedral.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// Nothing to add, since the floor is laid before a drawing function is called. The entry is still
// needed, because a tile without one stops the generator. Both users get different stones: the
// floor is seeded from the control name, and "pbfloor" is laid unworn.
void floorOnly(QImage&, QPainter&, Rng&) {}

void marking(QImage&, QPainter& p, Rng&) {
    // A chalk survey mark: a ring with a cross.
    QColor chalk(236, 232, 214, 210);
    // The chalk is slightly transparent, so the stone shows through. The arms of the cross reach 7
    // pixels from the centre, 1.5 past the ring.
    p.setPen(QPen(chalk, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 9.5), 5.5, 5.5);
    p.drawLine(QPointF(9.5, 2.5), QPointF(9.5, 16.5));
    p.drawLine(QPointF(2.5, 9.5), QPointF(16.5, 9.5));
}

void pressurePlate(QImage&, QPainter& p, Rng&) {
    const QRectF plate(4, 4, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 38, 36));
    // The dark square is one pixel larger all round, which leaves a gap around the plate.
    p.drawRect(plate.adjusted(-1, -1, 1, 1));
    p.setBrush(QColor(178, 174, 164));
    p.drawRect(plate);
    // Light strips at the top and left, dark ones at the bottom and right, make the plate look
    // raised. The dark strips come later and so take the two corners where light and dark meet.
    p.setBrush(QColor(200, 196, 186));
    p.drawRect(QRectF(4, 4, 11, 1.5));
    p.drawRect(QRectF(4, 4, 1.5, 11));
    p.setBrush(QColor(128, 124, 118));
    p.drawRect(QRectF(4, 13.5, 11, 1.5));
    p.drawRect(QRectF(13.5, 4, 1.5, 11));
}

void spikePit(QImage&, QPainter& p, Rng&) {
    const QRectF pit(2, 2, 15, 15);
    p.setPen(QPen(QColor(60, 58, 56), 1));
    p.setBrush(QColor(16, 14, 14));
    p.drawRect(pit);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Spikes at 5.5, 9.7 and 13.9 both ways. With a radius of 1.5 they span 4.0 to 15.4,
            // inside the pit's 2 to 17.
            const QPointF c(5.5 + i * 4.2, 5.5 + j * 4.2);
            // The bright point is offset up and left of the spike, which makes the small disc read
            // as a cone.
            QRadialGradient g(c + QPointF(-0.6, -0.6), 2.2);
            g.setColorAt(0, QColor(230, 232, 236));
            g.setColorAt(1, QColor(70, 74, 82));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 1.5, 1.5);
        }
}

void trapdoor(QImage&, QPainter& p, Rng& rng) {
    // A wooden hatch sunk into the floor: dark gap, boards, two iron straps and a ring.
    const QRectF door(2.5, 2.5, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 24, 22));
    p.drawRect(door.adjusted(-1, -1, 1, 1));
    // Four boards of 3.5 cover the 14-pixel door exactly, from 2.5 to 16.5, each with its own
    // tone.
    for (int i = 0; i < 4; ++i) woodBoard(p, QRectF(door.left() + i * 3.5, door.top(), 3.5, 14), shade(cc::wood, rng.range(-4, 14)), false, rng, 0);
    p.setBrush(cc::iron);
    // The straps run from the left edge and stop at 12.5, 4 pixels short of the right edge. The
    // ring sits at that free end, in the space between them.
    p.drawRect(QRectF(2.5, 4.5, 10, 2));
    p.drawRect(QRectF(2.5, 12.5, 10, 2));
    p.setBrush(cc::ironLight);
    p.drawRect(QRectF(2.5, 4.5, 10, 0.7));
    p.drawRect(QRectF(2.5, 12.5, 10, 0.7));
    p.setPen(QPen(cc::ironLight, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13.5, 9.5), 1.8, 1.8);
}

void ironGrate(QImage&, QPainter& p, Rng&) {
    const QRectF hole(2, 2, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 14));
    p.drawRect(hole);
    p.setBrush(cc::iron);
    // Bars 1.5 wide at a pitch of 3.5 leave square openings of 2 pixels where the dark hole shows.
    for (int i = 0; i < 5; ++i) {
        p.drawRect(QRectF(2 + i * 3.5, 2, 1.5, 15));
        p.drawRect(QRectF(2, 2 + i * 3.5, 15, 1.5));
    }
    p.setBrush(cc::ironLight);
    // The highlight goes on the upright bars alone and after both directions are drawn, so these
    // seem to lie on top of the cross bars.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(2 + i * 3.5, 2, 0.6, 15));
}

void curtain(QImage&, QPainter& p, Rng&) {
    // Heavy drapes hanging across the cell; the folds repeat every 5 pixels so neighbours join.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow lies from y 12 to 15. The folds cover its upper part, and it shows below the hem.
    p.drawRect(QRectF(0, 12, 20, 3));
    for (int f = 0; f < 4; ++f) {
        // Each fold begins and ends in the same dark velvet, so neighbouring folds, and curtains
        // in neighbouring cells, meet without a jump in colour.
        QLinearGradient g(f * 5, 0, f * 5 + 5, 0);
        g.setColorAt(0, cc::velvetDark);
        g.setColorAt(0.45, cc::velvetLight);
        g.setColorAt(1, cc::velvetDark);
        p.setBrush(g);
        QPainterPath fold;
        fold.moveTo(f * 5, 6);
        fold.lineTo(f * 5 + 5, 6);
        fold.lineTo(f * 5 + 5, 13);
        // The hem's control point is at 15, so the curve itself dips to 14 at the middle of the
        // fold.
        fold.quadTo(f * 5 + 2.5, 15, f * 5, 13);
        fold.closeSubpath();
        p.drawPath(fold);
    }
    p.setBrush(cc::goldDark);
    // The rail is drawn after the folds because it hides their tops: they start at y 6 and it
    // covers 5 to 6.5. It spans all 20 columns, the mortar column included, to run on into the
    // next cell.
    p.drawRect(QRectF(0, 5, 20, 1.5));
    p.setBrush(cc::gold);
    p.drawRect(QRectF(0, 5, 20, 0.7));
}

// Bounds only places the gradient and does not clip. A caller may pass a larger area than the
// basin, as bassin() does, and the water then shows just the middle of the ramp. The painter is
// left without a pen and with the water brush.
void waterSurface(QPainter& p, const QPainterPath& basin, QRectF bounds) {
    QLinearGradient g(bounds.topLeft(), bounds.bottomRight());
    g.setColorAt(0, cc::waterLight);
    g.setColorAt(1, cc::water);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(basin);
}

void smallFountain(QImage&, QPainter& p, Rng&) {
    const QPointF c(9.5, 9.5);
    QPainterPath rim;
    rim.addEllipse(c, 8.5, 8.5);
    dropShadow(p, rim, 1.2);
    fillOutlined(p, rim, QColor(190, 188, 180), QColor(70, 68, 64));
    QPainterPath pool;
    // The pool's radius of 6.3 inside the rim's 8.5 leaves 2.2 pixels of stone. The rest is
    // stacked on the same centre in ever smaller rings, so the drawing order is also the height
    // order.
    pool.addEllipse(c, 6.3, 6.3);
    waterSurface(p, pool, QRectF(3, 3, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255, 170), 0.7));
    p.drawEllipse(c, 4.2, 4.2);
    p.setPen(QPen(QColor(70, 68, 64), 0.8));
    p.setBrush(QColor(176, 174, 166));
    p.drawEllipse(c, 2.0, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 236, 255));
    p.drawEllipse(c, 0.8, 0.8);
}

void bassin(QImage&, QPainter& p, Rng&) {
    const QRectF outer(1.5, 1.5, 36, 16);
    const QPainterPath rim = rectPath(outer, 2);
    dropShadow(p, rim, 1.2);
    fillOutlined(p, rim, QColor(190, 188, 180), QColor(70, 68, 64));
    // The basin's water runs from 4 to 35 across and 4 to 15 down, 2.5 pixels inside the rim on
    // all sides.
    const QPainterPath pool = rectPath(outer.adjusted(2.5, 2.5, -2.5, -2.5), 1);
    waterSurface(p, pool, outer);
    p.setPen(QPen(QColor(220, 240, 255, 150), 0.7));
    p.drawLine(QPointF(8, 7), QPointF(15, 7));
    p.drawLine(QPointF(20, 11), QPointF(30, 11));
    p.drawLine(QPointF(11, 13), QPointF(16, 13));
    p.setPen(QPen(QColor(60, 58, 54), 0.8));
    // The dark line lies just inside the upper edge of the water, like the shadow of the rim above
    // it.
    p.drawLine(QPointF(4.2, 4.4), QPointF(35, 4.4));
}

void jailbars(QImage&, QPainter& p, Rng&) {
    // A row of bars along the middle of the cell, every 4 pixels, so a line of them runs on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRect(QRectF(0, 10.5, 20, 3));
    p.setBrush(cc::iron);
    p.drawRect(QRectF(0, 8, 20, 3));
    for (int i = 0; i < 5; ++i) {
        // Bars at 2, 6, 10, 14 and 18; the next cell's first bar falls at 22, so the spacing of 4
        // continues across the border. Changing the count or the pitch has to keep their product
        // at 20.
        const QPointF c(2 + i * 4, 9.5);
        QRadialGradient g(c + QPointF(-0.5, -0.6), 2.2);
        g.setColorAt(0, QColor(190, 196, 206));
        g.setColorAt(1, QColor(30, 34, 40));
        p.setBrush(g);
        p.drawEllipse(c, 1.9, 1.9);
    }
}

void pillar(QImage&, QPainter& p, Rng&) {
    const QPainterPath base = rectPath(QRectF(1.5, 1.5, 16, 16), 1);
    dropShadow(p, base, 1.2);
    fillOutlined(p, base, QColor(176, 174, 166), QColor(66, 64, 60));
    const QPointF c(9.5, 9.5);
    QPainterPath col;
    col.addEllipse(c, 6.5, 6.5);
    // The column casts a second shadow, on its own base, which lifts it off the slab.
    dropShadow(p, col, 1.0, 100);
    // The centre is shifted about 3.4 pixels up and left, so the far edge of the column lies 9.9
    // away. That is past the radius of 9, where the gradient holds its darkest colour.
    QRadialGradient g(c + QPointF(-2.4, -2.4), 9);
    g.setColorAt(0, QColor(236, 234, 228));
    g.setColorAt(0.6, QColor(160, 158, 150));
    g.setColorAt(1, QColor(92, 90, 86));
    p.setPen(QPen(QColor(60, 58, 54), 0.9));
    p.setBrush(g);
    p.drawPath(col);
}

void rubble(QPainter& p, Rng& rng, QRectF area, int count, double rMin, double rMax) {
    // Dust and grit first, then the stones, larger ones first.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count * 3; ++i) {
        p.setBrush(QColor(96, 92, 86, 150));
        p.drawEllipse(QPointF(area.left() + rng.unit() * area.width(), area.top() + rng.unit() * area.height()), 0.7, 0.7);
    }
    for (int i = 0; i < count; ++i) {
        // Sizes fall evenly from rMax to rMin. With 9 stones from 4.6 down to 1.8 the step is
        // 0.35. The lower limit of 1 on the divisor avoids dividing by zero for a single stone,
        // which then gets rMax.
        const double r = rMax - (rMax - rMin) * i / std::max(1, count - 1);
        // The centre stays at least r from each side of the area. This needs an area no narrower
        // than 2 * rMax: for the first rubble tile 9.2 against a height of 13.
        const QPointF c(area.left() + r + rng.unit() * (area.width() - 2 * r), area.top() + r + rng.unit() * (area.height() - 2 * r));
        stoneChunk(p, c, r, shade(QColor(150, 146, 138), rng.range(-24, 24)), rng);
    }
}

void rubble1(QImage&, QPainter& p, Rng& rng) { rubble(p, rng, QRectF(3, 3, 33, 13), 9, 1.8, 4.6); }
void rubble2(QImage&, QPainter& p, Rng& rng) { rubble(p, rng, QRectF(2, 2, 35, 15), 12, 1.5, 4.0); }
void rubble3(QImage&, QPainter& p, Rng& rng) { rubble(p, rng, QRectF(3, 3, 33, 33), 18, 1.8, 6.5); }

// Treads of a stair across the given rectangle, stepping along +x (alongX) or +y, from
// light to dark (going down) or the other way.
void treads(QPainter& p, QRectF r, int n, bool alongX, bool darkening) {
    const double step = (alongX ? r.width() : r.height()) / n;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 gives the first tread exactly one end colour and the last the other,
        // so n must be at least 2. Both callers pass 8.
        const double t = double(i) / (n - 1);
        const QColor c = mix(QColor(196, 192, 184), QColor(58, 56, 54), darkening ? t : 1 - t);
        const QRectF s = alongX ? QRectF(r.left() + i * step, r.top(), step, r.height())
                                : QRectF(r.left(), r.top() + i * step, r.width(), step);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(s);
        // The nosing catches the light; the riser below it is in shadow.
        p.setBrush(shade(c, 40));
        // One light pixel at the start of the tread and one dark pixel at its end, for either
        // direction of the colour ramp. With 39 pixels and 8 treads a step is 4.875, leaving about
        // 2.9 pixels of plain tread.
        p.drawRect(alongX ? QRectF(s.left(), s.top(), 1, s.height()) : QRectF(s.left(), s.top(), s.width(), 1));
        p.setBrush(shade(c, -62));
        p.drawRect(alongX ? QRectF(s.right() - 1, s.top(), 1, s.height()) : QRectF(s.left(), s.bottom() - 1, s.width(), 1));
    }
}

void straightStairs(QImage&, QPainter& p, Rng&) {
    // The stair stops at 39, where the mortar column of the second cell begins.
    treads(p, QRectF(0, 2, 39, 15), 8, true, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 94, 90));
    p.drawRect(QRectF(0, 0, 39, 2));
    p.drawRect(QRectF(0, 17, 39, 2));
    p.setBrush(QColor(60, 58, 56));
    // These thin dark lines straddle the joints at y 2 and 17, so they must follow both the treads
    // and the side walls.
    p.drawRect(QRectF(0, 1.5, 39, 0.7));
    p.drawRect(QRectF(0, 16.8, 39, 0.7));
}

void stairwell(QPainter& p, bool down) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 94, 90));
    p.drawRect(QRectF(0, 0, 39, 39));
    // The treads fill x 4 to 35, and what remains of the grey square on either side is the walls.
    // Both stairs share this drawing; the colour ramp and the arrow tell them apart.
    treads(p, QRectF(4, 0, 31, 39), 8, false, down);
    p.setBrush(QColor(60, 58, 56));
    p.drawRect(QRectF(3.2, 0, 0.9, 39));
    p.drawRect(QRectF(34.9, 0, 0.9, 39));
    p.setBrush(QColor(124, 122, 116));
    p.drawRect(QRectF(0, 0, 0.9, 39));
    // A faint arrow on the treads says which way they lead.
    QPainterPath arrow;
    // The two arrows mirror each other about the middle at 19.5: the tip is at 33 going down and
    // at 6 going up, with the base at 27 or 12.
    if (down) {
        arrow.moveTo(15, 27);
        arrow.lineTo(24, 27);
        arrow.lineTo(19.5, 33);
    } else {
        arrow.moveTo(15, 12);
        arrow.lineTo(24, 12);
        arrow.lineTo(19.5, 6);
    }
    arrow.closeSubpath();
    p.setBrush(down ? QColor(200, 196, 186, 150) : QColor(40, 38, 36, 150));
    p.drawPath(arrow);
}

void stairsDown(QImage&, QPainter& p, Rng&) { stairwell(p, true); }
void stairsUp(QImage&, QPainter& p, Rng&) { stairwell(p, false); }

void portal(QImage&, QPainter& p, Rng&) {
    // Two pillars and the shimmering veil between them.
    p.setPen(Qt::NoPen);
    // The halo is transparent at 18 pixels, the half-width of its ellipse, so it fades into the
    // floor at the sides.
    QRadialGradient halo(QPointF(19.5, 9.5), 18);
    halo.setColorAt(0, QColor(200, 130, 255, 140));
    halo.setColorAt(1, QColor(120, 40, 150, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(19.5, 9.5), 18, 9);
    QLinearGradient veil(0, 6, 0, 13);
    veil.setColorAt(0, QColor(120, 40, 150));
    veil.setColorAt(0.5, QColor(236, 190, 255));
    veil.setColorAt(1, QColor(120, 40, 150));
    p.setBrush(veil);
    QPainterPath wave;
    wave.moveTo(6, 7);
    wave.cubicTo(14, 4, 24, 10, 33, 7);
    wave.lineTo(33, 12);
    // The lower edge repeats the upper curve 5 pixels further down, traced backwards, so the veil
    // is a wavy band of even height.
    wave.cubicTo(24, 15, 14, 9, 6, 12);
    wave.closeSubpath();
    p.drawPath(wave);
    // The posts come last to hide the ends of the veil: it stops at x 6 and 33, and the posts
    // cover 0.5 to 8.5 and 30.5 to 38.5.
    for (double x : {4.5, 34.5}) {
        QPainterPath post;
        post.addRect(QRectF(x - 4, 5.5, 8, 8));
        dropShadow(p, post, 1.0);
        fillOutlined(p, post, QColor(170, 168, 160), QColor(60, 58, 54));
        QRadialGradient g(QPointF(x - 1, 8.5), 4.5);
        g.setColorAt(0, QColor(226, 224, 218));
        g.setColorAt(1, QColor(110, 108, 102));
        p.setBrush(g);
        p.setPen(QPen(QColor(60, 58, 54), 0.7));
        p.drawEllipse(QPointF(x, 9.5), 2.8, 2.8);
    }
}

// Several names may share one function, as the two plain floors do. The unnamed namespace keeps
// this table apart from the one of the same name for the furniture page.
const TileArt kArt[] = {
    {"pbfloor", floorOnly},
    {"pbmarking", marking},
    {"pbpressureplate", pressurePlate},
    {"pbspikepit", spikePit},
    {"pbtrapdoor", trapdoor},
    {"pbirongrate", ironGrate},
    {"pb4040", floorOnly},
    {"pbcurtain", curtain},
    {"pbsmallfountain", smallFountain},
    {"pbbassin", bassin},
    {"pbjailbars", jailbars},
    {"pbpillar", pillar},
    {"pbrubble1", rubble1},
    {"pbstraightstairs", straightStairs},
    {"pbportal", portal},
    {"pbrubble2", rubble2},
    {"pbstairsdown", stairsDown},
    {"pbstairsup", stairsUp},
    {"pbrubble3", rubble3},
};

}  // namespace

std::span<const TileArt> cathedralFloorTiles() { return kArt; }

}  // namespace art
