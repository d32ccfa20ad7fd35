// "Classic Village": the set's pictures in catalogue order, each in its row's format, and the
// drawing its pages share (trees, shrubs, boulders).
#include "GifWriter.h"
#include "Village.h"
#include "tiles/Catalogue.h"
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// The sixteen browns of the one 4-bit picture, "Dirt".
const Palette& dirtPalette() {
    // Built once, on the first call, and then returned by reference on later calls.
    static const Palette p = [] {
        Palette q;
        // Sixteen is the most that 4 bits per pixel can index, the depth villageTiles asks for
        // with this palette.
        q.ramp({QColor(60, 42, 22), QColor(138, 104, 64), QColor(214, 190, 146)}, 16);
        return q;
    }();
    return p;
}

// The tiles that stand on water rather than grass.
bool onWater(const char* control) {
    // The match is on the exact control name; a tile not listed here is drawn on grass.
    for (const char* c : {"pvtiles(17)", "pvvarious(22)", "pvvarious(23)"})
        if (qstrcmp(c, control) == 0) return true;
    return false;
}

// Reduces the drawing to the village palette, encodes it, then decodes the result to prove it. Any
// failure ends the program with status 1, so a damaged tile never reaches the asset list.
Asset gifAsset(const QString& path, const QImage& drawn) {
    const Palette& pal = villagePalette();
    const QImage indexed = pal.quantise(drawn);
    // The key colour is declared transparent; no tile pixel is ever mapped to it.
    const int key = pal.nearest(villageKey().rgb());
    // A drawn colour close to the key could be reduced to the key's entry and become a hole in the
    // tile, so the indices are checked after quantising, not the colours before it.
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            if (indexed.pixelIndex(x, y) == key) {
                std::fprintf(stderr, "assetgen: %s uses the transparent colour\n", qPrintable(path));
                std::exit(1);
            }
    Asset a{path, encodeGif(indexed, key), {}};
    // The look comes from the encoded bytes, not the drawing, so the contact sheet shows what the
    // file really holds.
    a.look = QImage::fromData(a.bytes, "GIF").convertToFormat(QImage::Format_RGB32);
    // Both sides are brought to one format so that only visible colour is compared. Data that
    // fails to decode gives an empty image, which differs and is caught here too.
    if (a.look != indexed.convertToFormat(QImage::Format_RGB32)) {
        std::fprintf(stderr, "assetgen: %s does not decode to what was drawn\n", qPrintable(path));
        std::exit(1);
    }
    return a;
}

}  // namespace

QPainterPath roughBlob(QPointF c, double rx, double ry, double wobble, Rng& rng, int lobes) {
    QPainterPath round = blobPath(QPointF(0, 0), 1.0, wobble, rng, lobes);
    QTransform t;
    // Points are scaled first and moved second, although the calls read the other way. With centre
    // (10, 10) and radii 5 and 3, the point (1, 0) lands on (15, 10); in the reverse order the
    // centre would be scaled as well.
    t.translate(c.x(), c.y());
    t.scale(rx, ry);
    return t.map(round);
}

void treeCanopy(QPainter& p, QPointF c, double r, Rng& rng, QColor base) {
    // A broad crown of leaf clumps: shadow on the grass, a dark body, lit clumps toward the
    // top left.
    const QPainterPath crown = roughBlob(c, r, r, 0.12, rng, 11);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(crown.translated(r * 0.22, r * 0.26));
    fillOutlined(p, crown, shade(base, -22), shade(base, -70), 0.9);
    // The clip keeps clumps from spilling over the crown's edge onto the grass; the closing
    // restore lifts it for whatever is drawn next.
    p.setClipPath(crown);
    const int clumps = int(r * 1.6);
    for (int i = 0; i < clumps; ++i) {
        // The square root spreads the clumps evenly over the disc; a plain random radius would
        // crowd them at the middle.
        const double a = rng.unit() * 2 * M_PI, d = std::sqrt(rng.unit()) * r * 0.85;
        const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        // Light falls off from top left to bottom right. With r = 10 an offset of (-6, -6) gives
        // 1, the centre 0.5 and (6, 6) gives 0; the clamp holds anything further out.
        const double lit = std::clamp(0.5 - ((q.x() - c.x()) + (q.y() - c.y())) / (2.4 * r), 0.0, 1.0);
        const double cr = r * (0.22 + 0.14 * rng.unit());
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(q + QPointF(0.6, 0.7), cr, cr);
        p.setBrush(mix(shade(base, -14), vc::leafLight, lit * 0.85));
        p.drawEllipse(q, cr, cr);
    }
    p.restore();
}

