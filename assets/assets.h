// The program's compiled-in pictures, found by their path under assets/ ("cathedral/pbfloor.bmp").
#pragma once
#include <QString>

namespace bv {

enum class PictureFormat { Bmp8, Bmp4, Bmp1, Jpeg, Gif };

// Makes sure the resources of the static assets library are registered; call once at start.
void initAssets();
// The resource path of an asset, for QFile or LoadPicture.
inline QString assetPath(const QString& relative) { return QStringLiteral(":/assets/") + relative; }

// The tile-set index of "Custom": the stamp is a picture file's, and no palette or wall and door
// pictures belong to it.
constexpr int kCustomTileSet = 4;

// The folder of a tile set's pictures under assets/ ("cathedral", "dungeon", "tsr", "village").
QString tileSetFolder(int tileSet);
// File extension for a picture format ("bmp", "jpg", "gif").
QString formatExtension(PictureFormat f);
// folder/control.ext, with an array element "pvtiles(5)" stored as "pvtiles_5".
QString assetFileName(const QString& folder, const char* control, PictureFormat f);

}  // namespace bv
