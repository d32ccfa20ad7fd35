// The selected tile: the name in Label2, the picture and stamp size of Picture1. A palette click
// makes a palette tile the selected tile, sharing the palette's picture object (never a copy),
// then SelectTile gives the tile cursor the stamp size and returns the editing mode to Tile.
#pragma once
#include "canvas/EditMode.h"
#include "platform/Picture.h"
#include "platform/StatusText.h"
#include "tiles/CustomPreview.h"
#include <QString>

class QLabel;
class QWidget;

namespace bv {

class PictureBox;
class Shape;

struct SelectContext {
    QLabel& Label2;
    PictureBox& Picture1;
    Shape& Shape1;
    ModeContext& mode;
    const StatusText& status;
    QLabel& Label5;
    QWidget& Canvas;
    CustomPreview& preview;
};

// The single-box protocol: the name, the box's picture by object assignment, width then
// height, then SelectTile.
void selectPaletteTile(SelectContext& ctx, const QString& name, const Picture& picture, int w, int h);

// The array protocol: width then height from the size table, the name read from the element's
// tooltip, then its picture, then SelectTile.
void selectArrayTile(SelectContext& ctx, int w, int h, const QString& tooltip, const Picture& picture);

void SelectTile(SelectContext& ctx);

}  // namespace bv
