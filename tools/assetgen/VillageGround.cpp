// "Classic Village", page "Tiles", and the ground under every tile: grass, dirt, water, and
// the roads, shores and field edges that join on the grid.
//
// Joining rules: a border is 20 pixels deep with its edge halfway, 10 pixels in; a corner turns
// that edge 10 pixels in from both sides (20 x 20 tiles) or 10 pixels in from the far sides
// (40 x 40 water corners). Roads are 16 pixels wide, centred on their 40-pixel tiles, with
// ruts 4.5 pixels either side of the middle. Every shape is symmetric across the road or the
// border, so rotated and flipped copies meet their neighbours too.
#include "Village.h"
#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Smooth value noise that repeats every `period` pixels, on a grid of `cells` per period.
class TileNoise {
public:
    // Fills a square lattice of cells by cells random values from the seed; at() reads between
    // them, so a larger cells count gives finer detail within the same period.
    TileNoise(const QString& seed, int period, int cells) : period_(period), cells_(cells), v_(cells * cells) {
        Rng rng(seed);
        for (double& d : v_) d = rng.unit() * 2 - 1;
    }
    // Finds the lattice square holding the point, eases the fractions so slopes vanish at lattice
    // points, and blends the four corners. With period 20 and 4 cells, x = 7 gives fx = 1.4, so ix
    // = 1, tx = 0.4 and sx = 0.352.
    double at(double x, double y) const {
        const double fx = x / period_ * cells_, fy = y / period_ * cells_;
        const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        const double tx = fx - ix, ty = fy - iy;
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        // Indices wrap on both axes, which is what makes the noise repeat: with 4 cells, index 4
        // reads column 0 and index -1 reads column 3. The second modulo is needed because % keeps
        // the sign of a negative index.
        auto g = [this](int i, int j) { return v_[((j % cells_ + cells_) % cells_) * cells_ + (i % cells_ + cells_) % cells_]; };
        const double a = g(ix, iy) * (1 - sx) + g(ix + 1, iy) * sx;
        const double b = g(ix, iy + 1) * (1 - sx) + g(ix + 1, iy + 1) * sx;
        return a * (1 - sy) + b * sy;
    }

private:
    int period_, cells_;
    std::vector<double> v_;
};

// Writes outside the picture come back in on the opposite side, so at width 40 an x of -1 lands on
// 39. Strokes that cross an edge therefore continue on the next repeat.
void wrapPx(QImage& img, int x, int y, QColor c) {
    const int w = img.width(), h = img.height();
    img.setPixel(((x % w) + w) % w, ((y % h) + h) % h, c.rgb());
}

QRgb wrapPixel(const QImage& img, int x, int y) {
    const int w = img.width(), h = img.height();
    return img.pixel(((x % w) + w) % w, ((y % h) + h) % h);
}

// A 40 x 40 ground of the base colours, lightened and darkened by a broad tone (repeating every
// 20 pixels), a finer one and a grain of single pixels.
QImage mottled(const QString& name, double broadAmount, double fineAmount, int fineCells, int grain,
               const std::function<QColor(int, int)>& base) {
    QImage img(40, 40, QImage::Format_RGB32);
    const TileNoise broad(name + "/broad", 20, 4), fine(name + "/fine", 40, fineCells);
    Rng rng(name + "/grain");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The three layers add up to one brightness step, and the grain draws one random
            // number per pixel in row order; changing the loop order would move the grain.
            const double t = broad.at(x, y) * broadAmount + fine.at(x, y) * fineAmount + rng.range(-grain, grain);
            img.setPixel(x, y, shade(base(x, y), int(std::lround(t))).rgb());
        }
    return img;
}

