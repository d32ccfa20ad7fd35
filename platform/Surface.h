// A mutable 32-bit raster: the drawing surface behind a picture box (its hDC).
// Pixels are stored as Qt RGB32 so Qt can paint into it; the interface speaks 0x00BBGGRR.
// The surface remembers which rectangle changed since the last repaint, so a box repaints
// only that part of the screen.
#pragma once
#include "Color.h"
#include <QImage>
#include <QRect>
#include <cstdint>

namespace bv {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Color fill);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    Color pixel(int x, int y) const;          // callers check contains() first
    void setPixel(int x, int y, Color c);     // likewise

    QRgb* scanLine(int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); }
    const QRgb* scanLine(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

    // Direct access for painting with QPainter; whoever paints marks what changed.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    void fill(Color c);
    // Makes the surface w x h: what lies inside both sizes stays, new area takes the fill.
    void resize(int w, int h, Color fill);

    void markDirty(const QRect& r) { dirty_ |= r.intersected(image_.rect()); }
    void markAllDirty() { dirty_ = image_.rect(); }
    QRect takeDirty() { QRect r = dirty_; dirty_ = QRect(); return r; }

private:
    QImage image_;
    QRect dirty_;
};

}  // namespace bv
