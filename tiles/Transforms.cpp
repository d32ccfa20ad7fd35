#include "Transforms.h"
#include "assets/assets.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include <QLabel>

namespace bv {

namespace {

// Visits the w x h pixels of src column by column and writes each to dst where `to` sends it.
template <typename To>
void pixelLoop(const PictureBox& src, int w, int h, PictureBox& dst, To to) {
    const Surface& s = src.hDC();
    Surface& d = dst.hDC();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const QPoint p = to(x, y);
            SetPixelV(d, p.x(), p.y(), GetPixel(s, x, y));
        }
}

// A copy of the box's image cut to w x h, the tile's size: the picture given back is the tile as
// turned, not whatever the box's surface has grown to hold.
Picture imageCut(const PictureBox& box, int w, int h) {
    return Picture(box.hDC().image().copy(0, 0, w, h));
}

bool isFlip(Transform t) { return t == Transform::FlipHorizontal || t == Transform::FlipVertical; }

QPoint mirror(Transform t, int x, int y, int w, int h) {
    return t == Transform::FlipHorizontal ? QPoint(w - 1 - x, y) : QPoint(x, h - 1 - y);
}

// Pass 1 of a rotation; pass 2 mirrors left to right for both directions.
QPoint firstPass(Transform t, int x, int y, int w, int h) {
    return t == Transform::RotateRight ? QPoint(y, x) : QPoint(h - 1 - y, w - 1 - x);
}

void flipPicture1(TransformContext& c, Transform t) {
    c.Picture2.setWidth(c.Picture1.Width());
    c.Picture2.setHeight(c.Picture1.Height());
    const int w = c.Picture2.Width(), h = c.Picture2.Height();
    c.Picture2.setPicture(imageCut(c.Picture1, w, h));
    pixelLoop(c.Picture2, w, h, c.Picture1, [&](int x, int y) { return mirror(t, x, y, w, h); });
    c.Picture1.setPicture(imageCut(c.Picture1, w, h));
}

void flipCustom(TransformContext& c, Transform t) {
    c.Custom2.setWidth(c.Custom.ScaleWidth());
    c.Custom2.setHeight(c.Custom.ScaleHeight());
    c.Custom2.setPicture(c.Custom.picture());
    const int w = c.Custom.ScaleWidth(), h = c.Custom.ScaleHeight();
    pixelLoop(c.Custom2, w, h, c.Custom, [&](int x, int y) { return mirror(t, x, y, w, h); });
    c.Custom.setPicture(imageCut(c.Custom, w, h));
    c.Custom2.Cls();
}

void rotatePicture1(TransformContext& c, Transform t) {
    const int w = c.Picture1.Width(), h = c.Picture1.Height();
    c.Picture2.setHeight(w);
    c.Picture2.setWidth(h);
    pixelLoop(c.Picture1, w, h, c.Picture2, [&](int x, int y) { return firstPass(t, x, y, w, h); });
    c.Picture2.setPicture(imageCut(c.Picture2, h, w));
    c.Picture1.setHeight(c.Picture2.Height());
    c.Picture1.setWidth(c.Picture2.Width());
    const int w2 = c.Picture2.Width(), h2 = c.Picture2.Height();
    pixelLoop(c.Picture2, w2, h2, c.Picture1, [&](int x, int y) { return QPoint(w2 - 1 - x, y); });
    c.Picture1.setPicture(imageCut(c.Picture1, w2, h2));
}

void rotateCustom(TransformContext& c, Transform t) {
    const int w = c.Custom.ScaleWidth(), h = c.Custom.ScaleHeight();
    c.Custom2.setHeight(w);
    c.Custom2.setWidth(h);
    pixelLoop(c.Custom, w, h, c.Custom2, [&](int x, int y) { return firstPass(t, x, y, w, h); });
    c.Custom2.setPicture(imageCut(c.Custom2, h, w));
    c.Custom.Cls();
    c.Custom.setHeight(c.Custom2.Height());
    c.Custom.setWidth(c.Custom2.Width());
    pixelLoop(c.Custom2, h, w, c.Custom, [&](int x, int y) { return QPoint(h - 1 - x, y); });
    c.Custom.setPicture(imageCut(c.Custom, h, w));
    c.Custom2.Cls();
}

}  // namespace

void transformSelectedTile(TransformContext& c, Transform t) {
    if (isFlip(t)) flipPicture1(c, t);
    else rotatePicture1(c, t);
    c.Shape1.setWidth(c.Picture1.Width());
    c.Shape1.setHeight(c.Picture1.Height());
    if (c.tileSetIndex() == kCustomTileSet) {
        if (isFlip(t)) flipCustom(c, t);
        else rotateCustom(c, t);
        c.Shape1.setWidth(c.Custom.ScaleWidth());
        c.Shape1.setHeight(c.Custom.ScaleHeight());
    } else {
        c.preview.shown = false;  // the turned preview is now a picture of Picture1's own
    }
    returnToTileMode(c.mode);
    c.status.set(c.Label2.text() + (isFlip(t) ? QStringLiteral(" tile flipped") : QStringLiteral(" tile rotated")));
}

}  // namespace bv
