// The tile catalogue as data: one row per palette tile of the built-in tile sets, and one row
// per wall, door and secret-door picture. The control names are the rows' keys; the pictures
// live in assets/<set folder>/<control>.<ext>.
#pragma once
#include <QString>
#include <span>

namespace bv {

enum class PictureFormat { Bmp8, Bmp4, Bmp1, Jpeg, Gif };

// One palette tile. The box reaches beyond the picture to the right and below (boxW x boxH);
// boxes later in a set's table lie above earlier ones where they overlap.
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

// The folder of a tile set's pictures under assets/ ("cathedral", "dungeon", "tsr", "village").
QString tileSetFolder(int tileSet);
// File extension for a picture format ("bmp", "jpg", "gif").
QString formatExtension(PictureFormat f);
// Asset path (relative to assets/) of a tile's or piece's picture.
QString tilePicturePath(int tileSet, const TileRow& row);
QString piecePicturePath(const PieceRow& row);

std::span<const TileRow> tileSetRows(int tileSet);  // empty for sets not yet in the catalogue
std::span<const PieceRow> pieceRows();
// The piece a tile set has for a kind, or nullptr (no secret doors in "Classic Village",
// nothing for "Custom").
const PieceRow* findPiece(int tileSet, PieceKind kind);

}  // namespace bv
