// "Grave Dungeon", page "Various": pentagram, sarcophagus, tomb, coffins, webs, darkness,
// skeletons, burns, blood, slime and treasure.
#include "Dungeon.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

// Draws small dungeon pictures with painter strokes at fixed coordinates, some centred on 19.5 and
// others on 9.5. The functions that go into kArt share one signature, and dungeonVarious hands
// that table out as pairs of a name and a drawing function. Pen, brush and clip stay on the
// painter between strokes, so later shapes cover earlier ones and a changed order changes the
// picture. Irregular shapes take their numbers from the Rng passed in, so one more or one fewer
// draw shifts what follows. The darkness picture writes pixels straight to the image, while the
// others leave the image argument unused.
void pentagram(QImage&, QPainter& p, Rng&) {
    // Daubed in blood on the stones, a candle at each point.
    const QPointF c(19.5, 19.5);
    QPolygonF pts;
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 degrees puts the first tip at the top, (19.5, 5.5), because y grows
        // downwards.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pts << QPointF(c.x() + 14 * std::cos(a), c.y() + 14 * std::sin(a));
    }
    QPainterPath star;
    star.moveTo(pts[0]);
    // Stepping two tips at a time visits 0, 2, 4, 1, 3 and then 0 again, which gives the crossed
    // star in one closed stroke. Steps of one would draw a plain pentagon.
    for (int i = 1; i <= 5; ++i) star.lineTo(pts[(i * 2) % 5]);
    p.setBrush(Qt::NoBrush);
    // The wide dark stroke goes first and the narrower one on top, which leaves a dark rim of
    // about 0.55 on both sides of the line.
    for (auto [colour, width] : {std::pair{QColor(50, 0, 0, 200), 2.4}, std::pair{dg::blood, 1.3}}) {
        p.setPen(QPen(colour, width));
        p.drawEllipse(c, 17, 17);
        p.drawPath(star);
    }
    p.setPen(QPen(QColor(150, 20, 14), 0.6));
    p.drawEllipse(c, 17, 17);
    // The star's tips lie at radius 14 but the circle at 17, so the factor moves the stubs out
    // onto the circle: the top one goes from (19.5, 5.5) to (19.5, 2.5).
    for (QPointF pt : pts) stub(p, c + (pt - c) * (17.0 / 14.0));
}

// Lays the shadow first, then fills the path with a gradient from light at the top left to dark at
// the bottom right. The gradient runs over fixed coordinates (0,0) to (20,40), not over the path's
// own bounds. The brush and pen stay set on return, so callers choose their own before drawing on.
void slabShade(QPainter& p, const QPainterPath& s, QColor base) {
    dropShadow(p, s, 1.5, 120);
    QLinearGradient g(0, 0, 20, 40);
    g.setColorAt(0, shade(base, 26));
    g.setColorAt(1, shade(base, -22));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 26, 22), 1.0));
    p.drawPath(s);
}

void sarcophagus(QImage&, QPainter& p, Rng& rng) {
    const QPainterPath box = rectPath(QRectF(2, 1.5, 15, 36), 2.5);
    slabShade(p, box, dg::rock);
    // The carved figure on the lid: head, folded hands, feet.
    p.setPen(QPen(QColor(50, 46, 42), 0.8));
    // This brush fills both the head and the body, a little lighter than the slab so that the
    // figure stands out from it.
    p.setBrush(shade(dg::rock, 14));
    p.drawEllipse(QPointF(9.5, 7.5), 3, 3);
    QPainterPath body;
    body.moveTo(5.5, 11.5);
    body.lineTo(13.5, 11.5);
    body.lineTo(12, 33);
    body.lineTo(7, 33);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(7, 17), QPointF(9.5, 19));
    p.drawLine(QPointF(12, 17), QPointF(9.5, 19));
    p.setPen(QPen(QColor(40, 36, 32), 0.6));
    p.drawLine(QPointF(3, 30), QPointF(6, 26));  // a crack
    p.setPen(Qt::NoPen);
    // The part-transparent green lets the stone show through the stain.
    p.setBrush(QColor(70, 130, 30, 140));
    p.drawPath(blobPath(QPointF(14.5, 34), 1.6, 0.4, rng, 6));
}

