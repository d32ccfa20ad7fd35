// "Grave Dungeon", page "Furniture": rough tables and benches, desk, crates, closet, chests,
// bookstand, barrels, the torture table and a cot.
#include "Dungeon.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// A plank top of boards along x or y, its outline dark.
void planks(QPainter& p, QRectF r, int boards, bool alongX, Rng& rng, QColor base = dg::wood) {
    // The board width comes from the side the boards are stacked along: a 24 x 24 top with 4
    // boards gives 4 strips 6 wide. boards is a divisor, so it must be at least 1.
    const QPainterPath top = rectPath(r, 0.8);
    dropShadow(p, top, 1.5, 110);
    const double w = (alongX ? r.height() : r.width()) / boards;
    for (int i = 0; i < boards; ++i) {
        const QRectF b = alongX ? QRectF(r.left(), r.top() + i * w, r.width(), w) : QRectF(r.left() + i * w, r.top(), w, r.height());
        woodBoard(p, b, shade(base, rng.range(-14, 10)), alongX, rng, 0);
    }
    // The brush is cleared so that the outline does not paint over the boards. The dark pen and
    // the empty brush stay set on return, so a caller that fills something next must choose its
    // own brush, and its own pen unless it wants this dark edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dg::woodDark, 1.0));
    // The half-unit inset keeps the 1-unit stroke, which is centred on its path, inside r.
    p.drawPath(rectPath(r.adjusted(0.5, 0.5, -0.5, -0.5), 0.8));
}

void mug(QPainter& p, QPointF c) {
    // Saved and restored, so a mug can be dropped between other steps without changing the
    // caller's pen or brush.
    p.save();
    p.setPen(QPen(QColor(40, 30, 20), 0.7));
    p.setBrush(QColor(120, 100, 80));
    p.drawEllipse(c, 1.8, 1.8);
    p.setBrush(QColor(60, 30, 10));
    p.drawEllipse(c, 1.1, 1.1);
    p.restore();
}

void roundTable(QImage&, QPainter& p, Rng& rng) {
    const QPointF c(19.5, 19.5);
    for (int i = 0; i < 4; ++i) {
        // The stools stand on the diagonals, 15 from the centre, the first near (30.1, 30.1). With
        // radius 3.2 they reach in to 11.8, just clear of the table top's 11.5.
        const double a = M_PI / 4 + i * M_PI / 2;
        stool(p, QPointF(c.x() + 15 * std::cos(a), c.y() + 15 * std::sin(a)), 3.2, rng);
    }
    QPainterPath top;
    top.addEllipse(c, 11.5, 11.5);
    dropShadow(p, top, 1.6, 120);
    p.save();
    // The boards are plain rectangles, so the clip gives them their round ends. Five of 4.6 make
    // 23, exactly the top's width from x 8 to 31.
    p.setClipPath(top);
    for (int i = 0; i < 5; ++i) woodBoard(p, QRectF(8 + i * 4.6, 7, 4.6, 25), shade(dg::wood, rng.range(-14, 10)), false, rng, 0);
    // The clip has to go before the rim is drawn, or the outer half of its stroke would be cut
    // away.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dg::woodDark, 1.1));
    p.drawPath(top);
    p.setPen(QPen(QColor(30, 20, 10, 180), 0.8));
    p.drawEllipse(c, 9.5, 9.5);  // a band round the planks
    stub(p, QPointF(16, 17));
    mug(p, QPointF(24, 23));
}

void squareTable(QImage&, QPainter& p, Rng& rng) {
    // The stools reach 6.8 in from the edges and the table starts at 7.5, so they stay visible
    // beside it. They are drawn first, which lets the table's shadow fall over them.
    for (QPointF s : {QPointF(19.5, 3.8), QPointF(19.5, 35.2), QPointF(3.8, 19.5), QPointF(35.2, 19.5)}) stool(p, s, 3.0, rng);
    planks(p, QRectF(7.5, 7.5, 24, 24), 4, false, rng);
    p.setPen(QPen(QColor(30, 16, 6), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 26), QPointF(17, 23));  // a knife mark
    stub(p, QPointF(25, 13));
    p.setPen(Qt::NoPen);
    // A stain at alpha 140 leaves the grain of the boards showing through.
    p.setBrush(QColor(90, 0, 0, 140));
    p.drawPath(blobPath(QPointF(14, 15), 2.3, 0.4, rng, 6));
}

