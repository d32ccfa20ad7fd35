// libFuzzer target: every picture format we load, found from the bytes, through DecodePicture.
#include "platform/PictureFiles.h"
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt finds its image plugins (JPEG, GIF) through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bv::PictureResult r = bv::DecodePicture(bytes, 4LL * 1000 * 1000);
    if (r.ok() == !r.error.isEmpty()) std::abort();
    return 0;
}