void tomb(QImage&, QPainter& p, Rng& rng) {
    const QPainterPath slab = rectPath(QRectF(2.5, 2, 14, 35), 0.5);
    slabShade(p, slab, shade(dg::rock, -10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 36, 32), 0.8));
    p.drawRect(QRectF(4.5, 4, 10, 31));
    p.setPen(QPen(QColor(40, 36, 32), 1.4));
    p.drawLine(QPointF(9.5, 8), QPointF(9.5, 22));
    p.drawLine(QPointF(6, 12), QPointF(13, 12));
    p.setPen(QPen(shade(dg::rock, 30), 0.6));
    p.drawLine(QPointF(10.2, 8.5), QPointF(10.2, 22));
    // Broken corner.
    p.setPen(Qt::NoPen);
    // The dark triangle is painted over the finished slab instead of being cut out of its path.
    // Its corner at (16.6, 37.2) lies just past the slab's edges at 16.5 and 37, so no strip of
    // stone is left there.
    p.setBrush(QColor(24, 19, 14));
    QPainterPath chip;
    chip.moveTo(16.6, 30);
    chip.lineTo(16.6, 37.2);
    chip.lineTo(12, 37.2);
    chip.closeSubpath();
    p.drawPath(chip);
    stoneChunk(p, QPointF(17.5, 38), 1.2, dg::rock, rng);
}

// Builds a six-sided outline, symmetric about x = 9.5, that is endHalf wide to either side at the
// top and bottom and half wide at midY. With half 7.5 and endHalf 4 it spans 5.5 to 13.5 at the
// ends and 2 to 17 at its widest.
QPainterPath coffinShape(double top, double bottom, double midY, double half, double endHalf) {
    QPainterPath s;
    s.moveTo(9.5 - endHalf, top);
    s.lineTo(9.5 + endHalf, top);
    s.lineTo(9.5 + half, midY);
    s.lineTo(9.5 + endHalf, bottom);
    s.lineTo(9.5 - endHalf, bottom);
    s.lineTo(9.5 - half, midY);
    s.closeSubpath();
    return s;
}

// Paints the shadow before the clip is set, since the clip would cut it away, and the outline
// after the clip is lifted, so that it keeps its full width and covers the cut ends of the boards.
void coffinBox(QPainter& p, const QPainterPath& box, Rng& rng, QColor base) {
    dropShadow(p, box, 1.5);
    p.save();
    p.setClipPath(box);
    // Three boards of width 6 run from x = 1 to 19 and so cover the coffin's 2 to 17, with the
    // clip trimming the rest. The random shade makes the boards differ, and radius 0 keeps them
    // square so that no gaps open at the seams.
    for (int i = 0; i < 3; ++i) woodBoard(p, QRectF(1 + i * 6, 0, 6, 40), shade(base, rng.range(-10, 8)), false, rng, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dg::woodDark, 1.0));
    p.drawPath(box);
}

