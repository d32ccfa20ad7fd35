// "Abandoned Cathedral", page "Various": pentagrams, coffins, altars, rug, skeletons, blood,
// slime and treasure.
#include "Cathedral.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Starts at -90 degrees, which is straight up because y grows downwards, and moves on 72 degrees a
// step, so the points run clockwise on screen from the top. For c = (19.5, 19.5) and r = 17 the
// first point is (19.5, 2.5).
QPolygonF starPoints(QPointF c, double r) {
    QPolygonF pts;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pts << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return pts;
}

// The inner ring and the star share the radius 14.5, so the star's tips touch that ring; change
// one and the other must follow. The painter keeps this pen and an empty brush afterwards, so
// callers set their own before they fill shapes.
void pentagramLines(QPainter& p, QColor colour, double width) {
    const QPointF c(19.5, 19.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width));
    p.drawEllipse(c, 17, 17);
    p.drawEllipse(c, 14.5, 14.5);
    const QPolygonF pts = starPoints(c, 14.5);
    QPainterPath star;
    star.moveTo(pts[0]);
    // Stepping two points at a time joins 0, 2, 4, 1, 3 and back to 0, which gives the crossed
    // star; a step of one would draw a plain pentagon. The last pass, i = 5, is 10 % 5 = 0 and
    // closes the figure.
    for (int i = 1; i <= 5; ++i) star.lineTo(pts[(i * 2) % 5]);
    p.drawPath(star);
}

void pentagram(QImage&, QPainter& p, Rng&) {
    pentagramLines(p, QColor(140, 14, 10), 1.3);
    p.setPen(Qt::NoPen);
    // The same angles with radius 17 put the candles on the outer ring, each straight out from a
    // tip of the star.
    for (QPointF pt : starPoints(QPointF(19.5, 19.5), 17)) candle(p, pt);
}

void pentagramGlow(QImage&, QPainter& p, Rng&) {
    QRadialGradient g(QPointF(19.5, 19.5), 20);
    g.setColorAt(0, QColor(255, 120, 20, 90));
    g.setColorAt(0.85, QColor(255, 90, 10, 60));
    // The halo reaches zero alpha at radius 20. The corners of the square lie about 27.6 from the
    // centre, past the last stop, and so stay transparent although the whole square is filled.
    g.setColorAt(1, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 39, 39));
    // The wide, translucent strokes go down first and the thin, bright ones on top, which makes
    // the lines seem to shine. Swapped, the orange would dull the bright core.
    pentagramLines(p, QColor(255, 110, 20, 110), 3.2);
    pentagramLines(p, QColor(255, 236, 150), 1.1);
}

// Builds a six-cornered outline centred on x = 9.5, widest at midY as long as half is larger than
// endHalf. The foot is two pixels wider than the head: with endHalf 4.5 the top runs from 5.5 to
// 13.5 and the bottom from 4.5 to 14.5.
QPainterPath coffinShape(double top, double bottom, double midY, double half, double endHalf) {
    QPainterPath s;
    s.moveTo(10 - endHalf, top);
    s.lineTo(10 + endHalf - 1, top);
    s.lineTo(10 + half - 1, midY);
    s.lineTo(10 + endHalf - 1 + 1, bottom);
    s.lineTo(10 - endHalf - 1, bottom);
    s.lineTo(10 - half, midY);
    s.closeSubpath();
    return s;
}

