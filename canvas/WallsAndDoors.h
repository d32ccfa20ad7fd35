// The wall, door and secret-door pictures of the tile sets, as data.
#pragma once
#include "assets/assets.h"
#include <QString>
#include <span>

namespace bv {

enum class PieceKind { WallVertical, WallHorizontal, DoorVertical, DoorHorizontal, SecretVertical, SecretHorizontal };

// One wall, door or secret-door picture of a tile set.
struct PieceRow {
    int tileSet;          // TileSetIndex 0 to 3
    PieceKind kind;
    const char* control;  // e.g. "pbwallvertical"
    PictureFormat format;
    int pictureW, pictureH;
    int drawnW, drawnH;
    bool transparent;     // copied with the colour of the key pixel left out
    int keyX, keyY;
};

std::span<const PieceRow> pieceRows();
// The piece a tile set has for a kind, or nullptr (no secret doors in "Classic Village",
// nothing for "Custom").
const PieceRow* findPiece(int tileSet, PieceKind kind);
// Asset path (relative to assets/) of a piece's picture.
QString piecePicturePath(const PieceRow& row);

}  // namespace bv
