// libFuzzer target: our bitmap reader on arbitrary bytes must give a picture or a message.
#include "platform/Bmp.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // A lower pixel limit than the program's keeps a tiny RLE file from asking for a gigabyte.
    const bv::BmpDecodeResult r = bv::decodeBmp(bytes, 4LL * 1000 * 1000);
    if (r.image.isNull() == r.error.isEmpty()) std::abort();
    if (!r.image.isNull() && r.image.format() != QImage::Format_RGB32 && r.image.format() != QImage::Format_ARGB32) std::abort();
    return 0;
}