void benchTable(QImage&, QPainter& p, Rng& rng) {
    // Benches and table mirror each other about y 19.5: the benches cover 2 to 8 and 31 to 37, the
    // table 11 to 28, which leaves a gap of 3 on both sides.
    planks(p, QRectF(2, 2, 35, 6), 1, true, rng);
    planks(p, QRectF(2, 31, 35, 6), 1, true, rng);
    planks(p, QRectF(3, 11, 33, 17), 3, true, rng);
    mug(p, QPointF(10, 16));
    mug(p, QPointF(27, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 190, 160));
    p.drawEllipse(QPointF(19, 18), 2.6, 1.6);  // a platter with a bone on it
    bone(p, QPointF(17.5, 18), QPointF(20.5, 18.4), 0.7);
}

void desk(QImage&, QPainter& p, Rng& rng) {
    stool(p, QPointF(19.5, 33), 3.6, rng);
    planks(p, QRectF(3, 5, 33, 20), 3, true, rng);
    p.save();
    // The sheet is drawn round its own centre, so the turn pivots on (13, 13). The restore below
    // ends the turn before the inkpot is placed in tile coordinates again.
    p.translate(13, 13);
    p.rotate(-8);
    p.setPen(QPen(QColor(120, 104, 76), 0.6));
    p.setBrush(QColor(206, 192, 150));
    p.drawRect(QRectF(-4, -5, 8, 10));
    p.setPen(QPen(QColor(90, 70, 50), 0.5));
    // Five lines of writing, at -3, -1.4, 0.2, 1.8 and 3.4, all inside the sheet's -5 to 5.
    for (double y = -3; y < 4; y += 1.6) p.drawLine(QPointF(-2.8, y), QPointF(2.8, y));
    p.restore();
    p.setPen(QPen(QColor(20, 14, 10), 0.8));
    p.setBrush(QColor(20, 18, 24));
    p.drawEllipse(QPointF(23, 10), 1.4, 1.4);  // inkpot and quill
    p.setPen(QPen(QColor(226, 220, 200), 0.8));
    p.drawLine(QPointF(23, 10), QPointF(27, 7));
    stub(p, QPointF(30.5, 19));
    skull(p, QPointF(24, 19.5), 2.6, 20);
}

void crate(QPainter& p, QRectF r, Rng& rng) {
    const QPainterPath box = rectPath(r, 0);
    dropShadow(p, box, 1.5, 120);
    fillOutlined(p, box, shade(dg::wood, rng.range(-6, 10)), dg::woodDark, 0);
    for (int i = 0; i < 3; ++i) woodBoard(p, QRectF(r.left(), r.top() + i * r.height() / 3, r.width(), r.height() / 3), shade(dg::wood, rng.range(-8, 14)), true, rng, 0);
    p.save();
    // Without the clip the thick brace would poke out past the box at its two corners.
    p.setClipPath(box);
    p.setPen(QPen(dg::woodDark, 2.4));
    p.drawLine(r.topLeft(), r.bottomRight());
    // A narrower light stroke over the dark one leaves a dark edge of 0.55 along both sides of the
    // brace.
    p.setPen(QPen(dg::woodLight, 1.3));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dg::woodDark, 1.6));
    // The frame comes last to cover the ends of the boards and the brace. Its inset is half the
    // pen width, so it stays within r.
    p.drawRect(r.adjusted(0.8, 0.8, -0.8, -0.8));
}

void crates(QImage&, QPainter& p, Rng& rng) {
    // The crates are kept 2 apart: the upper two end at y 20 and the third starts at 22, while the
    // first ends at x 20 and the second starts at 22.
    crate(p, QRectF(2, 2, 18, 18), rng);
    crate(p, QRectF(22, 6, 14, 14), rng);
    crate(p, QRectF(8, 22, 15, 15), rng);
}

