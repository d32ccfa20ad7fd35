// Placeholder reader: replaced by the full bitmap reader.
#include "Bmp.h"

namespace bv {

bool looksLikeBmp(const QByteArray& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

BmpDecodeResult decodeBmp(const QByteArray& bytes) {
    QImage img = QImage::fromData(bytes, "BMP");
    if (img.isNull()) return {{}, QStringLiteral("The file is not a readable bitmap.")};
    return {img.convertToFormat(QImage::Format_RGB32), {}};
}

}  // namespace bv
