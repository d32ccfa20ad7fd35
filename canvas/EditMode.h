// The editing mode: Tile, Wall or Door, held as two flags (both false is Tile, never both
// true), shown by the mode label and the mode button's picture.
#pragma once
#include "platform/Picture.h"
#include "platform/StatusText.h"
#include <functional>

class QLabel;

namespace bv {

class Shape;
class PictureButton;

struct EditMode {
    bool WallMode = false;
    bool DoorMode = false;
    bool isTile() const { return !WallMode && !DoorMode; }
};

// What the mode switch touches: the flags, their display and the tile cursor.
struct ModeContext {
    EditMode& mode;
    QLabel& lbMode;
    PictureButton& WallButton;
    Picture tileIcon, wallIcon, doorIcon;  // pictures of pbTilemode, pbWallmode, pbDoormode
    Shape& Shape1;
    const StatusText& status;
    std::function<int()> tileSetIndex;
};

// One step of the cycle Tile, Wall, Door, Tile.
void WallButton_Click(ModeContext& ctx);

// Back to Tile, as every tile selection and transform does: flags, label and button only;
// the tile cursor and the status line are the caller's.
void returnToTileMode(ModeContext& ctx);

}  // namespace bv
