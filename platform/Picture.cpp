#include "Picture.h"

namespace bv {

Picture::Picture(const QImage& image) {
    if (image.isNull()) return;
    QImage::Format f = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    d_ = std::make_shared<const QImage>(image.format() == f ? image.copy() : image.convertToFormat(f));
}

const QImage& Picture::image() const {
    static const QImage null;
    return d_ ? *d_ : null;
}

}  // namespace bv