QImage makeGrass() {
    const TileNoise hue("village/grass/hue", 20, 2);
    // The hue noise also repeats every 20 pixels, like the broad tone, so the yellower patches
    // line up between tiles offset by half the texture.
    QImage img = mottled("village/grass", 9, 6, 10, 6,
                         [&hue](int x, int y) { return mix(vc::grass, QColor(104, 146, 44), 0.35 + 0.35 * hue.at(x, y)); });
    Rng rng("village/grass");
    // Blades: short strokes leaning every way, dark at the root and light at the tip; they
    // wrap around so the tile repeats.
    for (int i = 0; i < 170; ++i) {
        // A length of at least 2 keeps the division by len - 1 below away from zero.
        const int x = rng.range(0, 39), y = rng.range(0, 39), len = rng.range(2, 4), dx = rng.range(-1, 1);
        const bool light = rng.range(0, 9) < 6;
        for (int k = 0; k < len; ++k) {
            const double f = double(k) / (len - 1);
            const QColor c = light ? mix(shade(vc::grass, -6), vc::grassLight, f) : mix(vc::grassDark, shade(vc::grass, -10), f);
            // The blade grows upward from its root at y. Integer division leans it one pixel for
            // every two steps: with dx = 1 and four pixels the offsets are 0, 0, 1, 1, and a
            // negative dx mirrors them.
            wrapPx(img, x + (k * dx) / 2, y - k, c);
        }
    }
    for (int i = 0; i < 26; ++i) wrapPx(img, rng.range(0, 39), rng.range(0, 39), shade(vc::grassDark, -8));
    return img;
}

QImage makeDirt() {
    QImage img = mottled("village/dirt", 10, 7, 12, 7, [](int, int) { return vc::dirt; });
    Rng rng("village/dirt");
    // Pebbles lit from the top left, and dark pits.
    for (int i = 0; i < 18; ++i) {
        const int x = rng.range(0, 39), y = rng.range(0, 39);
        const QColor c = shade(vc::dirtLight, rng.range(-16, 14));
        wrapPx(img, x, y, c);
        if (rng.range(0, 2) == 0) wrapPx(img, x + 1, y, shade(c, -14));
        // The dark pixel goes diagonally below and right of the pebble, the side away from the
        // light.
        wrapPx(img, x + 1, y + 1, vc::dirtDark);
    }
    for (int i = 0; i < 30; ++i) wrapPx(img, rng.range(0, 39), rng.range(0, 39), shade(vc::dirt, -26));
    return img;
}

QImage makeWater() {
    QImage img(40, 40, QImage::Format_RGB32);
    const TileNoise broad("village/water/broad", 20, 4), fine("village/water/fine", 40, 8);
    Rng rng("village/water");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Recentres the broad noise around 0.5 before adding the finer swell; where both are
            // zero, t is 0.5 and the mix weight toward the lighter water is 0.7.
            const double t = broad.at(x, y) * 0.5 + 0.5 + fine.at(x, y) * 0.18;
            img.setPixel(x, y, shade(mix(vc::waterDeep, vc::water, 0.45 + 0.5 * t), rng.range(-2, 2)).rgb());
        }
    // Ripples: short light crests with a dark trough under them.
    for (int i = 0; i < 22; ++i) {
        const int x = rng.range(0, 39), y = rng.range(0, 39), len = rng.range(3, 6);
        for (int k = 0; k < len; ++k) {
            // Lift is added to y, so the two end pixels sit one row lower and, being paler too,
            // make the crest a shallow arc.
            const int lift = (k == 0 || k == len - 1) ? 1 : 0;
            const QColor crest = mix(vc::water, vc::waterLight, k == 0 || k == len - 1 ? 0.35 : 0.7);
            wrapPx(img, x + k, y + lift, crest);
            // The trough darkens the pixel already there instead of replacing it, so the swell
            // beneath still shows.
            wrapPx(img, x + k, y + lift + 1, mix(QColor(wrapPixel(img, x + k, y + lift + 1)), vc::waterDeep, 0.35));
        }
    }
    return img;
}

// Built on the first call and then shared for the rest of the run; later calls only read it.
const QImage& grassTexture() {
    static const QImage img = makeGrass();
    return img;
}
const QImage& dirtTexture() {
    static const QImage img = makeDirt();
    return img;
}
const QImage& waterTexture() {
    static const QImage img = makeWater();
    return img;
}

}  // namespace