void pineTree(QPainter& p, QPointF c, double r, Rng& rng) {
    // A fir from above: rings of pointed boughs, darker outside, lighter toward the top.
    p.save();
    p.setPen(Qt::NoPen);
    // The layers shrink as they rise: radii r, 0.7r and 0.4r with 9, 7 and 5 points. The widest
    // must be drawn first or it would hide the others.
    for (int layer = 0; layer < 3; ++layer) {
        const double rr = r * (1.0 - layer * 0.3);
        const int points = 9 - layer * 2;
        QPainterPath star;
        // Each layer gets its own turn, so the points of one do not line up with those of the
        // next.
        const double a0 = rng.unit();
        // Two vertices per point, alternating between tip and notch: 9 points make 18 vertices, 20
        // degrees apart.
        for (int i = 0; i < points * 2; ++i) {
            const double a = a0 + M_PI * i / points;
            const double d = (i % 2 == 0) ? rr : rr * 0.62;
            const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
            if (i == 0) star.moveTo(q);
            else star.lineTo(q);
        }
        star.closeSubpath();
        if (layer == 0) {
            p.setBrush(QColor(0, 0, 0, 80));
            p.drawPath(star.translated(r * 0.2, r * 0.24));
        }
        // Dividing by 2.0 gives 0, 0.5 and 1; integer division would make the middle layer as dark
        // as the lowest.
        const QColor col = mix(QColor(18, 58, 30), QColor(70, 130, 56), layer / 2.0);
        fillOutlined(p, star, col, shade(col, -40), 0.7);
    }
    p.setBrush(QColor(120, 170, 80));
    p.drawEllipse(c + QPointF(-0.4, -0.4), r * 0.09, r * 0.09);
    p.restore();
}

void shrub(QPainter& p, QPointF c, double r, Rng& rng, QColor base) {
    const QPainterPath body = roughBlob(c, r, r * 0.92, 0.2, rng, 8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The shadow's offset is fixed in pixels, whereas treeCanopy scales it with the radius.
    p.drawPath(body.translated(1.2, 1.4));
    fillOutlined(p, body, shade(base, -16), shade(base, -64), 0.8);
    p.setClipPath(body);
    for (int i = 0; i < int(r * 2.2); ++i) {
        const double a = rng.unit() * 2 * M_PI, d = std::sqrt(rng.unit()) * r * 0.8;
        const QPointF q(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        const double lit = std::clamp(0.5 - ((q.x() - c.x()) + (q.y() - c.y())) / (2.2 * r), 0.0, 1.0);
        p.setBrush(mix(shade(base, -10), vc::leafLight, lit));
        p.drawEllipse(q, r * 0.26, r * 0.26);
    }
    p.restore();
}

void boulder(QPainter& p, QPointF c, double rx, double ry, Rng& rng, QColor base) {
    const QPainterPath body = roughBlob(c, rx, ry, 0.16, rng, 7);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(body.translated(1.3, 1.6));
    // The bright centre sits up and to the left, matching the shadow at the lower right. For radii
    // 10 and 8 it is at (-4, -3.6) with a reach of 15, so the far lower-right edge comes close to
    // the darkest stop.
    QRadialGradient g(c + QPointF(-rx * 0.4, -ry * 0.45), std::max(rx, ry) * 1.5);
    g.setColorAt(0, shade(base, 46));
    g.setColorAt(0.55, base);
    g.setColorAt(1, shade(base, -50));
    p.setBrush(g);
    p.setPen(QPen(shade(base, -80), 0.8));
    p.drawPath(body);
    // A crack and a fleck of lichen.
    p.setPen(QPen(shade(base, -60), 0.7));
    p.drawLine(c + QPointF(rx * 0.1, -ry * 0.2), c + QPointF(rx * 0.45, ry * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 80, 160));
    p.drawEllipse(c + QPointF(-rx * 0.3, ry * 0.25), rx * 0.16, ry * 0.12);
    p.restore();
}

std::vector<Asset> villageTiles() {
    std::vector<Asset> out;
    for (const bv::TileRow& row : bv::tileSetRows(3)) {
        const VillageArt* art = nullptr;
        // The pointer outlives each loop copy of a list, so the lists must be views of lasting
        // storage, not containers that own their entries. If a control appears twice, the last
        // entry wins.
        for (auto list : {villageGround(), villageBuildings(), villageVarious()})
            for (const VillageArt& a : list)
                if (qstrcmp(a.control, row.control) == 0) art = &a;
        if (!art) {
            std::fprintf(stderr, "assetgen: no picture drawn for %s\n", row.control);
            std::exit(1);
        }
        QImage img = canvas(row.pictureW, row.pictureH);
        // The ground is laid before the painter opens, so whatever the art leaves uncovered shows
        // water or grass.
        if (onWater(row.control)) fillWater(img);
        else fillGrass(img);
        // Each tile starts its own generator from its control name, so none depends on how many
        // numbers the tile before it used.
        Rng rng(QString::fromLatin1(row.control) + QStringLiteral("/art"));
        QPainter p;
        beginSmooth(p, img);
        art->draw(img, p, rng);
        // Painting must be finished before the image is handed to an encoder.
        p.end();
        const QString path = bv::tilePicturePath(3, row);
        switch (row.format) {
        case bv::PictureFormat::Bmp4: out.push_back(bmpAsset(path, img, dirtPalette(), 4)); break;
        case bv::PictureFormat::Jpeg: out.push_back(encodedAsset(path, img, "jpg")); break;
        case bv::PictureFormat::Gif: out.push_back(gifAsset(path, img)); break;
        default: out.push_back(bmpAsset(path, img, villagePalette(), 8)); break;
        }
    }
    return out;
}

}  // namespace art
