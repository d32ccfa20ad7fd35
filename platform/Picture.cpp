/*
 * Brings a raster image to one of two 32-bit formats for sharing, with one static null image
 * standing for empty pictures.
 */
#include "Picture.h"

namespace bv {

Picture::Picture(QImage image) {
    if (image.isNull()) return;
    const QImage::Format f = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image.format() != f) image.convertTo(f);
    d_ = std::make_shared<const QImage>(std::move(image));
}

const QImage& Picture::image() const {
    static const QImage null;
    return d_ ? *d_ : null;
}

}  // namespace bv