// Coordinates may lie anywhere, even below zero, because the lookup wraps: x = 59 reads column 19
// of the 40-pixel texture.
QRgb grassAt(int x, int y) { return wrapPixel(grassTexture(), x, y); }
QRgb dirtAt(int x, int y) { return wrapPixel(dirtTexture(), x, y); }
QRgb waterAt(int x, int y) { return wrapPixel(waterTexture(), x, y); }

void fillGrass(QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, grassAt(x, y));
}

void fillWater(QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, waterAt(x, y));
}

// A rounded-box distance with its arc centred at (cx - r, cy + r), negated so that inside is
// positive. For a corner at (10, 10) with r = 7 the centre is (3, 17): the point (0, 20) gives 10,
// while the sharp corner itself gives about -2.9 and is cut away.
double roundedCorner(double x, double y, double cx, double cy, double r) {
    const double qx = x - (cx - r), qy = (cy + r) - y;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    return -outside;
}

// Behaves as a plain maximum once a and b differ by k or more, and adds up to k / 4 where they are
// equal, which fills the inner corners where roads meet. With k = 5 and both distances 0, the
// result is 1.25. k must be above zero.
double smoothUnion(double a, double b, double k) {
    const double h = std::max(k - std::abs(a - b), 0.0) / k;
    return std::max(a, b) + h * h * k / 4;
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a, ap = p - a;
    const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
    // Clamping holds the nearest point on the segment, which gives a shape built from this
    // distance round ends. A segment of zero length is treated as a single point.
    const double t = len2 > 0 ? std::clamp((ap.x() * ab.x() + ap.y() * ab.y()) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

double edgeWobble(const QImage& img, int x, int y, double amount, const QString& seed) {
    // Each thread keeps its own noise per seed, so no lock is needed, and entries stay until the
    // thread ends. The lattice points are 8 pixels apart.
    static thread_local QHash<QString, std::shared_ptr<TileNoise>> noises;
    auto& n = noises[seed];
    if (!n) n = std::make_shared<TileNoise>(seed, 80, 10);
    const int edge = std::min({x, y, img.width() - 1 - x, img.height() - 1 - y});
    // The two outermost pixel rings get no wobble, a pixel 4 in from the edge gets half, and from
    // 7 in it is full. Without this, shapes would miss each other at tile borders.
    const double taper = std::clamp((edge - 1) / 6.0, 0.0, 1.0);
    return n->at(x, y) * amount * taper;
}

// The rim is repainted from the grass texture, not from what the picture holds, so dirt has to go
// down before anything drawn on top of it.
void layDirt(QImage& img, const Shape& shape, const QString& seed, double wobble) {
    Rng rng(seed + "/tufts");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = shape(x + 0.5, y + 0.5) + edgeWobble(img, x, y, wobble, seed);
            // Drawn for every pixel, even those skipped next, so that changing the shape does not
            // shift the tuft pattern elsewhere.
            const int roll = rng.range(0, 99);
            if (d <= -1.0) continue;
            if (d <= 0) {
                img.setPixel(x, y, shade(QColor(grassAt(x, y)), -14).rgb());  // grass edge in shadow
                continue;
            }
            if (d < 2.2 && roll < 22) continue;  // tufts of grass over the rim
            QColor c(dirtAt(x, y));
            if (d < 1.2) c = mix(c, vc::dirtDark, 0.45);
            else if (d < 2.2) c = mix(c, vc::dirtDark, 0.2);
            img.setPixel(x, y, c.rgb());
        }
}

// Blends into the pixels already there, so it must follow layDirt, which would otherwise cover the
// ruts. It takes the shape without wobble, leaving the ruts smooth while the rim wavers.
void roadRuts(QImage& img, const Shape& shape) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = shape(x + 0.5, y + 0.5);
            if (d <= 1.5) continue;
            // kRoadHalf - d is the distance from the road's middle, so off is zero where d = 3.5.
            // There the dark blend is 0.65, easing to about 0.38 at the rut's side; the light
            // strip lies only on the side toward the middle.
            const double off = std::abs((kRoadHalf - d) - 4.5);
            if (off < 0.75) img.setPixel(x, y, mix(QColor(img.pixel(x, y)), vc::dirtDark, 0.55 * (1 - off / 1.5) + 0.1).rgb());
            else if (off < 1.4 && kRoadHalf - d < 4.5) img.setPixel(x, y, mix(QColor(img.pixel(x, y)), vc::dirtLight, 0.25).rgb());
        }
}