void bench(QPainter& p, Rng& rng, bool burned) {
    const QRectF seat(2, 5, 35, 9);
    // Soot goes down before the seat, so it shows on the floor around the bench; the smaller
    // scorch at the end lies on the wood itself.
    if (burned) scorch(p, QPointF(19.5, 9.5), 14, rng, 0);
    planks(p, seat, 2, true, rng, burned ? QColor(40, 28, 20) : dg::wood);
    if (!burned) return;
    // Charred through in places: black gaps, cracked char and a few embers still glowing.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 6, 4));
    p.drawPath(blobPath(QPointF(26, 9), 3.6, 0.4, rng, 7));
    p.drawPath(blobPath(QPointF(9, 11), 2.0, 0.4, rng, 6));
    p.setPen(QPen(QColor(0, 0, 0), 0.7));
    for (int i = 0; i < 8; ++i) {
        // The cracks run from x 4 to 33.9 and stop half a unit short of the seat's long edges, so
        // they stay on the wood.
        const double x = 4 + i * 4.2;
        p.drawLine(QPointF(x, 5.5), QPointF(x + 0.5, 13.5));
    }
    scorch(p, QPointF(22, 9.5), 5, rng, 5);
}

void woodenBench(QImage&, QPainter& p, Rng& rng) { bench(p, rng, false); }
void burnedBench(QImage&, QPainter& p, Rng& rng) { bench(p, rng, true); }