void coffin(QImage&, QPainter& p, Rng& rng) {
    const QPainterPath box = coffinShape(2, 37, 11, 8, 4.5);
    dropShadow(p, box, 1.5);
    p.save();
    // The board is drawn as a full 20 by 40 rectangle, and the clip cuts it to the coffin's
    // outline. The clip has to be gone before the outline is stroked, or the outer half of that
    // line would be cut off too.
    p.setClipPath(box);
    woodBoard(p, QRectF(0, 0, 20, 40), shade(cc::wood, -22), false, rng, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::woodDark, 1.0));
    p.drawPath(box);
    p.setPen(QPen(shade(cc::woodDark, -20), 0.6));
    // The same shape with smaller measures makes the inset line of the lid; at its widest it runs
    // from x = 4 to 15, inside the box's 2 to 17.
    p.drawPath(coffinShape(4, 35, 11, 6, 3.2));
    p.setPen(QPen(cc::goldLight, 1.2));
    p.drawLine(QPointF(9.5, 10), QPointF(9.5, 24));
    p.drawLine(QPointF(6.5, 14), QPointF(12.5, 14));
}

void coffin2(QImage&, QPainter& p, Rng&) {
    // A stone sarcophagus with a carved knight's sword on its lid.
    const QRectF lid(3.5, 2.5, 12, 34);
    dropShadow(p, rectPath(lid, 2), 1.6);
    QLinearGradient g(lid.topLeft(), lid.topRight());
    g.setColorAt(0, QColor(208, 204, 196));
    g.setColorAt(1, QColor(150, 146, 138));
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 68, 64), 1.0));
    p.drawRoundedRect(lid, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 106, 100), 0.7));
    p.drawRoundedRect(lid.adjusted(2, 2, -2, -2), 1, 1);
    p.setPen(QPen(QColor(96, 92, 86), 1.0));
    // Blade, guard and pommel are centred on x = 9.5, the middle of the lid (3.5 + 12 / 2). The
    // guard crosses the blade at y = 12 and the pommel is drawn last, over the blade's upper end.
    p.drawLine(QPointF(9.5, 8), QPointF(9.5, 32));
    p.drawLine(QPointF(6.5, 12), QPointF(12.5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 92, 86));
    p.drawEllipse(QPointF(9.5, 7), 1.4, 1.4);
}

// The gold bands run across the two short ends, 1.2 in from the edge. The painter is left with the
// gold pen and the velvet brush, so the caller has to set both again.
void cloth(QPainter& p, const QRectF& r) {
    p.setPen(QPen(cc::velvetDark, 0.7));
    p.setBrush(cc::velvet);
    p.drawRect(r);
    p.setPen(QPen(cc::gold, 0.8));
    p.drawLine(QPointF(r.left(), r.top() + 1.2), QPointF(r.right(), r.top() + 1.2));
    p.drawLine(QPointF(r.left(), r.bottom() - 1.2), QPointF(r.right(), r.bottom() - 1.2));
}

void altar(QImage&, QPainter& p, Rng&) {
    // A dais of two steps, the altar block on it, a red runner and candles.
    p.setPen(QPen(QColor(70, 68, 64), 0.8));
    p.setBrush(QColor(168, 164, 156));
    // Both steps, the block and the runner are centred on x = 19.5, for instance 1.5 + 36 / 2 and
    // 16 + 7 / 2. Keep that when changing a width, or the altar looks shifted on its dais.
    p.drawRect(QRectF(1.5, 3.5, 36, 33));
    p.setBrush(QColor(186, 182, 174));
    p.drawRect(QRectF(4.5, 6.5, 30, 27));
    const QRectF block(7.5, 12.5, 24, 14);
    dropShadow(p, rectPath(block), 1.6);
    QLinearGradient g(block.topLeft(), block.bottomRight());
    g.setColorAt(0, QColor(226, 222, 212));
    g.setColorAt(1, QColor(160, 156, 148));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 58, 54), 1.0));
    p.drawRect(block);
    cloth(p, QRectF(16, 12.5, 7, 14));
    p.setPen(QPen(cc::goldDark, 0.6));
    p.setBrush(cc::gold);
    p.drawEllipse(QPointF(19.5, 19.5), 2.2, 2.2);
    for (QPointF c : {QPointF(10.5, 15.5), QPointF(28.5, 15.5), QPointF(10.5, 23.5), QPointF(28.5, 23.5)}) candle(p, c);
}

