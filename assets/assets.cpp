#include "assets.h"
#include <QFile>

namespace bv {

void initAssets() {
    // qt_add_resources on a static library registers itself through a static initialiser that
    // the linker may drop; touching a resource forces it in.
    static bool done = false;
    if (done) return;
    done = true;
    (void)QFile::exists(assetPath(QStringLiteral(".")));
}

QString tileSetFolder(int tileSet) {
    switch (tileSet) {
    case 0: return QStringLiteral("cathedral");
    case 1: return QStringLiteral("dungeon");
    case 2: return QStringLiteral("tsr");
    case 3: return QStringLiteral("village");
    default: return {};
    }
}

QString formatExtension(PictureFormat f) {
    switch (f) {
    case PictureFormat::Jpeg: return QStringLiteral("jpg");
    case PictureFormat::Gif: return QStringLiteral("gif");
    default: return QStringLiteral("bmp");
    }
}

QString assetFileName(const QString& folder, const char* control, PictureFormat f) {
    QString stem = QString::fromLatin1(control);
    stem.replace('(', '_');
    stem.remove(')');
    return folder + '/' + stem + '.' + formatExtension(f);
}

}  // namespace bv
