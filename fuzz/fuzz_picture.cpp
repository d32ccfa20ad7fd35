// libFuzzer target: every picture format we load, found from the bytes, through DecodePicture
// with the program's own picture limit, under a GUI application so that metafile text is drawn
// as it is in the editor.
#include "platform/PictureFiles.h"
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt finds its image plugins (JPEG, GIF) and its fonts through the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bv::PictureResult r = bv::DecodePicture(bytes);
    if (r.ok() == !r.error.isEmpty()) std::abort();
    return 0;
}
