// "Grave Dungeon": the floor of rough stones in dark earth, the helpers its pages share, and
// the set's pictures in catalogue order.
#include "Dungeon.h"
#include "tiles/Catalogue.h"
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

// Built once, on the first call. Each wanted colour is replaced by its nearest entry in
// dungeonPalette(), so a floor reduced to these sixteen also fits the larger palette exactly.
// Sixteen is the limit for the 4-bit bitmaps written by dungeonTiles.
const Palette& dungeonFloorColours() {
    static const Palette p = [] {
        const QColor wanted[16] = {
            {24, 19, 14},   {34, 27, 20},    {44, 35, 26},    {56, 45, 34},    {74, 60, 46},    // earth, pebbles
            {56, 52, 48},   {68, 63, 58},    {80, 75, 69},    {92, 86, 80},    {105, 99, 92},   // stone
            {122, 116, 108}, {30, 32, 38},   {56, 60, 68},    {96, 102, 114},  {150, 156, 168}, // iron
            {0, 0, 0}};
        Palette q;
        for (const QColor& c : wanted) q.add(QColor(dungeonPalette().colours()[dungeonPalette().nearest(c.rgb())]));
        return q;
    }();
    return p;
}

namespace {

// A rough edge: an inset of 0 to 2 pixels that wanders along the side.
std::vector<int> ragged(int n, Rng& rng) {
    std::vector<int> v(n);
    int cur = rng.range(0, 2);
    for (int& x : v) {
        // In three cases of ten the inset moves by one, and a move past 0 or 2 is clamped and has
        // no effect. Neighbouring values therefore differ by one at most, and the edge wanders
        // without jumps.
        if (rng.range(0, 9) < 3) cur = std::clamp(cur + (rng.range(0, 1) ? 1 : -1), 0, 2);
        x = cur;
    }
    return v;
}

// Smooth blotches over an area: a coarse grid of random values, interpolated.
struct Blotch {
    // The order of these members matters: v is sized from gw and gh, which must be initialised
    // before it.
    int gw, gh;
    std::vector<double> v;
    Blotch(int w, int h, double amount, Rng& rng) : gw(w / 5 + 2), gh(h / 5 + 2), v(size_t(gw * gh)) {
        for (double& x : v) x = (rng.unit() - 0.5) * 2 * amount;
    }
    // Blends the four grid values around the point, with five pixels between grid lines. For x =
    // 7, fx is 1.4, so column 1 counts 60 percent and column 2 counts 40. Indices are limited at
    // the upper end only, so x and y must not be negative.
    double at(int x, int y) const {
        const double fx = x / 5.0, fy = y / 5.0;
        const int ix = int(fx), iy = int(fy);
        const double tx = fx - ix, ty = fy - iy;
        auto g = [&](int i, int j) { return v[size_t(std::min(j, gh - 1) * gw + std::min(i, gw - 1))]; };
        return (g(ix, iy) * (1 - tx) + g(ix + 1, iy) * tx) * (1 - ty) + (g(ix, iy + 1) * (1 - tx) + g(ix + 1, iy + 1) * tx) * ty;
    }
};

// One stone covering cw x ch cells at (ox, oy), its joints of earth around it.
void roughStone(QImage& img, int ox, int oy, int cw, int ch, Rng& rng, bool worn) {
    const int w = cw * 20, h = ch * 20;
    const std::vector<int> left = ragged(h, rng), right = ragged(h, rng), top = ragged(w, rng), bottom = ragged(w, rng);
    auto inStone = [&](int x, int y) {
        // This test must come first, since the edge vectors are indexed below and callers ask
        // about neighbours outside the stone. It also keeps the last column and row as earth, so
        // each stone brings its own joint on the right and at the bottom.
        if (x < 0 || y < 0 || x >= w - 1 || y >= h - 1) return false;
        const int l = left[y], r = w - 2 - right[y], t = top[x], b = h - 2 - bottom[x];
        if (x < l || x > r || y < t || y > b) return false;
        // Knock the corners off.
        const int cx = std::min(x - l, r - x), cy = std::min(y - t, b - y);
        // With straight edges this removes three pixels at each corner: the corner itself and its
        // two neighbours along the sides.
        return cx + cy >= 2;
    };
    const Blotch blotch(w, h, 9, rng);
    const int tone = rng.range(-8, 8);
    const QColor base = shade(dg::stone, tone);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QColor c;
            if (!inStone(x, y)) {
                c = shade(dg::earth, rng.range(-7, 7));
                if (rng.range(0, 40) == 0) c = shade(dg::earth, 24);
            } else {
                int v = tone + int(std::lround(blotch.at(x, y))) + rng.range(-4, 4);
                // Light comes from the upper left: pixels with earth above or to the left are
                // raised, those with earth below or to the right are darkened. A pixel that meets
                // both conditions counts as lit.
                if (!inStone(x - 1, y) || !inStone(x, y - 1)) v += 12;
                else if (!inStone(x + 1, y) || !inStone(x, y + 1)) v -= 20;
                // base already contains tone, so it is taken off again here; otherwise the stone's
                // overall tint would count twice.
                c = shade(base, v - tone);
            }
            px(img, ox + x, oy + y, c);
        }
    // Pits and a crack or two.
    for (int i = rng.range(1, worn ? 3 * cw * ch : 1); i > 0; --i) {
        const int x = rng.range(3, w - 5), y = rng.range(3, h - 5);
        if (inStone(x, y)) px(img, ox + x, oy + y, shade(base, -24));
    }
    for (int n = worn ? rng.range(0, 2) * cw : 0; n > 0; --n) {
        int x = rng.range(4, w - 6), y = rng.range(3, 6);
        const int dx = rng.range(0, 1) ? 1 : -1;
        // On a stone one cell high the crack is 5 to 12 steps long, but it ends early where it
        // meets the edge. Two steps in three go down, the others sideways, to the one side chosen
        // for this crack.
        for (int k = rng.range(5, h - 8); k > 0 && inStone(x, y); --k) {
            px(img, ox + x, oy + y, shade(base, -34));
            if (inStone(x + 1, y)) px(img, ox + x + 1, oy + y, shade(base, 10));
            if (rng.range(0, 2)) ++y;
            else x += dx;
        }
    }
}

}  // namespace

