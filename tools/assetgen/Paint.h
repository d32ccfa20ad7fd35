// Drawing helpers shared by the tile pictures: soft shadows, irregular blobs, wood and iron,
// and the colours of "Abandoned Cathedral".
#pragma once
#include "Art.h"
#include <QPainterPath>

namespace art {

namespace cc {  // colours of "Abandoned Cathedral"
inline const QColor mortar(84, 82, 80);
inline const QColor stoneLight(164, 162, 156);
inline const QColor stone(146, 144, 139);
inline const QColor stoneDark(122, 120, 116);
inline const QColor woodDark(66, 38, 18);
inline const QColor wood(128, 82, 40);
inline const QColor woodLight(178, 128, 72);
inline const QColor iron(58, 64, 74);
inline const QColor ironLight(140, 148, 160);
inline const QColor velvet(156, 22, 20);
inline const QColor velvetDark(88, 6, 6);
inline const QColor velvetLight(214, 74, 62);
inline const QColor blood(168, 10, 8);
inline const QColor bloodDark(96, 0, 0);
inline const QColor gold(222, 170, 30);
inline const QColor goldLight(255, 232, 130);
inline const QColor goldDark(136, 92, 8);
inline const QColor water(44, 104, 172);
inline const QColor waterLight(130, 186, 232);
inline const QColor bone(228, 218, 192);
inline const QColor boneDark(150, 138, 110);
inline const QColor slime(70, 160, 20);
inline const QColor slimeDark(28, 88, 8);
inline const QColor slimeLight(170, 236, 90);
inline const QColor flame(240, 120, 16);
inline const QColor flameLight(255, 226, 120);
inline const QColor ink(24, 22, 22);
}  // namespace cc

// A painter on the image with antialiasing on.
void beginSmooth(QPainter& p, QImage& img);
// A soft drop shadow of the path, one or two pixels down and right.
void dropShadow(QPainter& p, const QPainterPath& path, double offset = 1.5, int alpha = 90);
// Fills the path with the colour and outlines it with a darker line.
void fillOutlined(QPainter& p, const QPainterPath& path, QColor fill, QColor line, double width = 1.0);
// An irregular closed blob around c (radius r, wobble 0..1), for stains, slime and stones.
QPainterPath blobPath(QPointF c, double r, double wobble, Rng& rng, int lobes = 9);
QPainterPath rectPath(const QRectF& r, double radius = 0);
// A wooden board: fill, grain lines along its length, dark outline.
void woodBoard(QPainter& p, const QRectF& r, QColor base, bool alongX, Rng& rng, double radius = 0.5);
// A chunk of broken stone with a light top-left and a dark outline.
void stoneChunk(QPainter& p, QPointF c, double r, QColor base, Rng& rng);
// A lit candle seen from above: a soft glow, the wax and the flame.
void candle(QPainter& p, QPointF c);

}  // namespace art
