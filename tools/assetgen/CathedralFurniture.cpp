// "Abandoned Cathedral", page "Furniture": tables, benches, beds, storage, seats, fireplace.
#include "Cathedral.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// A chair seen from above: seat and a back rest on the side given (0 top, 1 right, 2 bottom, 3 left).
void chair(QPainter& p, QPointF c, int back, Rng& rng) {
    // The seat is a 6 x 6 square centred on c, so the chair at (34.5, 19.5) covers x 31.5 to 37.5
    // and y 16.5 to 22.5. Callers keep that reach in mind when they place one against a picture's
    // edge.
    const QRectF seat(c.x() - 3, c.y() - 3, 6, 6);
    dropShadow(p, rectPath(seat, 0.8), 1.0);
    woodBoard(p, seat, shade(cc::wood, -6), back % 2 == 0, rng, 0.8);
    QRectF rest;
    // The rest is a bar 1.8 thick that stands half a pixel outside the seat on its side. For back
    // 1 at (34.5, 19.5) the seat ends at 37.5, so the bar runs from 36.2 to 38.0. A value other
    // than 0, 1 or 2 falls to the left side.
    switch (back) {
    case 0: rest = QRectF(seat.left(), seat.top() - 0.5, 6, 1.8); break;
    case 1: rest = QRectF(seat.right() - 1.3, seat.top(), 1.8, 6); break;
    case 2: rest = QRectF(seat.left(), seat.bottom() - 1.3, 6, 1.8); break;
    default: rest = QRectF(seat.left() - 0.5, seat.top(), 1.8, 6); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(cc::woodDark);
    p.drawRect(rest);
}

// Four chairs around one centre, each with its back turned away from the table. The generator is
// shared by the whole picture and seeded from the tile's name, so an extra draw from it changes
// the texture of what follows here but leaves other pictures alone.
void roundTable(QImage&, QPainter& p, Rng& rng) {
    chair(p, QPointF(19.5, 4.5), 0, rng);
    chair(p, QPointF(34.5, 19.5), 1, rng);
    chair(p, QPointF(19.5, 34.5), 2, rng);
    chair(p, QPointF(4.5, 19.5), 3, rng);
    const QPointF c(19.5, 19.5);
    // The top has radius 11.5 about 19.5, so it starts at 8.0 and its 1-pixel outline reaches 7.5,
    // exactly where the upper chair's seat ends.
    QPainterPath top;
    top.addEllipse(c, 11.5, 11.5);
    dropShadow(p, top, 1.6);
    // Centring the gradient 3 pixels up and left of the table puts the highlight there, so the top
    // looks lit from the upper left.
    QRadialGradient g(c + QPointF(-3, -3), 14);
    g.setColorAt(0, cc::woodLight);
    g.setColorAt(1, cc::wood);
    p.setBrush(g);
    p.setPen(QPen(cc::woodDark, 1.0));
    p.drawPath(top);
    // An ellipse is filled as well as stroked, so the brush must be off here or the two grain
    // rings would paint over the gradient.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(cc::wood, -24), 0.6));
    p.drawEllipse(c, 7.5, 7.5);
    p.drawEllipse(c, 3.5, 3.5);
    candle(p, c + QPointF(2, -1));
}

void squareTable(QImage&, QPainter& p, Rng& rng) {
    chair(p, QPointF(19.5, 4.5), 0, rng);
    chair(p, QPointF(34.5, 19.5), 1, rng);
    chair(p, QPointF(19.5, 34.5), 2, rng);
    chair(p, QPointF(4.5, 19.5), 3, rng);
    const QRectF top(8.5, 8.5, 22, 22);
    dropShadow(p, rectPath(top, 1), 1.6);
    // Four boards of 5.5 make up the 22-pixel top exactly, starting at 8.5, 14, 19.5 and 25. Each
    // takes its own tone from the generator, so the joints show without a drawn line.
    for (int i = 0; i < 4; ++i) woodBoard(p, QRectF(top.left() + i * 5.5, top.top(), 5.5, 22), shade(cc::wood, rng.range(-8, 10)), false, rng, 0);
    // The outline goes on after the boards, and without a fill, or it would cover them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::woodDark, 1.0));
    p.drawRect(top);
    // A pewter plate and a tankard.
    p.setPen(QPen(QColor(90, 94, 100), 0.7));
    p.setBrush(QColor(180, 184, 190));
    p.drawEllipse(QPointF(15, 16), 3, 3);
    p.setBrush(QColor(140, 144, 150));
    p.drawEllipse(QPointF(24, 23), 2, 2);
}

void benchTable(QImage&, QPainter& p, Rng& rng) {
    // The table is centred on 19.5 both ways, and the benches lie 3.5 pixels clear of it: one ends
    // at 9 where the table starts at 12.5, the other starts at 30 where it ends at 26.5.
    const QRectF table(2.5, 12.5, 34, 14);
    const QRectF benchA(3.5, 4, 32, 5), benchB(3.5, 30, 32, 5);
    for (const QRectF& b : {benchA, benchB}) {
        dropShadow(p, rectPath(b, 0.5), 1.2);
        woodBoard(p, b, shade(cc::wood, -10), true, rng);
    }
    dropShadow(p, rectPath(table, 0.5), 1.6);
    // The 14.0 keeps the division in floating point: boards of 4.67 start at 12.5, 17.17 and 21.83
    // and end at 26.5. With whole numbers they would be 4 high and leave 2 pixels bare.
    for (int i = 0; i < 3; ++i) woodBoard(p, QRectF(table.left(), table.top() + i * 14.0 / 3, 34, 14.0 / 3), shade(cc::wood, rng.range(-6, 12)), true, rng, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::woodDark, 1.0));
    p.drawRect(table);
    p.setPen(QPen(QColor(90, 94, 100), 0.7));
    p.setBrush(QColor(180, 184, 190));
    for (double x : {9.0, 19.5, 30.0}) p.drawEllipse(QPointF(x, 19.5), 2.4, 2.4);
}

