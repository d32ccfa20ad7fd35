// Flips and quarter turns of the selected tile (and, with the tile set "Custom", of the custom
// tile at full size). Each transform draws on the box's own surface and then gives the box a
// picture of its own, so a palette's picture never changes.
#pragma once
#include "canvas/EditMode.h"
#include "platform/StatusText.h"
#include "tiles/CustomPreview.h"
#include <functional>

class QLabel;

namespace bv {

class PictureBox;
class Shape;

struct TransformContext {
    PictureBox& Picture1;
    PictureBox& Picture2;  // scratch for Picture1
    PictureBox& Custom;
    PictureBox& Custom2;   // scratch for Custom
    Shape& Shape1;
    ModeContext& mode;
    QLabel& Label2;
    const StatusText& status;
    std::function<int()> tileSetIndex;
    CustomPreview& preview;
};

enum class Transform { FlipHorizontal, FlipVertical, RotateRight, RotateLeft };

void transformSelectedTile(TransformContext& ctx, Transform t);

inline void FlipHorizontal_Click(TransformContext& c) { transformSelectedTile(c, Transform::FlipHorizontal); }
inline void FlipVertical_Click(TransformContext& c) { transformSelectedTile(c, Transform::FlipVertical); }
inline void Rotate_Click(TransformContext& c) { transformSelectedTile(c, Transform::RotateRight); }
inline void RotateLeft_Click(TransformContext& c) { transformSelectedTile(c, Transform::RotateLeft); }

}  // namespace bv