void coffin(QImage&, QPainter& p, Rng& rng) {
    const QPainterPath box = coffinShape(2, 37, 11, 7.5, 4);
    coffinBox(p, box, rng, shade(dg::wood, -18));
    p.setPen(QPen(dg::iron, 1.0));
    p.drawLine(QPointF(4, 11), QPointF(15, 11));
    // The lower band is shorter because the coffin tapers: at y = 30 its sides are at about 4.6
    // and 14.4, so 5 to 14 stays on the wood.
    p.drawLine(QPointF(5, 30), QPointF(14, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(dg::ironLight);
    for (QPointF n : {QPointF(5, 11), QPointF(14, 11), QPointF(6, 30), QPointF(13, 30), QPointF(9.5, 4), QPointF(9.5, 35)})
        p.drawEllipse(n, 0.6, 0.6);
}

void coffin2(QImage&, QPainter& p, Rng& rng) {
    // Open: the lid pushed aside, its owner still in.
    const QPainterPath box = coffinShape(2, 37, 11, 7.5, 4);
    coffinBox(p, box, rng, shade(dg::wood, -10));
    // The opening is the same shape drawn in by 1.5 at the top, the bottom and the widest point,
    // which leaves a rim of wood around it.
    const QPainterPath inside = coffinShape(3.5, 35.5, 11, 6, 2.8);
    fillOutlined(p, inside, QColor(26, 16, 10), QColor(14, 8, 4), 0.6);
    p.save();
    // The clip keeps the bones inside the opening, so nothing drawn here can spill onto the rim.
    p.setClipPath(inside);
    skull(p, QPointF(9.5, 7.5), 2.6, 180);
    for (double y = 12; y < 20; y += 1.6) {
        p.setPen(QPen(dg::bone, 0.8));
        p.drawLine(QPointF(6.5, y), QPointF(12.5, y + 0.4));
    }
    // The spine comes after the ribs so that it lies across them.
    p.setPen(QPen(dg::bone, 1.0));
    p.drawLine(QPointF(9.5, 11), QPointF(9.5, 22));
    bone(p, QPointF(8, 22.5), QPointF(7.5, 33), 0.9);
    bone(p, QPointF(11, 22.5), QPointF(11.5, 33), 0.9);
    p.restore();
}

// Fans straight spokes out from the hub between angles a0 and a1, then joins them with rings
// placed at fractions of the spoke length. At least two spokes are needed, because the angle step
// divides by spokes - 1.
void webLines(QPainter& p, QPointF hub, double len, double a0, double a1, int spokes, int rings, Rng& rng, QColor line) {
    std::vector<QPointF> ends;
    for (int i = 0; i < spokes; ++i) {
        // Both end angles get a spoke: six spokes over a quarter turn stand 18 degrees apart.
        const double a = a0 + (a1 - a0) * i / (spokes - 1);
        ends.push_back(QPointF(hub.x() + len * std::cos(a), hub.y() + len * std::sin(a)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.8));
    for (QPointF e : ends) p.drawLine(hub, e);
    QColor thin = line;
    thin.setAlpha(line.alpha() * 3 / 4);
    p.setPen(QPen(thin, 0.6));
    for (int r = 1; r <= rings; ++r) {
        // The extra 0.6 keeps the outermost ring short of the spoke ends: with six rings it sits
        // at 6 / 6.6, about 0.91. The jitter of up to 0.02 either way is drawn once per ring, so a
        // ring keeps the same fraction on all its spokes.
        const double t = double(r) / (rings + 0.6) + (rng.unit() - 0.5) * 0.04;
        QPainterPath ring;
        for (size_t i = 0; i < ends.size(); ++i) {
            const QPointF q = hub + (ends[i] - hub) * t;
            if (i == 0) ring.moveTo(q);
            else {
                const QPointF prev = hub + (ends[i - 1] - hub) * t;
                // The control point is the middle of the chord pulled 12% towards the hub, so the
                // thread sags inwards between two spokes. A quadratic curve reaches half of that,
                // about 6%.
                ring.quadTo((prev + q) / 2 + (hub - (prev + q) / 2) * 0.12, q);
            }
        }
        p.drawPath(ring);
    }
}

void spiderweb(QImage&, QPainter& p, Rng& rng) {
    // A web across a room's corner (top left), and its spider.
    webLines(p, QPointF(0, 0), 38, 0.0, M_PI / 2, 6, 6, rng, QColor(220, 216, 206, 170));
    p.setPen(QPen(QColor(220, 216, 206, 110), 0.6));
    p.drawLine(QPointF(14, 12), QPointF(27, 30));
    p.setPen(QPen(QColor(16, 12, 10), 0.7));
    const QPointF s(17, 15);
    // Four pairs of legs start from the body's centre, and the body is painted afterwards to hide
    // where they meet.
    for (int i = 0; i < 4; ++i) {
        const double dy = -2 + i * 1.3;
        p.drawLine(s, s + QPointF(-3.2, dy * 1.4));
        p.drawLine(s, s + QPointF(3.2, dy * 1.4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(s, 1.9, 2.3);
    p.setBrush(QColor(140, 20, 10));
    p.drawEllipse(s + QPointF(0, 0.6), 0.6, 0.7);
}

void cocoon(QImage&, QPainter& p, Rng& rng) {
    // A body wrapped in silk, strung up by threads to the corners.
    p.setPen(QPen(QColor(220, 216, 206, 130), 0.6));
    for (QPointF e : {QPointF(0, 0), QPointF(39, 2), QPointF(2, 39), QPointF(38, 37), QPointF(20, 0)})
        p.drawLine(QPointF(19.5, 19.5), e);
    p.save();
    // Moving before turning makes the body spin about its own centre at (19.5, 19.5). In the other
    // order the centre itself would swing round the image's corner.
    p.translate(19.5, 19.5);
    p.rotate(-35);
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 7, 15);
    // The shadow's offset turns with the painter, so (1.5, 1.5) becomes about (2.1, 0.4) on the
    // image and the shadow falls mostly to the right.
    dropShadow(p, body, 1.5, 120);
    QRadialGradient g(QPointF(-2.5, -5), 15);
    g.setColorAt(0, QColor(240, 236, 222));
    g.setColorAt(1, QColor(140, 132, 116));
    p.setBrush(g);
    p.setPen(QPen(QColor(96, 88, 72), 0.8));
    p.drawPath(body);
    p.setClipPath(body);
    p.setPen(QPen(QColor(120, 112, 96, 200), 0.6));
    // The wrapping lines run to 8 on either side, past the body's half width of 7, and the clip
    // trims them at its edge. Their random ends make the slopes differ.
    for (double y = -15; y < 16; y += 2.2) p.drawLine(QPointF(-8, y + rng.unit()), QPointF(8, y + 2.5 + rng.unit()));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 10, 6, 170));
    // The painter is back in image coordinates here, so the stain is neither moved nor turned.
    p.drawEllipse(QPointF(23, 25), 1.4, 1.0);
}

void darkness(QImage& img, QPainter&, Rng&) {
    // Unlit space: near-black, a faint texture that repeats every 40 pixels so an area of it
    // shows no joins.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The first sine repeats every 20 pixels, the second sine and the cosine every 40, so
            // the pattern meets itself at both edges. Changing a divisor can break that. At (0, 0)
            // v is 1, s is 5 and the colour is (7, 6, 5).
            const double v = std::sin(x * M_PI / 10) * std::sin(y * M_PI / 20) + std::cos((x + y) * M_PI / 20);
            const int s = int(std::lround(3 + v * 2.0));
            px(img, x, y, QColor(s + 2, s + 1, s));
        }
}

void skeletonAt(QPainter& p, Rng& rng) {
    // Lying on its back, head to the top left.
    p.setPen(QPen(dg::boneDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 22));
    p.setPen(QPen(dg::bone, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 22));
    for (int i = 0; i < 5; ++i) {  // ribs across the spine
        // The centres step along the spine from (12.8, 12.8) to (18.8, 19.2), and the strokes
        // through them cross it at nearly a right angle.
        const QPointF c(12.8 + i * 1.5, 12.8 + i * 1.6);
        p.setPen(QPen(dg::boneDark, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-3.0, 2.6), c + QPointF(3.0, -2.6));
        p.setPen(QPen(dg::bone, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-3.0, 2.6), c + QPointF(3.0, -2.6));
    }
    bone(p, QPointF(10, 15), QPointF(6, 22), 1.0);   // arms
    bone(p, QPointF(6, 22), QPointF(9, 28), 0.8);
    bone(p, QPointF(17, 9), QPointF(25, 9), 1.0);
    bone(p, QPointF(25, 9), QPointF(30, 14), 0.8);
    p.setPen(QPen(dg::boneDark, 0.8));
    p.setBrush(dg::bone);
    // Painted after the spine, so it covers the spine's lower end at (21, 22).
    p.drawEllipse(QPointF(22, 23), 3.0, 2.3);  // pelvis
    bone(p, QPointF(21, 25), QPointF(20, 33), 1.1);  // legs
    bone(p, QPointF(20, 33), QPointF(22, 37), 0.9);
    bone(p, QPointF(24, 24), QPointF(31, 30), 1.1);
    bone(p, QPointF(31, 30), QPointF(35, 35), 0.9);
    skull(p, QPointF(8, 8), 3.6, 135);
    (void)rng;
}

// Adapts skeletonAt, which takes no image, to the signature that the table needs.
void skeleton(QImage&, QPainter& p, Rng& rng) { skeletonAt(p, rng); }

void explodedSkeleton(QImage&, QPainter& p, Rng& rng) {
    // Blown apart: a spray of blood and bones flung out from the middle.
    splash(p, QPointF(19.5, 19.5), 7.5, dg::blood, dg::bloodDark, dg::bloodLight, rng, 10);
    for (int i = 0; i < 9; ++i) {
        // The nine bones start 40 degrees apart and are turned by up to 0.5 radians, about 29
        // degrees, so they stay spread around the middle. They land 9 to 16 from it.
        const double a = i * 2 * M_PI / 9 + rng.unit() * 0.5, d = 9 + rng.unit() * 7;
        const QPointF c(19.5 + d * std::cos(a), 19.5 + d * std::sin(a));
        // Half a turn covers all tilts of a line. The value l is half the length, so the bones
        // measure 4.4 to 9.4.
        const double b = rng.unit() * M_PI, l = 2.2 + rng.unit() * 2.5;
        bone(p, c - QPointF(l * std::cos(b), l * std::sin(b)), c + QPointF(l * std::cos(b), l * std::sin(b)), 0.9);
    }
    p.setPen(QPen(dg::bone, 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {  // bits of rib
        const QPointF c(10 + rng.unit() * 20, 10 + rng.unit() * 20);
        // Qt counts arc angles in sixteenths of a degree, hence the factor 16: the arc starts at a
        // random angle and spans 120 degrees.
        p.drawArc(QRectF(c.x() - 2.5, c.y() - 2, 5, 4), int(rng.unit() * 360 * 16), 120 * 16);
    }
    skull(p, QPointF(26, 14), 3.4, 200);
}

// One main scorch in the middle, then smaller ones at 0.45 of its radius with centres between 4
// and 15. With r at 6.5 the small ones have a radius of about 2.9.
void burn(QPainter& p, Rng& rng, double r, int embers, int blobs) {
    scorch(p, QPointF(9.5, 9.5), r, rng, embers);
    for (int i = 0; i < blobs; ++i) scorch(p, QPointF(4 + rng.unit() * 11, 4 + rng.unit() * 11), r * 0.45, rng, 1);
}

void burn1(QImage&, QPainter& p, Rng& rng) { burn(p, rng, 8.0, 3, 0); }
void burn2(QImage&, QPainter& p, Rng& rng) { burn(p, rng, 6.5, 2, 2); }
// The marks climb from (3.5, 15) to (15.5, 4.6) while their radius grows from 3.2 to 5.2, so they
// overlap into one streak that widens towards the top right.
void burn3(QImage&, QPainter& p, Rng& rng) {
    // A scorched streak, as a fire-bolt leaves it.
    for (int i = 0; i < 5; ++i) scorch(p, QPointF(3.5 + i * 3, 15 - i * 2.6), 3.2 + i * 0.5, rng, i % 2);
}

void blood1(QImage&, QPainter& p, Rng& rng) { splash(p, QPointF(9.5, 9.5), 5.5, dg::blood, dg::bloodDark, dg::bloodLight, rng, 6); }
void blood2(QImage&, QPainter& p, Rng& rng) {
    // A smear dragged across the floor.
    p.setPen(QPen(QColor(90, 0, 0, 200), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 15), QPointF(13, 6));
    p.setPen(QPen(QColor(140, 10, 8, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 14), QPointF(12.5, 6.5));
    splash(p, QPointF(13.5, 5.5), 2.8, dg::blood, dg::bloodDark, dg::bloodLight, rng, 3);
}
// Centres lie between 3 and 16 and radii stay below 2.2, or 2.86 with the wobble, so the drops'
// fill keeps within 0 to 19.
void blood3(QImage&, QPainter& p, Rng& rng) {
    for (int i = 0; i < 9; ++i)
        fillOutlined(p, blobPath(QPointF(3 + rng.unit() * 13, 3 + rng.unit() * 13), 0.7 + rng.unit() * 1.5, 0.3, rng, 5), dg::blood, dg::bloodDark, 0.5);
}

void slime1(QImage&, QPainter& p, Rng& rng) { splash(p, QPointF(9.5, 9.5), 6.5, dg::slime, dg::slimeDark, dg::slimeLight, rng, 4); }
void slime2(QImage&, QPainter& p, Rng& rng) {
    for (QPointF c : {QPointF(6, 7), QPointF(13, 6), QPointF(10, 13.5)}) splash(p, c, 3.4, dg::slime, dg::slimeDark, dg::slimeLight, rng, 1);
}
void slime3(QImage&, QPainter& p, Rng& rng) {
    // A pool of ooze with bubbles on it.
    splash(p, QPointF(9.5, 9.5), 7.5, shade(dg::slime, -10), dg::slimeDark, dg::slimeLight, rng, 5);
    p.setPen(QPen(dg::slimeLight, 0.6));
    p.setBrush(QColor(120, 200, 60));
    for (QPointF b : {QPointF(7, 11), QPointF(12, 8), QPointF(11, 13)}) p.drawEllipse(b, 1.2, 1.2);
}

void treasure(QImage&, QPainter& p, Rng& rng) {
    // A spill of gold coins and a red gem.
    glow(p, QPointF(9.5, 10.5), 8, 8, QColor(255, 210, 80, 90), QColor(255, 200, 60));
    for (int i = 0; i < 18; ++i) {
        // The square root spreads the coins evenly over the disc; a plain random distance would
        // crowd them in the middle.
        const double a = rng.unit() * 2 * M_PI, d = std::sqrt(rng.unit()) * 5.8;
        const QPointF c(9.5 + d * std::cos(a), 10 + d * std::sin(a) * 0.8);
        p.setPen(QPen(QColor(110, 70, 0), 0.5));
        // Every third coin, starting with the first, gets the light gold, which makes 6 of the 18.
        p.setBrush(i % 3 ? dg::gold : dg::goldLight);
        p.drawEllipse(c, 1.5, 1.2);
    }
    p.setPen(QPen(QColor(60, 0, 0), 0.6));
    p.setBrush(QColor(210, 20, 20));
    p.drawEllipse(QPointF(11, 8), 1.4, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 190));
    p.drawEllipse(QPointF(10.6, 7.6), 0.5, 0.5);
}

// Pairs the names with the functions above. The array lives as long as the program, so the span
// that dungeonVarious returns, which owns nothing, stays valid.
const TileArt kArt[] = {
    {"pgpentagram", pentagram},
    {"pgsarcophagus", sarcophagus},
    {"pgtomb", tomb},
    {"pgcoffin", coffin},
    {"pgcoffin2", coffin2},
    {"pgspiderweb", spiderweb},
    {"pgcocoon", cocoon},
    {"pgdarkness", darkness},
    {"pgskeleton", skeleton},
    {"pgexplodedskeleton", explodedSkeleton},
    {"pgburn1", burn1},
    {"pgblood1", blood1},
    {"pgburn2", burn2},
    {"pgblood2", blood2},
    {"pgslime1", slime1},
    {"pgslime2", slime2},
    {"pgslime3", slime3},
    {"pgtreasure", treasure},
    {"pgburn3", burn3},
    {"pgblood3", blood3},
};

}  // namespace

std::span<const TileArt> dungeonVarious() { return kArt; }

}  // namespace art