void dungeonFloor(QImage& img, const QString& seed, bool worn) {
    for (int cy = 0; cy * 20 < img.height(); ++cy)
        for (int cx = 0; cx * 20 < img.width(); ++cx) {
            // Every cell has its own generator, seeded with the name and the cell's position. A
            // stone thus comes out the same on each run, however many random values its neighbours
            // use.
            Rng rng(seed + QStringLiteral("/%1,%2").arg(cx).arg(cy));
            roughStone(img, cx * 20, cy * 20, 1, 1, rng, worn);
        }
}

// The middle stop has half the inner alpha, and the outer colour's own alpha is replaced by zero.
// The gradient is a circle with the larger radius, so on a flat ellipse the short sides cut it
// before it has faded: with rx 10 and ry 5 the top edge lies at the middle stop.
void glow(QPainter& p, QPointF c, double rx, double ry, QColor inner, QColor outer) {
    QRadialGradient g(c, std::max(rx, ry));
    g.setColorAt(0, inner);
    QColor mid = mix(inner, outer, 0.5);
    mid.setAlpha(inner.alpha() / 2);
    g.setColorAt(0.5, mid);
    outer.setAlpha(0);
    g.setColorAt(1, outer);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.restore();
}

void warmGlow(QPainter& p, QPointF c, double r, int alpha) { glow(p, c, r, r, QColor(255, 190, 90, alpha), QColor(200, 90, 20)); }