void altar2(QImage&, QPainter& p, Rng& rng) {
    // A dark sacrificial slab with blood in its channel and a skull at its head.
    const QRectF slab(5.5, 5.5, 28, 28);
    dropShadow(p, rectPath(slab, 1), 1.8);
    p.setPen(QPen(QColor(24, 22, 22), 1.0));
    p.setBrush(QColor(70, 66, 64));
    p.drawRoundedRect(slab, 1, 1);
    p.setBrush(QColor(96, 92, 88));
    p.drawRect(slab.adjusted(3, 3, -3, -3));
    p.setPen(QPen(cc::bloodDark, 2.0));
    p.setBrush(Qt::NoBrush);
    // An inset of 5.5 from the slab puts the middle of this two-pixel line on a square from 11 to
    // 28, well inside the lighter top, which runs from 8.5 to 30.5.
    p.drawRect(slab.adjusted(5.5, 5.5, -5.5, -5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(cc::blood);
    // This pool is the one part of the slab's picture that draws on rng in this function. It is
    // painted before the skull, so the skull stays whole where the two come close.
    p.drawPath(blobPath(QPointF(21, 22), 4.2, 0.35, rng));
    // Skull at the head of the slab.
    p.setBrush(cc::bone);
    p.setPen(QPen(cc::boneDark, 0.7));
    p.drawEllipse(QPointF(19.5, 13), 3.4, 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::ink);
    p.drawEllipse(QPointF(18.2, 13), 0.9, 0.9);
    p.drawEllipse(QPointF(20.8, 13), 0.9, 0.9);
    // The candles stand two pixels outside the slab's corners, which lie at 5.5 and 33.5.
    for (QPointF c : {QPointF(3.5, 3.5), QPointF(35.5, 3.5), QPointF(3.5, 35.5), QPointF(35.5, 35.5)}) candle(p, c);
}

void rug(QImage&, QPainter& p, Rng&) {
    const QRectF r(3.5, 3.5, 32, 32);
    dropShadow(p, rectPath(r), 1.0, 60);
    // Fringe at two ends.
    p.setPen(QPen(QColor(226, 210, 160), 0.7));
    // The threads stand at 4.5, 6.5 and so on up to 34.5, sixteen at each end. They are drawn
    // before the rug's field, whose edge then covers their inner ends.
    for (double x = 4.5; x < 35.5; x += 2) {
        p.drawLine(QPointF(x, 1.5), QPointF(x, 3.5));
        p.drawLine(QPointF(x, 35.5), QPointF(x, 37.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 14, 14));
    // Three filled squares are laid on each other, and each leaves only a rim of the one below:
    // two pixels of dark red, then 1.5 of gold around the velvet.
    p.drawRect(r);
    p.setBrush(cc::goldDark);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.setBrush(cc::velvet);
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
    // Medallion and corner marks.
    QPainterPath diamond;
    diamond.moveTo(19.5, 10);
    diamond.lineTo(29, 19.5);
    diamond.lineTo(19.5, 29);
    diamond.lineTo(10, 19.5);
    diamond.closeSubpath();
    fillOutlined(p, diamond, QColor(40, 40, 90), cc::gold, 1.2);
    p.setBrush(cc::gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(19.5, 19.5), 2.5, 2.5);
    // The corner marks use 10 and 29, the same limits as the tips of the diamond, so they line up
    // with it.
    for (QPointF c : {QPointF(10, 10), QPointF(29, 10), QPointF(10, 29), QPointF(29, 29)}) p.drawEllipse(c, 1.4, 1.4);
}

// The dark stroke is one pixel wider and goes first, so half a pixel of it shows on both sides as
// an outline. The pen is changed, the brush is not.
void boneLine(QPainter& p, QPointF a, QPointF b, double w = 1.6) {
    p.setPen(QPen(cc::boneDark, w + 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(cc::bone, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void skeletonBones(QPainter& p) {
    // Lying on its back, head to the top left, along the diagonal of the cell.
    p.save();
    // Moving the origin to (19.5, 19.5) and back makes the turn go round the middle of the cell.
    // Minus 20 degrees is anticlockwise on screen: the skull's centre at (19.5, 7) lands near
    // (15.2, 7.8). The bones below can therefore be given as for an upright figure.
    p.translate(19.5, 19.5);
    p.rotate(-20);
    p.translate(-19.5, -19.5);
    boneLine(p, QPointF(19.5, 11), QPointF(19.5, 25), 1.3);  // spine
    for (int i = 0; i < 4; ++i) {                            // ribs
        const double y = 13 + i * 2.2;
        // The ribs narrow downwards, from a half width of 5.5 at the first to 3.7 at the fourth.
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper half of each
        // ellipse.
        const double w = 5.5 - i * 0.6;
        p.setPen(QPen(cc::boneDark, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(19.5 - w, y - 1.5, 2 * w, 4), 0, 180 * 16);
        p.setPen(QPen(cc::bone, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(19.5 - w, y - 1.5, 2 * w, 4), 0, 180 * 16);
    }
    boneLine(p, QPointF(14, 12.5), QPointF(11, 20));  // arms
    boneLine(p, QPointF(11, 20), QPointF(12.5, 27));
    boneLine(p, QPointF(25, 12.5), QPointF(28, 19));
    boneLine(p, QPointF(28, 19), QPointF(30.5, 25));
    // The pelvis follows the spine and hides its lower end; the legs come after it, so their tops
    // lie over the pelvis.
    p.setPen(QPen(cc::boneDark, 0.8));  // pelvis
    p.setBrush(cc::bone);
    p.drawEllipse(QPointF(19.5, 26.5), 4, 2.4);
    boneLine(p, QPointF(17, 28), QPointF(15, 35));  // legs
    boneLine(p, QPointF(15, 35), QPointF(14.5, 38));
    boneLine(p, QPointF(22, 28), QPointF(25, 34.5));
    boneLine(p, QPointF(25, 34.5), QPointF(27.5, 37.5));
    // Skull.
    p.setPen(QPen(cc::boneDark, 0.8));
    p.setBrush(cc::bone);
    p.drawEllipse(QPointF(19.5, 7), 3.8, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::ink);
    p.drawEllipse(QPointF(18, 7.5), 1.0, 1.1);
    p.drawEllipse(QPointF(21, 7.5), 1.0, 1.1);
    p.drawRect(QRectF(19.1, 9.2, 0.8, 0.9));
    p.restore();
}

void skeleton(QImage&, QPainter& p, Rng&) { skeletonBones(p); }

// Keeps a stain of radius r inside the picture, off its rim and the mortar, so no drop is cut.
QPointF inside(QPainter& p, QPointF c, double r) {
    const double w = p.device()->width(), h = p.device()->height();
    return QPointF(std::clamp(c.x(), r + 1.5, w - 2.5 - r), std::clamp(c.y(), r + 1.5, h - 2.5 - r));
}

// Paints a darker blob 0.7 larger, then the body over it. Each outline takes its own random
// values, so the rim shows with uneven width instead of as an even line. Old blood is partly
// transparent and lets the floor through.
void bloodPool(QPainter& p, QPointF c, double r, Rng& rng, bool fresh, int drops) {
    const QColor body = fresh ? cc::blood : QColor(104, 22, 16, 200);
    const QColor rim = fresh ? cc::bloodDark : QColor(70, 10, 8, 210);
    const double reach = (r + 0.7) * 1.38;
    c = inside(p, c, reach);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(blobPath(c, r + 0.7, 0.38, rng, 8));
    p.setBrush(body);
    p.drawPath(blobPath(c, r, 0.32, rng, 8));
    for (int i = 0; i < drops; ++i) {
        // A drop's centre is aimed between 1.5 and 5.5 pixels beyond the pool's nominal radius, in
        // any direction; even drops take the body colour and odd ones the rim's.
        const double a = rng.unit() * 2 * M_PI, d = r + 1.5 + rng.unit() * 4;
        const double dr = 0.6 + rng.unit() * 0.8;
        p.setBrush(i % 2 ? rim : body);
        p.drawEllipse(inside(p, QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a)), dr), dr, dr);
    }
    // Only fresh blood gets the small wet highlight, up and to the left of the centre.
    if (fresh) {
        p.setBrush(QColor(255, 140, 130, 190));
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.22, r * 0.15);
    }
}

// The pool has to come first so that the bones lie on it. The bones use no random values, so this
// is the same skeleton as in the plain picture.
void bloodySkeleton(QImage&, QPainter& p, Rng& rng) {
    bloodPool(p, QPointF(21, 22), 10, rng, true, 6);
    skeletonBones(p);
}

void bloodstain1(QImage&, QPainter& p, Rng& rng) { bloodPool(p, QPointF(9.5, 9.5), 6, rng, false, 3); }
void bloodstain2(QImage&, QPainter& p, Rng& rng) {
    bloodPool(p, QPointF(7, 8), 4, rng, false, 2);
    bloodPool(p, QPointF(12.5, 12.5), 3.5, rng, false, 2);
}
void bloodstain3(QImage&, QPainter& p, Rng& rng) {
    // A wide wipe of old blood where something was dragged: overlapping dabs along a curve.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        // The dabs go from (5, 13.5) to (14.5, 5.5), and the sine term bends the path down by up
        // to 1.5; at t = 0.5 the centre is (9.75, 11). The radius shrinks from 3.0 to 2.2, and
        // overlapping dabs darken each other because their alpha is 120.
        const QPointF c(5 + t * 9.5, 13.5 - t * 8 + std::sin(t * M_PI) * 1.5);
        p.setBrush(QColor(100, 22, 16, 120));
        p.drawPath(blobPath(c, 3.0 - t * 0.8, 0.3, rng, 6));
    }
    p.setPen(QPen(QColor(66, 10, 8, 150), 0.7));
    p.drawLine(QPointF(4.5, 12.5), QPointF(14, 5.5));
    p.drawLine(QPointF(6, 15), QPointF(15, 7.5));
}
void blood1(QImage&, QPainter& p, Rng& rng) { bloodPool(p, QPointF(9.5, 9.5), 5.5, rng, true, 5); }
void blood2(QImage&, QPainter& p, Rng& rng) {
    bloodPool(p, QPointF(7, 11), 3.6, rng, true, 3);
    bloodPool(p, QPointF(13, 6.5), 2.6, rng, true, 3);
}
void blood3(QImage&, QPainter& p, Rng& rng) {
    // Splashes: a spray of drops.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Every third drop, beginning with the first, is dark: five of the fourteen.
        p.setBrush(i % 3 ? cc::blood : cc::bloodDark);
        const double r = 0.6 + rng.unit() * 1.3;
        p.drawEllipse(inside(p, QPointF(3 + rng.unit() * 13, 3 + rng.unit() * 13), r), r, r);
    }
    bloodPool(p, QPointF(10, 10), 2.5, rng, true, 0);
}

void slimeBlob(QPainter& p, QPointF c, double r, Rng& rng) {
    // One outline serves both the shadow, moved by (1, 1), and the body. A second call would take
    // new random values and the shadow would no longer match.
    const QPainterPath outer = blobPath(c, r, 0.3, rng, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(outer.translated(1, 1));
    // The gradient's centre is shifted towards the upper left, while its radius of 1.4 r still
    // reaches about to the opposite edge, so the dark green gathers at the lower right.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, cc::slimeLight);
    g.setColorAt(0.6, cc::slime);
    g.setColorAt(1, cc::slimeDark);
    p.setBrush(g);
    p.setPen(QPen(cc::slimeDark, 0.8));
    p.drawPath(outer);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 255, 200, 200));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.22, r * 0.16);
}

void greenSlime1(QImage&, QPainter& p, Rng& rng) { slimeBlob(p, QPointF(9.5, 9.5), 6.5, rng); }
void greenSlime2(QImage&, QPainter& p, Rng& rng) {
    slimeBlob(p, QPointF(6.5, 7), 4, rng);
    slimeBlob(p, QPointF(13, 12.5), 3.6, rng);
    slimeBlob(p, QPointF(5.5, 14.5), 2, rng);
}
void greenSlime3(QImage&, QPainter& p, Rng& rng) {
    // A spreading puddle with bubbles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 20, 170));
    p.drawPath(blobPath(QPointF(9.5, 10), 8, 0.25, rng, 9));
    slimeBlob(p, QPointF(9, 10), 4.5, rng);
    // slimeBlob leaves a filling brush behind; without this reset the bubbles would be solid spots
    // instead of rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cc::slimeLight, 0.7));
    p.drawEllipse(QPointF(14.5, 5.5), 1.2, 1.2);
    p.drawEllipse(QPointF(4.5, 15), 0.9, 0.9);
}

void treasure(QImage&, QPainter& p, Rng& rng) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(10.5, 11), 8, 6.5);
    for (int i = 0; i < 16; ++i) {
        // The square root spreads the coins evenly over the disc; a plain random distance would
        // crowd them in the middle. A value of 0.25 gives 3, half the radius, and a quarter of the
        // disc's area lies within it. The factor 0.85 below flattens the heap.
        const double a = rng.unit() * 2 * M_PI, d = std::sqrt(rng.unit()) * 6;
        const QPointF c(9.5 + d * std::cos(a), 10 + d * std::sin(a) * 0.85);
        p.setPen(QPen(cc::goldDark, 0.6));
        p.setBrush(i % 3 ? cc::gold : cc::goldLight);
        p.drawEllipse(c, 1.8, 1.5);
    }
    // A ruby and a sapphire on the heap.
    p.setPen(QPen(QColor(80, 0, 0), 0.5));
    p.setBrush(QColor(230, 30, 40));
    p.drawEllipse(QPointF(8, 8.5), 1.5, 1.5);
    p.setPen(QPen(QColor(10, 20, 70), 0.5));
    p.setBrush(QColor(60, 110, 230));
    p.drawEllipse(QPointF(12.5, 11.5), 1.3, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240));
    // The glint sits half a pixel up and left of the ruby's centre and must follow it to stay
    // visible.
    p.drawEllipse(QPointF(7.5, 8), 0.5, 0.5);
}

// Ties a control name to the function that draws it. The functions share one signature, which is
// why some take an image or an Rng they leave unnamed. A new picture needs its function above and
// an entry here.
const TileArt kArt[] = {
    {"pbpentagram", pentagram},
    {"pbpentagramglow", pentagramGlow},
    {"pbcoffin", coffin},
    {"pbcoffin2", coffin2},
    {"pbaltar", altar},
    {"pbaltar2", altar2},
    {"pbrug", rug},
    {"pbskeleton", skeleton},
    {"pbbloodyskeleton", bloodySkeleton},
    {"pbbloodstain1", bloodstain1},
    {"pbblood1", blood1},
    {"pbbloodstain2", bloodstain2},
    {"pbblood2", blood2},
    {"pbgreenslime1", greenSlime1},
    {"pbgreenslime2", greenSlime2},
    {"pbgreenslime3", greenSlime3},
    {"pbtreasure", treasure},
    {"pbbloodstain3", bloodstain3},
    {"pbblood3", blood3},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run, and its length follows
// the table.
std::span<const TileArt> cathedralVarious() { return kArt; }

}  // namespace art