void layWater(QImage& img, const Shape& shape, const QString& seed) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = shape(x + 0.5, y + 0.5) + edgeWobble(img, x, y, 1.6, seed);
            if (d <= -2.0) continue;
            QColor c;
            // Bands follow the distance inward: up to -2 the picture is untouched, then bank, then
            // wet mud that brightens from -26 to -14 as d goes from -0.8 to 0.4, then water.
            if (d <= -0.8) c = mix(QColor(grassAt(x, y)), vc::mud, 0.55);  // trodden bank
            else if (d <= 0.4) c = shade(vc::mud, -18 + int(std::lround(d * 10)));
            else {
                // Shallowness falls from 1 at d = 0.4 to 0 at d = 7.4; at d = 3.9 it is 0.5,
                // giving the greenish tint a weight of 0.275.
                const double shallow = std::clamp(1 - (d - 0.4) / 7.0, 0.0, 1.0);
                c = mix(QColor(waterAt(x, y)), QColor(84, 128, 120), 0.55 * shallow);
                if (d > 1.6 && d < 2.6) c = mix(c, vc::waterLight, 0.3);  // a light line along the shore
            }
            img.setPixel(x, y, c.rgb());
        }
}

namespace {

// Zero at 12 and 28 and 8 at the middle, 20. Sampled at pixel centres, it is positive for exactly
// the 16 pixels 12 to 27.
double roadAcross(double v) { return kRoadHalf - std::abs(v - 20); }

void grassTile(QImage&, QPainter&, Rng&) {}

void dirtTile(QImage& img, QPainter&, Rng&) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, dirtAt(x, y));
}

void waterTile(QImage& img, QPainter&, Rng&) { fillWater(img); }

void roadTiles(QImage& img, const Shape& road, const QString& seed) {
    layDirt(img, road, seed);
    roadRuts(img, road);
}

void road(QImage& img, QPainter&, Rng&) {
    roadTiles(img, [](double x, double) { return roadAcross(x); }, "village/road");
}

void junction(QImage& img, QPainter&, Rng&) {
    // The side arm runs to the right edge; the x - 12 limit stops it at the trunk's far side, so
    // it does not carry on to the left edge as in a crossroads.
    roadTiles(img, [](double x, double y) { return smoothUnion(roadAcross(x), std::min(roadAcross(y), x - 12), 5); },
              "village/junction");
}

void bend(QImage& img, QPainter&, Rng&) {
    // The arc is centred on the bottom right corner with radius 20, so the road's middle leaves at
    // x = 20 on the bottom and y = 20 on the right, where straight roads expect it.
    roadTiles(img, [](double x, double y) { return kRoadHalf - std::abs(std::hypot(x - 40, y - 40) - 20); }, "village/bend");
}

void crossroads(QImage& img, QPainter&, Rng&) {
    roadTiles(img, [](double x, double y) { return smoothUnion(roadAcross(x), roadAcross(y), 5); }, "village/crossroads");
}