void bone(QPainter& p, QPointF a, QPointF b, double width) {
    p.save();
    const QLineF l(a, b);
    // n points across the bone and sets the two knobs at each end apart. The lower limit of 1.0
    // avoids a division by zero when a and b are the same point.
    const QPointF n = QPointF(-(b - a).y(), (b - a).x()) / std::max(1.0, l.length()) * width * 0.45;
    p.setPen(QPen(dg::boneDark, width + 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(l);
    p.setPen(Qt::NoPen);
    p.setBrush(dg::boneDark);
    // All dark parts are laid down before the light ones; drawing each piece complete in turn
    // would leave dark lines where knobs and shaft meet.
    for (QPointF e : {a, b})
        for (QPointF k : {e + n, e - n}) p.drawEllipse(k, width * 0.75, width * 0.75);
    p.setBrush(dg::bone);
    for (QPointF e : {a, b})
        for (QPointF k : {e + n, e - n}) p.drawEllipse(k, width * 0.5, width * 0.5);
    p.setPen(QPen(dg::bone, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(l);
    p.restore();
}

void skull(QPainter& p, QPointF c, double r, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath head;
    head.addEllipse(QPointF(0, -r * 0.15), r, r * 0.95);
    head.addRoundedRect(QRectF(-r * 0.6, r * 0.3, r * 1.2, r * 0.8), r * 0.3, r * 0.3);
    head.setFillRule(Qt::WindingFill);
    // simplified() merges cranium and jaw into a single outline, so no line shows where they
    // overlap. The coordinates are relative to c after the translation, with the jaw downwards at
    // angle 0.
    dropShadow(p, head.simplified(), 0.9, 110);
    fillOutlined(p, head.simplified(), dg::bone, dg::boneDark, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 16));
    p.drawEllipse(QPointF(-r * 0.4, r * 0.15), r * 0.3, r * 0.32);
    p.drawEllipse(QPointF(r * 0.4, r * 0.15), r * 0.3, r * 0.32);
    p.drawEllipse(QPointF(0, r * 0.65), r * 0.12, r * 0.16);
    p.setBrush(QColor(255, 252, 240, 120));
    p.drawEllipse(QPointF(-r * 0.35, -r * 0.55), r * 0.35, r * 0.22);
    p.restore();
}

void splash(QPainter& p, QPointF c, double r, QColor base, QColor dark, QColor light, Rng& rng, int drops) {
    p.save();
    for (int i = 0; i < drops; ++i) {
        // Droplets stay within nine pixels of the middle, off the cell's joints.
        const double a = rng.unit() * 2 * M_PI, dr = 0.6 + rng.unit() * r * 0.18;
        // For r = 6 and dr = 1 the distance would run from 6.6 to 10.2 and is cut at 7.4, so that
        // the drop's nominal edge stays at 8.4. The body is painted later and covers whatever part
        // of a drop reaches under it.
        const double d = std::min(r * (1.1 + rng.unit() * 0.6), 8.4 - dr);
        const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        fillOutlined(p, blobPath(q, dr, 0.3, rng, 5), base, dark, 0.5);
    }
    const QPainterPath body = blobPath(c, r, 0.35, rng, 8);
    fillOutlined(p, body, base, dark, 0.9);
    // The clip holds the darker patch and the highlight inside the uneven body; the final
    // restore() removes it again.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(base, -18));
    p.drawPath(blobPath(c + QPointF(r * 0.15, r * 0.2), r * 0.6, 0.3, rng, 6));
    QColor l = light;
    l.setAlpha(200);
    p.setBrush(l);
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.4), r * 0.25, r * 0.14);
    p.restore();
}

void scorch(QPainter& p, QPointF c, double r, Rng& rng, int embers) {
    p.save();
    p.setPen(Qt::NoPen);
    // Three layers with radii of 1, 0.78 and 0.56 times r lie on each other, so the middle becomes
    // darkest. Each gradient fades out at its own layer's radius, which keeps the rims soft.
    for (int i = 0; i < 3; ++i) {
        QRadialGradient g(c, r * (1.0 - i * 0.22));
        g.setColorAt(0, QColor(10, 8, 6, 230));
        g.setColorAt(0.55, QColor(20, 14, 10, 160));
        g.setColorAt(1, QColor(20, 14, 10, 0));
        p.setBrush(g);
        p.drawPath(blobPath(c, r * (1.0 - i * 0.22), 0.35, rng, 7));
    }
    for (int i = 0; i < embers; ++i) {
        const double a = rng.unit() * 2 * M_PI, d = rng.unit() * r * 0.55;
        const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        p.setBrush(QColor(255, 120, 20, 90));
        p.drawEllipse(q, 1.3, 1.3);
        p.setBrush(i % 2 ? dg::ember : dg::flame);
        p.drawEllipse(q, 0.55, 0.55);
    }
    p.restore();
}

void stool(QPainter& p, QPointF c, double r, Rng& rng) {
    QPainterPath top;
    top.addEllipse(c, r, r);
    dropShadow(p, top, 1.2, 110);
    fillOutlined(p, top, shade(dg::wood, rng.range(-6, 10)), dg::woodDark, 0.9);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(dg::wood, -22), 0.6));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setPen(QPen(shade(dg::wood, 30), 0.6));
    // Qt measures from three o'clock, anticlockwise, in sixteenths of a degree, so this arc from
    // 100 to 170 degrees lights the upper left rim.
    p.drawArc(QRectF(c.x() - r + 0.8, c.y() - r + 0.8, 2 * r - 1.6, 2 * r - 1.6), 100 * 16, 70 * 16);
    p.restore();
}