void woodenDesk(QImage&, QPainter& p, Rng& rng) {
    // Back 2 is the bottom side, so the sitter faces the desk above.
    chair(p, QPointF(19.5, 30.5), 2, rng);
    const QRectF desk(3.5, 5.5, 32, 17);
    dropShadow(p, rectPath(desk, 0.8), 1.6);
    woodBoard(p, desk, shade(cc::wood, -16), true, rng, 0.8);
    // Papers, a book, the ink pot and a candle.
    p.setPen(QPen(QColor(150, 140, 110), 0.5));
    p.setBrush(QColor(236, 226, 196));
    // The sheet is drawn about the origin, so it turns on its own middle, 8 degrees anticlockwise.
    // The restore drops the shift and the turn; otherwise everything after it would be moved and
    // tilted as well.
    p.save();
    p.translate(14, 13);
    p.rotate(-8);
    p.drawRect(QRectF(-4, -3, 8, 6.5));
    p.restore();
    p.setBrush(QColor(244, 236, 210));
    p.drawRect(QRectF(17, 10, 7, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 20, 20));
    p.drawRect(QRectF(26, 8.5, 6, 8));
    p.setBrush(cc::gold);
    p.drawRect(QRectF(26.8, 8.5, 0.8, 8));
    p.setBrush(cc::ink);
    // The pot's centre is also where the pale line begins, so the line seems to stand in the ink.
    p.drawEllipse(QPointF(9, 18), 1.6, 1.6);
    p.setPen(QPen(QColor(240, 240, 236), 0.6));
    p.drawLine(QPointF(9, 18), QPointF(12, 15.5));
    candle(p, QPointF(7.5, 9.5));
}

void crate(QPainter& p, QRectF r, Rng& rng) {
    dropShadow(p, rectPath(r, 0.5), 1.4);
    woodBoard(p, r, shade(cc::woodLight, rng.range(-26, -6)), rng.range(0, 1), rng, 0.5);
    p.setBrush(Qt::NoBrush);
    const QColor frame = shade(cc::wood, -20);
    p.setPen(QPen(frame, 1.6));
    // A stroke is centred on its path, so the frame, 1 pixel in with a 1.6 pen, covers 0.2 to 1.8
    // inside the edge. The last outline, 0.4 in with a 0.8 pen, covers 0 to 0.8 and so never
    // spills outside r.
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(frame, 1.2));
    // The brace starts 1.5 pixels in from two opposite corners, which is under the frame, so its
    // ends blend into a bar of the same colour.
    p.drawLine(r.topLeft() + QPointF(1.5, 1.5), r.bottomRight() - QPointF(1.5, 1.5));
    p.setPen(QPen(cc::woodDark, 0.8));
    p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
}

