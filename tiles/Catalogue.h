// The tile catalogue as data: one row per palette tile of the built-in tile sets (the wall,
// door and secret-door pictures are in canvas/WallsAndDoors.h). The control names are the rows' keys; the pictures
// live in assets/<set folder>/<control>.<ext>.
#pragma once
#include "assets/assets.h"
#include "canvas/WallsAndDoors.h"
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace bv {

// One palette tile. The box reaches beyond the picture to the right and below (boxW x boxH);
// where boxes overlap, stackingOrder() says which lies above.
struct TileRow {
    int page;             // tab number, 1-based
    const char* control;  // palette box name, e.g. "pbfloor"; for arrays "pvtiles(5)"
    const char* name;     // shown in Label2 and as the tooltip
    int stampW, stampH;   // Picture1's size after the click
    PictureFormat format;
    int pictureW, pictureH;
    int left, top;        // box place within its page
    int boxW, boxH;
};

// Asset path (relative to assets/) of a tile's or segment's picture.
QString tilePicturePath(int tileSet, const TileRow& row);

std::span<const TileRow> tileSetRows(int tileSet);  // empty for "Custom"

// The rows of a set in stacking order, back to front: where boxes overlap, a later one lies above.
// Where a box's margin reaches into a neighbour's picture the neighbour lies above, so the picture
// shows whole, but for the pairs a set lists the other way round; where only margins meet, the
// right-hand or lower box lies above. "TSR Original" gives its order outright.
std::vector<int> stackingOrder(int tileSet);

// An element of a box array ("pvtiles(5)": array "pvtiles", index 5); nullopt for a single box.
struct ArrayElement {
    QString array;
    int index;
};
std::optional<ArrayElement> arrayElement(const TileRow& row);

}  // namespace bv
