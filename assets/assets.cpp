#include "assets.h"
#include <QtCore/qglobal.h>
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

}  // namespace bv
