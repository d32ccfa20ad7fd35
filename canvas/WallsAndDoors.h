// The wall, door and secret-door pictures of the tile sets, as data.
#pragma once
#include "assets/assets.h"
#include <QString>
#include <span>

namespace bv {

enum class SegmentKind { WallVertical, WallHorizontal, DoorVertical, DoorHorizontal, SecretVertical, SecretHorizontal };

// One wall, door or secret-door picture of a tile set.
struct SegmentRow {
    int tileSet;          // TileSetIndex 0 to 3
    SegmentKind kind;
    const char* control;  // e.g. "pbwallvertical"
    PictureFormat format;
    int pictureW, pictureH;
    int drawnW, drawnH;
    bool transparent;     // copied with the colour of the key pixel left out
    int keyX, keyY;
};

std::span<const SegmentRow> segmentRows();
// The segment a tile set has for a kind, or nullptr (no secret doors in "Classic Village",
// nothing for "Custom").
const SegmentRow* findSegmentRow(int tileSet, SegmentKind kind);
// Asset path (relative to assets/) of a segment's picture.
QString segmentPicturePath(const SegmentRow& row);

}  // namespace bv