void roadEnd(QImage& img, QPainter&, Rng&) {
    // The segment starts at y = 19, so the round cap reaches up to y = 11. Its other end lies far
    // below the picture, which keeps the sides straight at the bottom edge.
    const Shape s = [](double x, double y) { return kRoadHalf - segmentDistance({x, y}, {20, 19}, {20, 80}); };
    layDirt(img, s, "village/roadend");
    // The ruts run out before the rounded end.
    QImage ruts = img.copy();
    // Ruts go onto a copy, using the straight road's distance so they do not curve round the cap,
    // and are then blended in: a quarter at row 24, full from row 30.
    roadRuts(ruts, [](double x, double) { return roadAcross(x); });
    for (int y = 24; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const double fade = std::clamp((y - 22) / 8.0, 0.0, 1.0);
            img.setPixel(x, y, mix(QColor(img.pixel(x, y)), QColor(ruts.pixel(x, y)), fade).rgb());
        }
}

void dirtBorderRoad(QImage& img, QPainter&, Rng&) {
    // The road comes in from the top and opens into a field below y = 10. At the top edge the two
    // distances differ by more than 5 along the road's sides, so the blend adds nothing there and
    // the road keeps its standard width.
    const Shape s = [](double x, double y) { return smoothUnion(y - 10, roadAcross(x), 5); };
    layDirt(img, s, "village/dirtborderroad");
    QImage ruts = img.copy();
    roadRuts(ruts, [](double x, double) { return roadAcross(x); });
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 40; ++x) {
            // The ruts are full down to row 6, half at row 10 and gone by row 14, fading out as
            // the road enters the field.
            const double fade = std::clamp((14 - y) / 8.0, 0.0, 1.0);
            img.setPixel(x, y, mix(QColor(img.pixel(x, y)), QColor(ruts.pixel(x, y)), fade).rgb());
        }
}

void dirtBorder(QImage& img, QPainter&, Rng&) { layDirt(img, [](double, double y) { return y - 10; }, "village/dirtborder"); }

void dirtCorner(QImage& img, QPainter&, Rng&) {
    // Dirt fills the bottom left. The radius of 7 is less than the 10-pixel inset, so the last 3
    // pixels before the left edge run straight and meet a plain border.
    layDirt(img, [](double x, double y) { return roundedCorner(x, y, 10, 10, 7); }, "village/dirtcorner", 0.6);
}

void dirtCornerLarge(QImage& img, QPainter&, Rng&) {
    // Flipping both coordinates and the sign turns the corner inside out: grass keeps only the top
    // right, where x > 10 and y < 10, and dirt takes the rest. At (0, 0) the distance is 10, at
    // (20, 0) it is -10.
    layDirt(img, [](double x, double y) { return -roundedCorner(-x, -y, -10, -10, 6); }, "village/dirtcornerlarge", 0.6);
}

void waterBorder(QImage& img, QPainter&, Rng&) { layWater(img, [](double, double y) { return y - 10; }, "village/waterborder"); }

void waterCorner1(QImage& img, QPainter&, Rng&) {
    // Water fills the region left of x = 30 and below y = 10, with the arc centred at (13, 27).
    layWater(img, [](double x, double y) { return roundedCorner(x, y, 30, 10, 17); }, "village/watercorner1");
}

void waterCorner2(QImage& img, QPainter&, Rng&) {
    // The inverse corner: grass remains only where x > 30 and y < 10, and its rounded point juts
    // into the water.
    layWater(img, [](double x, double y) { return -roundedCorner(-x, -y, -30, -10, 7); }, "village/watercorner2");
}

const VillageArt kGround[] = {
    {"pvtiles(0)", grassTile},        {"pvtiles(1)", dirtTile},         {"pvtiles(17)", waterTile},
    {"pvtiles(5)", road},             {"pvtiles(4)", junction},         {"pvtiles(16)", waterCorner2},
    {"pvtiles(6)", bend},             {"pvtiles(3)", crossroads},       {"pvtiles(14)", waterCorner1},
    {"pvtiles(2)", roadEnd},          {"pvtiles(18)", dirtBorderRoad},  {"pvtiles(13)", waterBorder},
    {"pvtiles(10)", dirtBorder},      {"pvtiles(11)", dirtCorner},      {"pvtiles(12)", dirtCornerLarge},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run and callers need not copy it.
std::span<const VillageArt> villageGround() { return kGround; }

}  // namespace art
