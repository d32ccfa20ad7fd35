// "Abandoned Cathedral": the flagstone floor every tile stands on, and the set's pictures in
// catalogue order.
#include "Cathedral.h"
#include "tiles/Catalogue.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// Blotchy tone over a stone: a coarse grid of random values, smoothly interpolated.
double blotch(const double grid[5][5], int x, int y) {
    const double fx = x / 18.0 * 4, fy = y / 18.0 * 4;
    const int ix = std::min(int(fx), 3), iy = std::min(int(fy), 3);
    const double tx = fx - ix, ty = fy - iy;
    const double a = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx;
    const double b = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx;
    return a * (1 - ty) + b * ty;
}

// One 19 x 19 stone at (ox, oy) and its mortar on column 19 and row 19 of the cell. The stone's
// rim is the same on every stone; only the inside varies.
void flagstone(QImage& img, int ox, int oy, Rng& rng, bool worn) {
    double grid[5][5];
    for (auto& row : grid)
        for (double& v : row) v = rng.unit() * 18 - 9;
    const int tone = rng.range(-7, 7);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            QColor c;
            if (x == 19 || y == 19) c = cc::mortar;
            else if (x == 0 || y == 0) c = cc::stoneLight;
            else if (x == 18 || y == 18) c = cc::stoneDark;
            else c = shade(cc::stone, tone + int(std::lround(blotch(grid, x, y))) + rng.range(-3, 3));
            px(img, ox + x, oy + y, c);
        }
    // Wear: a few pits, and on some stones a hairline crack. The plain Floor, laid over whole
    // rooms, keeps only faint pits so its repeats do not show.
    for (int i = rng.range(1, 3); i > 0; --i) px(img, ox + rng.range(2, 16), oy + rng.range(2, 16), shade(cc::stone, worn ? -22 : -12));
    if (worn && rng.range(0, 9) < 4) {
        int x = rng.range(3, 15), y = rng.range(3, 15);
        const int dx = rng.range(0, 1) ? 1 : -1;
        for (int n = rng.range(4, 8); n > 0; --n) {
            px(img, ox + x, oy + y, shade(cc::stone, -34));
            px(img, ox + x + 1, oy + y, shade(cc::stone, 8));
            if (rng.range(0, 2)) y += 1;
            else x += dx;
            x = std::clamp(x, 2, 16);
            if (y > 16) break;
        }
    }
}

}  // namespace

void cathedralFloor(QImage& img, const QString& seed, bool worn) {
    for (int cy = 0; cy * 20 < img.height(); ++cy)
        for (int cx = 0; cx * 20 < img.width(); ++cx) {
            Rng rng(seed + QStringLiteral("/%1,%2").arg(cx).arg(cy));
            flagstone(img, cx * 20, cy * 20, rng, worn);
        }
}

std::vector<Asset> cathedralTiles() {
    std::vector<Asset> out;
    for (const bv::TileRow& row : bv::tileSetRows(0)) {
        const TileArt* art = nullptr;
        for (auto list : {cathedralFloorTiles(), cathedralFurniture(), cathedralVarious()})
            for (const TileArt& a : list)
                if (qstrcmp(a.control, row.control) == 0) art = &a;
        if (!art) {
            std::fprintf(stderr, "assetgen: no picture drawn for %s\n", row.control);
            std::exit(1);
        }
        QImage img = canvas(row.pictureW, row.pictureH);
        cathedralFloor(img, QString::fromLatin1(row.control), qstrcmp(row.control, "pbfloor") != 0);
        Rng rng(QString::fromLatin1(row.control) + QStringLiteral("/art"));
        QPainter p;
        beginSmooth(p, img);
        art->draw(img, p, rng);
        p.end();
        out.push_back(bmpAsset(bv::tilePicturePath(0, row), img, cathedralPalette(), 8));
    }
    return out;
}

}  // namespace art
