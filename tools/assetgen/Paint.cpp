// Drawing helpers shared by the tile pictures.
#include "Paint.h"
#include <QRadialGradient>
#include <cmath>

namespace art {

// Gives the pictures common ways to build outlines and to paint them with shadows, fills, grain
// and light. Two helpers return a path without painting, and the board and the stone chunk build
// on those or on their own path before filling it. The painting helpers save and restore the
// painter, so the caller's pen, brush and clip survive the call. The function here differs: it
// needs an inactive painter and leaves it active on the image, with the caller left to end it.
void beginSmooth(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
}

// Draws the path twice, the second copy 0.8 further out at half the alpha, for a soft edge. It
// also darkens the area under the shape, so call it before painting the shape itself.
void dropShadow(QPainter& p, const QPainterPath& path, double offset, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    p.drawPath(path.translated(offset, offset));
    p.setBrush(QColor(0, 0, 0, alpha / 2));
    p.drawPath(path.translated(offset + 0.8, offset + 0.8));
    p.restore();
}

void fillOutlined(QPainter& p, const QPainterPath& path, QColor fill, QColor line, double width) {
    p.save();
    p.setBrush(fill);
    // A Qt pen of width 0 still draws a thin line, so no outline has to be asked for with NoPen.
    p.setPen(width > 0 ? QPen(line, width) : QPen(Qt::NoPen));
    p.drawPath(path);
    p.restore();
}

// Draws one random radius per lobe, between r * (1 - wobble) and r * (1 + wobble), and eases
// between neighbours in four steps. Radius 1.6 with wobble 0.4 gives 0.96 to 2.24. At least one
// lobe is needed.
QPainterPath blobPath(QPointF c, double r, double wobble, Rng& rng, int lobes) {
    std::vector<double> radii(lobes);
    for (double& v : radii) v = r * (1.0 - wobble + 2 * wobble * rng.unit());
    QPainterPath path;
    const int steps = lobes * 4;
    for (int i = 0; i <= steps; ++i) {
        // Smooth radius between the lobes (cosine interpolation).
        const double t = double(i) / steps * lobes;
        // At the last step t equals lobes, and the remainder wraps it to lobe 0, so the outline
        // ends where it began.
        const int a = int(t) % lobes, b = (a + 1) % lobes;
        const double f = (1 - std::cos((t - std::floor(t)) * M_PI)) / 2;
        const double rad = radii[a] * (1 - f) + radii[b] * f;
        const double ang = 2 * M_PI * i / steps;
        const QPointF pt(c.x() + rad * std::cos(ang), c.y() + rad * std::sin(ang));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF& r, double radius) {
    QPainterPath path;
    if (radius > 0) path.addRoundedRect(r, radius, radius);
    else path.addRect(r);
    return path;
}

void woodBoard(QPainter& p, const QRectF& r, QColor base, bool alongX, Rng& rng, double radius) {
    const QPainterPath path = rectPath(r, radius);
    fillOutlined(p, path, base, shade(base, -70), 0);
    p.save();
    p.setClipPath(path);
    const double span = alongX ? r.height() : r.width();
    for (double off = 1.5; off < span - 0.5; off += 2.0 + rng.range(0, 2)) {
        QColor g = shade(base, rng.range(-26, -10));
        g.setAlpha(170);
        p.setPen(QPen(g, 0.7));
        const double wob = rng.unit() * 0.6;
        if (alongX) p.drawLine(QPointF(r.left(), r.top() + off), QPointF(r.right(), r.top() + off + wob));
        else p.drawLine(QPointF(r.left() + off, r.top()), QPointF(r.left() + off + wob, r.bottom()));
    }
    p.restore();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(base, -70), 1.0));
    // Drawing in by half the pen's width keeps the outline inside r.
    p.drawPath(rectPath(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    p.restore();
}

void stoneChunk(QPainter& p, QPointF c, double r, QColor base, Rng& rng) {
    QPainterPath path;
    const int n = rng.range(5, 7);
    const double a0 = rng.unit() * 2 * M_PI;
    for (int i = 0; i < n; ++i) {
        // The jitter of at most 0.25 radians is under half the gap between corners, even with
        // seven, so the corners stay in order.
        const double ang = a0 + 2 * M_PI * i / n + (rng.unit() - 0.5) * 0.5;
        const double rad = r * (0.7 + 0.3 * rng.unit());
        const QPointF pt(c.x() + rad * std::cos(ang), c.y() + rad * std::sin(ang));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    dropShadow(p, path, 1.0, 110);
    fillOutlined(p, path, base, shade(base, -70), 0.9);
    // A lit facet toward the top left.
    p.save();
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(base, 28));
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.35), r * 0.45, r * 0.4);
    p.restore();
}

void candle(QPainter& p, QPointF c) {
    p.save();
    QRadialGradient glow(c, 4.5);
    glow.setColorAt(0, QColor(255, 220, 120, 150));
    // The glow reaches alpha 0 at the radius of its ellipse, so no edge shows.
    glow.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 4.5, 4.5);
    p.setBrush(QColor(240, 232, 210));
    p.setPen(QPen(QColor(120, 110, 90), 0.6));
    p.drawEllipse(c, 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(cc::flameLight);
    p.drawEllipse(c, 0.8, 0.8);
    p.restore();
}

}  // namespace art
