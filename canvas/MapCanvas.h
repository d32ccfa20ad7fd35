// What a press of a mouse button on the map canvas and a pointer move over it do: stamping the
// selected tile, erasing cells from the blank map, walls, doors and secret doors on grid lines,
// the tile cursor while hovering, and drawing while dragging. Only a mouse-down that draws
// writes the undo snapshot, so one undo takes back the mouse-down and its whole drag.
#pragma once
#include "canvas/EditMode.h"
#include "canvas/WallsAndDoors.h"
#include "canvas/UndoSnapshot.h"
#include <QtGlobal>
#include <functional>

namespace bv {

class PictureBox;
class Shape;

struct CanvasContext {
    PictureBox& Canvas;
    Shape& Shape1;     // the tile cursor
    PictureBox& Picture1;  // the selected tile, at its stamp size
    PictureBox& Custom;    // the custom tile at full size, stamped while the tile set is "Custom"
    PictureBox& pbclear;   // the blank map, the source of erasing
    EditMode& mode;
    UndoSnapshot& snapshot;
    UndoAvailability& undo;
    std::function<int()> tileSetIndex;
    std::function<PictureBox*(const SegmentRow&)> segmentBox;  // the hidden box holding a segment's picture
    std::function<void()> stampText;                        // runs the text tool at TextX, TextY
    qint16& TextX;
    qint16& TextY;
};

void Canvas_MouseDown(CanvasContext& ctx, int button, int shift, float x, float y);
void Canvas_MouseMove(CanvasContext& ctx, int buttons, int shift, float x, float y);

// A float coordinate as a 16-bit integer: to the nearest, halves to even, clamped to the range.
qint16 toInteger16(double v);

}  // namespace bv
