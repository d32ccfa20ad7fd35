// A mutable 32-bit raster: the drawing surface behind a picture box (its hDC).
// Pixels are stored as Qt RGB32 so Qt can paint into it; the interface speaks 0x00BBGGRR.
// The surface remembers which rectangle changed since the last repaint, so a box repaints
// only that part of the screen, and what changed since the undo snapshot last looked, so the
// snapshot copies only that.
#pragma once
#include "Color.h"
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>

namespace bv {

// What changed since the last look: everything (the raster was replaced, resized or repainted
// whole), or the rectangles of `region`.
struct SurfaceChanges {
    bool all = false;
    QRegion region;
};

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

    void markDirty(const QRect& r);
    void markAllDirty() { dirty_ = image_.rect(); changedAll_ = true; }
    QRect takeDirty() { QRect r = dirty_; dirty_ = QRect(); return r; }
    // The box has already asked for a repaint of everything it shows.
    void forgetDirty() { dirty_ = QRect(); }

    // What changed since the last call. A raster replaced behind the surface's back (a new
    // image assigned through image()) counts as everything.
    SurfaceChanges takeChanges();

private:
    QImage image_;
    QRect dirty_;
    QRegion changed_;
    bool changedAll_ = true;
    const uchar* lookedAt_ = nullptr;  // the pixels at the last takeChanges
};

}  // namespace bv
