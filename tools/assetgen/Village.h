// "Classic Village": the grass, dirt and water every tile stands on, the shore and road shapes
// that let neighbouring tiles join on the 20-pixel grid, and the set's pictures by page.
#pragma once
#include "Paint.h"
#include <functional>
#include <span>

namespace art {

namespace vc {  // colours of "Classic Village"
inline const QColor grass(74, 140, 44);
inline const QColor grassDark(40, 92, 26);
inline const QColor grassLight(132, 190, 78);
inline const QColor dirt(138, 104, 64);
inline const QColor dirtDark(92, 66, 38);
inline const QColor dirtLight(180, 150, 104);
inline const QColor water(40, 96, 152);
inline const QColor waterDeep(22, 62, 110);
inline const QColor waterLight(120, 178, 216);
inline const QColor mud(96, 78, 48);
inline const QColor thatch(196, 164, 96);
inline const QColor thatchDark(130, 100, 50);
inline const QColor tile(164, 66, 38);
inline const QColor tileDark(104, 34, 18);
inline const QColor tileLight(214, 110, 74);
inline const QColor stone(150, 148, 140);
inline const QColor stoneDark(92, 90, 86);
inline const QColor stoneLight(200, 198, 190);
inline const QColor slate(92, 98, 112);
inline const QColor wood(128, 84, 42);
inline const QColor woodDark(70, 44, 20);
inline const QColor woodLight(182, 134, 78);
inline const QColor leaf(54, 116, 34);
inline const QColor leafDark(22, 62, 16);
inline const QColor leafLight(120, 178, 64);
inline const QColor wheat(214, 178, 82);
inline const QColor wheatDark(150, 112, 34);
}  // namespace vc

struct VillageArt {
    const char* control;
    // Draws the picture with p, a painter on img (the picture's size, already grass unless the
    // tile says otherwise).
    void (*draw)(QImage& img, QPainter& p, Rng& rng);
};

// Ground textures, each repeating every 40 pixels both ways; their broad tone repeats every
// 20 pixels, so any two tiles cut on the 20-pixel grid meet without a seam.
QRgb grassAt(int x, int y);
QRgb dirtAt(int x, int y);
QRgb waterAt(int x, int y);
void fillGrass(QImage& img);
void fillWater(QImage& img);

// A signed distance at a pixel centre: positive inside the shape (water, dirt or road).
using Shape = std::function<double(double x, double y)>;
// Distance helpers for the joining shapes.
double roundedCorner(double x, double y, double cx, double cy, double r);  // inside {x < cx, y > cy}
double smoothUnion(double a, double b, double k);
double segmentDistance(QPointF p, QPointF a, QPointF b);
// A slow wobble that fades to nothing within six pixels of the picture's edges, so edges stay
// where the grid expects them.
double edgeWobble(const QImage& img, int x, int y, double amount, const QString& seed);

// Lays dirt over the grass where the shape is positive, with a darker rim and tufts of grass
// reaching over it; ruts (optional) lie at the given distance from the road's middle.
void layDirt(QImage& img, const Shape& shape, const QString& seed, double wobble = 1.4);
// Lays water where the shape is positive: a muddy bank, shallows, then deeper water.
void layWater(QImage& img, const Shape& shape, const QString& seed);

// The width of every road: 16 pixels, centred on the 40-pixel tile (x 12 to 27).
inline constexpr double kRoadHalf = 8.0;
// Two wheel ruts along a road whose middle is at distance from its edge given by shape.
void roadRuts(QImage& img, const Shape& shape);

std::span<const VillageArt> villageGround();
std::span<const VillageArt> villageBuildings();
std::span<const VillageArt> villageVarious();

// Drawing shared by several pages.
QPainterPath roughBlob(QPointF c, double rx, double ry, double wobble, Rng& rng, int lobes = 9);
void treeCanopy(QPainter& p, QPointF c, double r, Rng& rng, QColor base = vc::leaf);
void pineTree(QPainter& p, QPointF c, double r, Rng& rng);
void shrub(QPainter& p, QPointF c, double r, Rng& rng, QColor base = vc::leaf);
void boulder(QPainter& p, QPointF c, double rx, double ry, Rng& rng, QColor base = vc::stone);

}  // namespace art
