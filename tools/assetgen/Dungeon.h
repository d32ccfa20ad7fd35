// The pictures of "Grave Dungeon": its colours, the earth-and-stone floor every tile stands on,
// shared drawing helpers, and one drawing function per palette tile, listed by page.
#pragma once
#include "Cathedral.h"  // TileArt

namespace art {

namespace dg {  // colours of "Grave Dungeon"
inline const QColor earth(44, 34, 25);
inline const QColor stone(86, 80, 74);
inline const QColor woodDark(40, 22, 8);
inline const QColor wood(98, 60, 28);
inline const QColor woodLight(150, 104, 56);
inline const QColor iron(56, 60, 68);
inline const QColor ironLight(136, 144, 156);
inline const QColor rock(92, 88, 84);
inline const QColor rockLight(150, 146, 140);
inline const QColor bone(214, 204, 178);
inline const QColor boneDark(132, 120, 96);
inline const QColor blood(122, 8, 6);
inline const QColor bloodDark(62, 0, 0);
inline const QColor bloodLight(190, 40, 30);
inline const QColor slime(74, 150, 22);
inline const QColor slimeDark(24, 70, 6);
inline const QColor slimeLight(170, 236, 96);
inline const QColor soot(18, 14, 12);
inline const QColor ember(232, 96, 12);
inline const QColor flame(255, 200, 90);
inline const QColor gold(214, 160, 32);
inline const QColor goldLight(255, 232, 140);
inline const QColor water(46, 56, 66);
inline const QColor waterLight(120, 136, 150);
inline const QColor cloth(70, 58, 44);
}  // namespace dg

// The floor's sixteen colours, all entries of dungeonPalette(): the floor is drawn in them
// alone, so the 16-colour tiles show the very floor the 256-colour ones do.
const Palette& dungeonFloorColours();

// Rough flagstones set in dark earth, one stone per 20 x 20 cell; the last column and row of a
// cell are always earth, so every tile's edges meet the next one's on a joint. Worn stones have
// cracks; the plain Floor, laid over whole rooms, does not, so its repeats do not show.
void dungeonFloor(QImage& img, const QString& seed, bool worn = true);

// Helpers shared by the pages.
// A glow of light round c, from inner (with its alpha) fading out toward outer.
void glow(QPainter& p, QPointF c, double rx, double ry, QColor inner, QColor outer);
// A warm glow of torch or candle light around c.
void warmGlow(QPainter& p, QPointF c, double r, int alpha);
// A long bone from a to b.
void bone(QPainter& p, QPointF a, QPointF b, double width);
// A skull seen from above at c, facing along angle (degrees; 0 = down the picture).
void skull(QPainter& p, QPointF c, double r, double angle);
// A splash of liquid: a blob with droplets around it, dark rim and a light glint.
void splash(QPainter& p, QPointF c, double r, QColor base, QColor dark, QColor light, Rng& rng, int drops);
// A scorch mark: soot fading out, with a few embers.
void scorch(QPainter& p, QPointF c, double r, Rng& rng, int embers);
// A round stool or barrel top.
void stool(QPainter& p, QPointF c, double r, Rng& rng);
// A lit candle stub.
void stub(QPainter& p, QPointF c);

std::span<const TileArt> dungeonFloorTiles();
std::span<const TileArt> dungeonFurniture();
std::span<const TileArt> dungeonVarious();

}  // namespace art
