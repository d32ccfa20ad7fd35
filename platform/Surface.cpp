/*
 * Keeps the pixels together with two separate records of change: dirty_, one bounding rectangle,
 * and changed_, a finer region. Each is emptied by its own take call, so reading one loses nothing
 * from the other.
 */
#include "Surface.h"
#include <QPainter>
#include <cstring>

namespace bv {

Surface::Surface(int width, int height, Color fill)
    : image_(width > 0 ? width : 0, height > 0 ? height : 0, QImage::Format_RGB32) {
    image_.fill(toQRgb(fill));
    markAllDirty();
}

void Surface::markDirty(const QRect& r) {
    const QRect c = r.intersected(image_.rect());
    if (c.isEmpty()) return;
    dirty_ |= c;
    // The whole raster already counts as changed, so single rectangles add nothing until
    // takeChanges resets the flag.
    if (changedAll_) return;
    changed_ += c;
    // A long drag adds many rectangles; past a few hundred their bounding box is cheaper to
    // keep than the exact outline.
    if (changed_.rectCount() > 256) changed_ = changed_.boundingRect();
}

SurfaceChanges Surface::takeChanges() {
    SurfaceChanges c;
    // A different pixel address means the image was replaced or detached since the last look.
    // constBits() is used because bits() could itself detach.
    c.all = changedAll_ || image_.constBits() != lookedAt_;
    if (!c.all) c.region = changed_;
    changed_ = QRegion();
    changedAll_ = false;
    lookedAt_ = image_.constBits();
    return c;
}

Color Surface::pixel(int x, int y) const { return fromQRgb(scanLine(y)[x]); }

void Surface::setPixel(int x, int y, Color c) {
    scanLine(y)[x] = toQRgb(c);
    markDirty(QRect(x, y, 1, 1));
}

void Surface::fill(Color c) {
    image_.fill(toQRgb(c));
    markAllDirty();
}

void Surface::resize(int w, int h, Color fill) {
    w = w > 0 ? w : 0;
    h = h > 0 ? h : 0;
    if (w == width() && h == height()) return;
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(toQRgb(fill));
    // Growing 4 x 4 to 6 x 2 keeps 4 x 2 pixels.
    const int cw = std::min(w, width()), ch = std::min(h, height());
    for (int y = 0; y < ch; ++y)
        std::memcpy(next.scanLine(y), image_.constScanLine(y), size_t(cw) * 4);
    image_ = std::move(next);
    markAllDirty();
}

}  // namespace bv