void crates(QImage&, QPainter& p, Rng& rng) {
    // The three boxes keep 2 pixels apart: the first ends at 20.5, the second starts at x 22.5 and
    // the third at y 22.5.
    crate(p, QRectF(2.5, 2.5, 18, 18), rng);
    crate(p, QRectF(22.5, 6.5, 14, 14), rng);
    crate(p, QRectF(8.5, 22.5, 15, 15), rng);
}

void woodenBench(QImage&, QPainter& p, Rng& rng) {
    const QRectF seat(2.5, 6, 34, 7);
    dropShadow(p, rectPath(seat, 0.6), 1.4);
    woodBoard(p, seat, shade(cc::wood, -4), true, rng, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::woodDark);
    p.drawRect(QRectF(6, 6, 1.2, 7));
    p.drawRect(QRectF(32, 6, 1.2, 7));
}

void bed(QImage&, QPainter& p, Rng& rng) {
    const QRectF frame(1.5, 2.5, 36, 14);
    dropShadow(p, rectPath(frame, 0.8), 1.4);
    // The dark board stays visible as the bedstead: at the edges, and between the pillow, which
    // ends at 10.5, and the blanket, which starts at 12.
    woodBoard(p, frame, cc::woodDark, false, rng, 0.8);
    // Pillow at the head, blanket over the rest.
    p.setPen(QPen(QColor(150, 144, 130), 0.6));
    p.setBrush(QColor(238, 234, 222));
    p.drawRoundedRect(QRectF(3.5, 4.5, 7, 10), 1.5, 1.5);
    QLinearGradient g(0, 4, 0, 15);
    g.setColorAt(0, QColor(70, 110, 170));
    g.setColorAt(1, QColor(30, 60, 110));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 36, 70), 0.7));
    p.drawRect(QRectF(12, 4, 24, 11));
    p.setPen(QPen(QColor(236, 232, 220), 1.2));
    // The pen's default square caps add half its width at both ends, so a line from 4.6 to 14.4
    // covers 4.0 to 15.0, the full width of the blanket.
    p.drawLine(QPointF(13, 4.6), QPointF(13, 14.4));
}

void closet(QImage&, QPainter& p, Rng& rng) {
    const QRectF body(2.5, 2.5, 14, 34);
    dropShadow(p, rectPath(body, 0.6), 1.6);
    woodBoard(p, body, shade(cc::wood, -14), false, rng, 0.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::woodDark, 1.0));
    p.drawRect(body.adjusted(1.5, 1.5, -1.5, -1.5));
    // The line at 19.5 halves the body, which runs from 2.5 to 36.5; the knobs sit 2 pixels either
    // side of it, one per door.
    p.drawLine(QPointF(2.5, 19.5), QPointF(16.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(cc::gold);
    p.drawEllipse(QPointF(13.5, 17.5), 0.9, 0.9);
    p.drawEllipse(QPointF(13.5, 21.5), 0.9, 0.9);
}

void bookstand(QImage&, QPainter& p, Rng& rng) {
    const QRectF stand(3.5, 4.5, 12, 11);
    dropShadow(p, rectPath(stand, 0.5), 1.3);
    woodBoard(p, stand, cc::wood, true, rng, 0.5);
    // An open book: two pages and the spine.
    p.setPen(QPen(QColor(130, 120, 96), 0.5));
    p.setBrush(QColor(244, 238, 216));
    p.drawRect(QRectF(4.5, 6, 5, 8));
    p.drawRect(QRectF(9.5, 6, 5, 8));
    p.setPen(QPen(QColor(110, 100, 90), 0.5));
    // Four lines of text to a page, at 7.5, 9, 10.5 and 12. The step of 1.5 is exact in binary, so
    // 13.5 is reliably left out.
    for (double y = 7.5; y < 13.5; y += 1.5) {
        p.drawLine(QPointF(5.3, y), QPointF(8.7, y));
        p.drawLine(QPointF(10.3, y), QPointF(13.7, y));
    }
    p.setPen(QPen(QColor(100, 20, 16), 1.0));
    p.drawLine(QPointF(9.5, 5.5), QPointF(9.5, 14.5));
}

void chest(QImage&, QPainter& p, Rng& rng) {
    const QRectF body(2.5, 4.5, 15, 11);
    dropShadow(p, rectPath(body, 0.8), 1.3);
    woodBoard(p, body, shade(cc::wood, 6), true, rng, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::iron);
    // Both straps stand 3 pixels in from the ends of the body, and the lock plate is centred
    // between them at x 10, flush with the lower edge.
    p.drawRect(QRectF(5.5, 4.5, 1.5, 11));
    p.drawRect(QRectF(13, 4.5, 1.5, 11));
    p.setBrush(cc::gold);
    p.drawRect(QRectF(8.5, 13, 3, 2.5));
    p.setBrush(cc::goldDark);
    p.drawRect(QRectF(9.6, 13.8, 0.8, 1.2));
}

// Built from the outside in: an iron disc, then boards over all but its outer 1.3 pixels, which
// remain as the hoop.
void barrelTop(QPainter& p, QPointF c, double r, Rng& rng) {
    QPainterPath lid;
    lid.addEllipse(c, r, r);
    dropShadow(p, lid, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::iron);
    p.drawPath(lid);
    QPainterPath inner;
    inner.addEllipse(c, r - 1.3, r - 1.3);
    p.save();
    // The boards are a square, so the clip trims them to the lid. It must be lifted by the restore
    // before the highlight at r - 0.6 is drawn, since that lies on the hoop, outside the clip.
    p.setClipPath(inner);
    woodBoard(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), shade(cc::wood, 10), false, rng, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::ironLight, 0.5));
    p.drawEllipse(c, r - 0.6, r - 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::woodDark);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.3), 0.8, 0.8);
}

