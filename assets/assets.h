// The program's compiled-in pictures, found by their path under assets/ ("cathedral/pbfloor.bmp").
#pragma once
#include <QString>

namespace bv {

// Makes sure the resources of the static assets library are registered; call once at start.
void initAssets();
// The resource path of an asset, for QFile or LoadPicture.
inline QString assetPath(const QString& relative) { return QStringLiteral(":/assets/") + relative; }

}  // namespace bv
