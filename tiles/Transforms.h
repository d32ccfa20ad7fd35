// Flips and quarter turns of the selected tile (and, with the tile set "Custom", of the custom
// tile at full size). Each transform reads the tile from the box's surface and gives the box a
// picture of its own, so a palette's picture never changes. The pixels are those of the
// two-pass pixel-by-pixel procedure (a turn is a transposition through the scratch box, then a
// left-right mirror), computed in one pass over whole rows, and a turn block by block, so a
// large custom tile turns in about the time of a few copies of it, with no scratch box.
#pragma once
#include "canvas/EditMode.h"
#include "platform/StatusText.h"
#include "tiles/CustomPreview.h"
#include <QImage>
#include <functional>

class QLabel;

namespace bv {

class PictureBox;
class Shape;
class Surface;

struct TransformContext {
    PictureBox& Picture1;
    PictureBox& Custom;
    Shape& Shape1;
    ModeContext& mode;
    QLabel& Label2;
    const StatusText& status;
    std::function<int()> tileSetIndex;
    CustomPreview& preview;
};

enum class Transform { FlipHorizontal, FlipVertical, RotateRight, RotateLeft };

// The w x h tile at the top-left of the surface, transformed: w x h after a flip, h x w after a
// turn. A pixel the surface does not have reads as GetPixel gives it (CLR_INVALID, stored as
// white); every pixel is opaque, as SetPixelV writes it.
QImage transformedTile(const Surface& from, int w, int h, Transform t);

void transformSelectedTile(TransformContext& ctx, Transform t);

inline void FlipHorizontal_Click(TransformContext& c) { transformSelectedTile(c, Transform::FlipHorizontal); }
inline void FlipVertical_Click(TransformContext& c) { transformSelectedTile(c, Transform::FlipVertical); }
inline void Rotate_Click(TransformContext& c) { transformSelectedTile(c, Transform::RotateRight); }
inline void RotateLeft_Click(TransformContext& c) { transformSelectedTile(c, Transform::RotateLeft); }

}  // namespace bv