void barrel(QImage&, QPainter& p, Rng& rng) { barrelTop(p, QPointF(9.5, 9.5), 7.5, rng); }

void rackedBarrels(QImage&, QPainter& p, Rng& rng) {
    // A rack with three barrels lying in it, hoops across their bellies.
    p.setPen(Qt::NoPen);
    p.setBrush(cc::woodDark);
    p.drawRect(QRectF(1, 3, 37, 1.8));
    p.drawRect(QRectF(1, 14.5, 37, 1.8));
    for (int i = 0; i < 3; ++i) {
        // Centres at 7, 19.5 and 32. The barrels are painted over the two rails, which then show
        // in the gaps between them.
        const double cx = 7 + i * 12.5;
        QPainterPath belly;
        belly.moveTo(cx - 4, 1.5);
        // A quadratic curve goes half way to its control point, so the belly is 5.3 pixels from
        // the centre at its widest, not 6.6. Neighbours, 12.5 apart, therefore stay 1.9 pixels
        // clear of each other.
        belly.quadTo(cx - 6.6, 9.5, cx - 4, 17.5);
        belly.lineTo(cx + 4, 17.5);
        belly.quadTo(cx + 6.6, 9.5, cx + 4, 1.5);
        belly.closeSubpath();
        dropShadow(p, belly, 1.2);
        // The gradient is set anew from cx, so each barrel has its own highlight, a little left of
        // its middle.
        QLinearGradient g(cx - 6, 0, cx + 6, 0);
        g.setColorAt(0, cc::woodDark);
        g.setColorAt(0.4, cc::woodLight);
        g.setColorAt(1, cc::woodDark);
        p.setBrush(g);
        p.setPen(QPen(cc::woodDark, 0.7));
        p.drawPath(belly);
        p.setPen(QPen(cc::iron, 1.1));
        p.drawLine(QPointF(cx - 5, 5), QPointF(cx + 5, 5));
        p.drawLine(QPointF(cx - 5, 14), QPointF(cx + 5, 14));
        (void)rng;
    }
}

// One upholstered piece. The gradient spans the piece's own corners, so pieces laid over one
// another are lit separately and the dark outline reads as a seam between them.
void velvet(QPainter& p, const QRectF& r, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, cc::velvetLight);
    g.setColorAt(1, cc::velvet);
    p.setBrush(g);
    p.setPen(QPen(cc::velvetDark, 0.8));
    p.drawRoundedRect(r, radius, radius);
}

void redChair(QImage&, QPainter& p, Rng&) {
    const QRectF body(3, 3, 14, 14);
    dropShadow(p, rectPath(body, 2.5), 1.4);
    velvet(p, body, 2.5);
    // Later pieces cover earlier ones: the arms start at y 5 and overlap the last 2 pixels of the
    // back, which ends at 7. The shadow was cast once, for the whole body.
    velvet(p, QRectF(3, 3, 14, 4), 1.5);    // back
    velvet(p, QRectF(3, 5, 3.2, 12), 1.4);  // arms
    velvet(p, QRectF(13.8, 5, 3.2, 12), 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::gold);
    p.drawEllipse(QPointF(10, 11.5), 0.7, 0.7);
}