void closet(QImage&, QPainter& p, Rng& rng) {
    // A tall cupboard seen from above, its doors to the right.
    const QRectF r(2, 1.5, 15, 36);
    planks(p, r, 1, false, rng, shade(dg::wood, -14));
    p.setPen(QPen(dg::woodDark, 1.0));
    // The seam between the doors lies at the middle of the cupboard's 1.5 to 37.5, and the two
    // knobs sit 2.5 to either side of it.
    p.drawLine(QPointF(2.5, 19.5), QPointF(16.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(dg::woodLight);
    p.drawRect(QRectF(3.5, 3, 12, 1.2));
    p.setBrush(dg::ironLight);
    p.drawEllipse(QPointF(15.5, 17), 0.8, 0.8);
    p.drawEllipse(QPointF(15.5, 22), 0.8, 0.8);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(17, 2.5, 1.5, 36));
}

void chestBody(QPainter& p, Rng& rng, bool burned) {
    const QRectF r(3, 4, 13, 11);
    planks(p, r, 3, true, rng, burned ? QColor(36, 26, 18) : dg::wood);
    p.setPen(Qt::NoPen);
    p.setBrush(burned ? QColor(40, 40, 44) : dg::iron);
    p.drawRect(QRectF(5.5, 4, 1.6, 11));
    p.drawRect(QRectF(12, 4, 1.6, 11));
    p.setBrush(burned ? QColor(70, 60, 40) : dg::gold);
    // The lock is centred on the chest at x 9.5 and hangs 0.2 over its front edge at y 15.
    p.drawRect(QRectF(8.4, 13, 2.2, 2.2));
}

void chest(QImage&, QPainter& p, Rng& rng) { chestBody(p, rng, false); }

void burnedChest(QImage&, QPainter& p, Rng& rng) {
    // The soot must come before the body, which covers its middle and leaves a ring around the
    // chest.
    scorch(p, QPointF(9.5, 9.5), 9.2, rng, 0);
    chestBody(p, rng, true);
    // The lid burnt through: a hole with a glint of what is left inside.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 6, 4));
    p.drawPath(blobPath(QPointF(9.5, 8.5), 3.2, 0.35, rng, 7));
    p.setBrush(dg::gold);
    p.drawEllipse(QPointF(9, 9), 0.8, 0.7);
    scorch(p, QPointF(13, 11), 2.5, rng, 2);
}

void bookstand(QImage&, QPainter& p, Rng& rng) {
    p.setPen(Qt::NoPen);
    const QPainterPath stand = rectPath(QRectF(3.5, 4, 12, 11), 1);
    dropShadow(p, stand, 1.3);
    fillOutlined(p, stand, shade(dg::wood, -20), dg::woodDark);
    // An open book, its pages fanning out from the spine.
    p.setPen(QPen(QColor(70, 20, 10), 0.7));
    p.setBrush(QColor(90, 24, 12));
    p.drawRect(QRectF(3, 5.5, 13, 8));
    p.setPen(QPen(QColor(130, 114, 84), 0.5));
    p.setBrush(QColor(210, 196, 156));
    // The two pages meet at x 9.5, the middle of the cover, which shows as a border around them.
    p.drawRect(QRectF(3.8, 6, 5.5, 7));
    p.drawRect(QRectF(9.7, 6, 5.5, 7));
    p.setPen(QPen(QColor(80, 60, 40), 0.5));
    // Four rows, at 7.5, 8.9, 10.3 and 11.7, written on both pages at once so that their lines
    // match.
    for (double y = 7.5; y < 12.5; y += 1.4) {
        p.drawLine(QPointF(4.8, y), QPointF(8.4, y));
        p.drawLine(QPointF(10.6, y), QPointF(14.2, y));
    }
    p.setPen(QPen(dg::blood, 0.8));
    p.drawLine(QPointF(12, 9), QPointF(12.5, 11.5));  // a red rune
    (void)rng;
}

void barrelTop(QPainter& p, QPointF c, double r, Rng& rng) {
    QPainterPath top;
    top.addEllipse(c, r, r);
    dropShadow(p, top, 1.2, 120);
    p.save();
    p.setClipPath(top);
    // Four boards of r / 2 span the full width 2r, for example 3.75 each for a radius of 7.5; the
    // clip rounds them off.
    for (int i = 0; i < 4; ++i) woodBoard(p, QRectF(c.x() - r + i * r / 2, c.y() - r, r / 2, 2 * r), shade(dg::wood, rng.range(-12, 10)), false, rng, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dg::iron, 1.4));
    // Drawn at r - 0.7 with a 1.4 pen, the hoop's outer edge falls exactly on r.
    p.drawEllipse(c, r - 0.7, r - 0.7);
    p.setPen(QPen(dg::ironLight, 0.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this glint
    // runs from 100 to 180 degrees, the upper left of the hoop.
    p.drawArc(QRectF(c.x() - r + 0.7, c.y() - r + 0.7, 2 * r - 1.4, 2 * r - 1.4), 100 * 16, 80 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(dg::woodDark);
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.2), 0.9, 0.9);  // the bung
}

void barrel(QImage&, QPainter& p, Rng& rng) { barrelTop(p, QPointF(9.5, 9.5), 7.5, rng); }

void rackedBarrels(QImage&, QPainter& p, Rng& rng) {
    // Three barrels on their sides across a wooden rack.
    p.setPen(Qt::NoPen);
    p.setBrush(dg::woodDark);
    // The rails go down first and show between the barrels and at both ends.
    p.drawRect(QRectF(1, 3, 37, 2));
    p.drawRect(QRectF(1, 14, 37, 2));
    for (int i = 0; i < 3; ++i) {
        // Barrels start at x 2, 14 and 26 and are 11 wide, so 1 unit of rack stays open between
        // them and the last ends at 37.
        const QRectF b(2 + i * 12, 2, 11, 15);
        const QPainterPath body = rectPath(b, 4);
        dropShadow(p, body, 1.2, 120);
        QLinearGradient g(b.left(), 0, b.right(), 0);
        g.setColorAt(0, QColor(50, 30, 14));
        // The light band sits left of the middle, at x 18.4 for the barrel from 14 to 25, and the
        // dark ends on both sides make the body look round.
        g.setColorAt(0.4, shade(dg::woodLight, rng.range(-10, 6)));
        g.setColorAt(1, QColor(40, 22, 10));
        fillOutlined(p, body, QColor(), dg::woodDark);
        p.setBrush(g);
        p.setPen(QPen(dg::woodDark, 0.8));
        p.drawPath(body);
        p.setPen(QPen(dg::iron, 1.2));
        for (double y : {4.5, 14.5}) p.drawLine(QPointF(b.left() + 0.8, y), QPointF(b.right() - 0.8, y));
        p.setPen(QPen(QColor(40, 24, 10, 150), 0.5));
        // Seams at 2.5, 4.7, 6.9 and 9.1 from the left side, kept between the two hoops.
        for (double x = b.left() + 2.5; x < b.right() - 1; x += 2.2) p.drawLine(QPointF(x, 6), QPointF(x, 13));
    }
}

void tortureTable(QImage&, QPainter& p, Rng& rng) {
    // A rack: a plank bed with straps, a crank at one end, blood below it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 0, 0, 170));
    // The pool is painted before the bed, so what shows of it is the part reaching past the bed's
    // lower edge at y 16.
    p.drawPath(blobPath(QPointF(20, 15), 5, 0.4, rng, 7));
    planks(p, QRectF(4, 3, 29, 13), 3, true, rng, shade(dg::wood, -8));
    // The pen left by planks is still set here, which gives the straps, studs and roller their
    // dark edge.
    p.setBrush(QColor(54, 34, 20));
    for (double x : {9.0, 19.0, 28.0}) p.drawRect(QRectF(x, 3, 2, 13));
    p.setBrush(dg::ironLight);
    // Studs sit at the middle of the straps, 1 in from their left side, on the bed's centre line.
    for (double x : {10.0, 20.0, 29.0}) p.drawEllipse(QPointF(x, 9.5), 0.7, 0.7);
    // Crank and roller.
    p.setBrush(dg::iron);
    p.drawRect(QRectF(33.5, 2, 3, 15));
    p.setPen(QPen(dg::ironLight, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 9.5), QPointF(38, 5));
    p.drawLine(QPointF(35, 9.5), QPointF(38, 14));
    p.setPen(QPen(QColor(150, 130, 90), 0.8));  // the ropes
    p.drawLine(QPointF(4, 6), QPointF(1.5, 4));
    p.drawLine(QPointF(4, 13), QPointF(1.5, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(dg::blood);
    p.drawPath(blobPath(QPointF(15, 8), 2.2, 0.45, rng, 6));
}

void bed(QImage&, QPainter& p, Rng& rng) {
    // A crude cot: a frame of poles, a straw mattress, a ragged blanket.
    planks(p, QRectF(1.5, 2, 36, 15), 1, true, rng, shade(dg::wood, -16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 140, 80));
    p.drawRect(QRectF(3, 3.5, 33, 12));
    p.setPen(QPen(QColor(120, 96, 50), 0.5));
    for (int i = 0; i < 30; ++i) {
        // With unit() between 0 and 1, a straw starts at x 3.5 to 34.5 and is 1.5 long, so it ends
        // by 36, the mattress's right side. The y range leaves half a unit for the tilt, so no
        // clip is needed.
        const double x = 3.5 + rng.unit() * 31, y = 4 + rng.unit() * 11;
        p.drawLine(QPointF(x, y), QPointF(x + 1.5, y + (rng.unit() - 0.5)));
    }
    p.setPen(QPen(QColor(60, 46, 34), 0.7));
    p.setBrush(QColor(190, 174, 140));
    p.drawRoundedRect(QRectF(4, 5, 6, 9), 2, 2);  // a pillow
    QPainterPath blanket;  // its lower hem ragged
    // The blanket starts at x 14 and the pillow ends at 10, which leaves a strip of straw in view
    // between them.
    blanket.addPolygon(QPolygonF({{14, 3.5}, {36, 3.5}, {36, 15.5}, {30, 14.5}, {26, 15.5}, {20, 14.8}, {14, 15.5}}));
    blanket.closeSubpath();
    fillOutlined(p, blanket, QColor(78, 66, 52), QColor(36, 28, 20), 0.7);
    p.setPen(QPen(QColor(104, 90, 72), 0.6));
    p.drawLine(QPointF(18, 6), QPointF(34, 7));
    p.drawLine(QPointF(17, 10), QPointF(33, 11.5));
}

// The drawing functions are local to this file, so a new one can be reached from outside only
// through an entry here.
const TileArt kArt[] = {
    {"pgroundtable", roundTable},
    {"pgsquaretable", squareTable},
    {"pgbenchtable", benchTable},
    {"pgdesk", desk},
    {"pgcrates", crates},
    {"pgwoodenbench", woodenBench},
    {"pgburnedbench", burnedBench},
    {"pgcloset", closet},
    {"pgchest", chest},
    {"pgbookstand", bookstand},
    {"pgbarrel", barrel},
    {"pgrackedbarrels", rackedBarrels},
    {"pgburnedchest", burnedChest},
    {"pgtorturetable", tortureTable},
    {"pgbed", bed},
};

}  // namespace

// The Tiles page has its own kArt; both are in unnamed namespaces, so the two tables do not clash.
std::span<const TileArt> dungeonFurniture() { return kArt; }

}  // namespace art
