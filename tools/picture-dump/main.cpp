// picture-dump IN OUT.png: loads a picture the way the editor does and writes it as PNG, or
// prints the loader's message and exits 1. For checking the loader against files by hand.
// It runs under a GUI application as the editor does, so that metafile text is drawn; with no
// display named it draws offscreen.
#include "platform/PictureFiles.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: picture-dump IN OUT.png\n");
        return 2;
    }
    const bv::PictureResult r = bv::LoadPicture(args[1]);
    if (!r.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 1;
    }
    if (!r.picture.image().save(args[2], "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    std::printf("%s: %d x %d%s\n", qPrintable(args[1]), r.picture.width(), r.picture.height(), r.picture.hasAlpha() ? " with alpha" : "");
    return 0;
}