void redCouch(QImage&, QPainter& p, Rng&) {
    const QRectF body(1.5, 3, 36, 14);
    dropShadow(p, rectPath(body, 2.5), 1.4);
    velvet(p, body, 2.5);
    velvet(p, QRectF(1.5, 3, 36, 4.2), 1.5);
    velvet(p, QRectF(1.5, 5, 3.6, 12), 1.4);
    velvet(p, QRectF(33.9, 5, 3.6, 12), 1.4);
    // Three cushions fill the space between the arms, which runs from 5.1 to 33.9. They start at
    // 5.6, 15.03 and 24.46 and the last ends at 33.46, leaving seams of about half a pixel
    // throughout.
    for (int i = 0; i < 3; ++i) velvet(p, QRectF(5.6 + i * 9.43, 7.6, 9.0, 8.9), 1.2);
}

void fireplace(QImage&, QPainter& p, Rng& rng) {
    // A stone hearth against the wall above, open to the room below, fire on the grate.
    QPainterPath hearth;
    // The masonry starts at y 0, so it meets whatever is placed in the cell above with no strip of
    // floor between.
    hearth.addRect(QRectF(1, 0, 37, 13.5));
    dropShadow(p, hearth, 1.4);
    fillOutlined(p, hearth, QColor(120, 116, 110), QColor(50, 48, 46));
    p.setPen(QPen(QColor(70, 68, 64), 0.6));
    for (double x = 5; x < 38; x += 6) p.drawLine(QPointF(x, 0), QPointF(x, 4));
    p.drawLine(QPointF(1, 4), QPointF(38, 4));
    const QRectF box(7.5, 4, 24, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 12));
    p.drawRect(box);
    // The last stop is fully transparent at radius 10, the half-width of the ellipse, so the glow
    // fades out sideways with no visible edge.
    QRadialGradient g(QPointF(19.5, 9.5), 10);
    g.setColorAt(0, cc::flameLight);
    g.setColorAt(0.4, cc::flame);
    g.setColorAt(1, QColor(120, 20, 0, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(19.5, 9.5), 10, 4.5);
    p.setPen(QPen(cc::woodDark, 1.6));
    p.drawLine(QPointF(13, 11.5), QPointF(25, 8));
    p.drawLine(QPointF(13, 8), QPointF(26, 11.5));
    // The flames come after the crossed logs so that they lick over them. They stand 2.8 apart in
    // alternating colours, each at one of three random heights: 8.5, 9.2 or 9.9.
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? cc::flameLight : cc::flame);
        p.drawEllipse(QPointF(14 + i * 2.8, 8.5 + rng.range(0, 2) * 0.7), 1.4, 2.0);
    }
    // The hearth stone in front.
    p.setBrush(QColor(104, 100, 96));
    p.setPen(QPen(QColor(50, 48, 46), 0.7));
    // Drawn last, because the glow reaches y 14 and this slab, starting at 13.5, hides the part
    // that runs out of the firebox.
    p.drawRect(QRectF(5.5, 13.5, 28, 4));
}

// cathedralTiles() finds an entry by exact, case-sensitive name and stops the generator if a
// catalogue row has none. The order here does not matter, as the catalogue sets the order of
// output. A name found in more than one page's list takes the last match.
const TileArt kArt[] = {
    {"pbroundtable", roundTable},
    {"pbsquaretable", squareTable},
    {"pbbenchtable", benchTable},
    {"pbwoodendesk", woodenDesk},
    {"pbcrates", crates},
    {"pbwoodenbench", woodenBench},
    {"pbbed", bed},
    {"pbcloset", closet},
    {"pbbookstand", bookstand},
    {"pbchest", chest},
    {"pbbarrel", barrel},
    {"pbrackedbarrels", rackedBarrels},
    {"pbredchair", redChair},
    {"pbredcouch", redCouch},
    {"pbfireplace", fireplace},
};

}  // namespace

// The span only refers to the table, which lasts as long as the program, so callers may keep
// pointers to its entries.
std::span<const TileArt> cathedralFurniture() { return kArt; }

}  // namespace art