// The glow comes first, so that the wax and the flame stay crisp on top of it.
void stub(QPainter& p, QPointF c) {
    warmGlow(p, c, 5, 150);
    p.save();
    p.setBrush(QColor(226, 214, 180));
    p.setPen(QPen(QColor(110, 96, 70), 0.6));
    p.drawEllipse(c, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(dg::flame);
    p.drawEllipse(c, 0.75, 0.75);
    p.restore();
}

// For each catalogue row of set 1, finds the drawing function, lays the floor, paints the picture
// over it and encodes the result. The assets keep the order of the rows. The number 1 also goes to
// tilePicturePath, and the two must agree.
std::vector<Asset> dungeonTiles() {
    std::vector<Asset> out;
    for (const bv::TileRow& row : bv::tileSetRows(1)) {
        const TileArt* found = nullptr;
        for (auto page : {dungeonFloorTiles(), dungeonFurniture(), dungeonVarious()})
            for (const TileArt& a : page) found = qstrcmp(a.control, row.control) == 0 ? &a : found;
        // A row without a picture ends the program with status 1, so an incomplete set is never
        // returned.
        if (!found) {
            std::fprintf(stderr, "assetgen: no picture drawn for %s\n", row.control);
            std::exit(1);
        }
        const QString name = QString::fromLatin1(row.control);
        QImage img = canvas(row.pictureW, row.pictureH);
        dungeonFloor(img, name, qstrcmp(row.control, "pgfloor") != 0);
        // The floor is reduced to its sixteen colours before anything is painted on it. The
        // conversion then gives the painter a direct-colour image, since QPainter cannot draw on
        // an indexed one.
        img = dungeonFloorColours().quantise(img).convertToFormat(QImage::Format_RGB32);
        // The picture has a seed of its own, apart from those of the floor's cells, so a change to
        // the stones does not alter its random shapes.
        Rng rng(name + QStringLiteral("/art"));
        QPainter p;
        beginSmooth(p, img);
        found->draw(img, p, rng);
        // Painting must be finished before the image is encoded below.
        p.end();
        const QString path = bv::tilePicturePath(1, row);
        if (row.format == bv::PictureFormat::Jpeg) out.push_back(encodedAsset(path, img, "jpg"));
        else if (row.format == bv::PictureFormat::Bmp4) out.push_back(bmpAsset(path, img, dungeonFloorColours(), 4));
        else out.push_back(bmpAsset(path, img, dungeonPalette(), 8));
    }
    return out;
}

}  // namespace art
