// Flips and turns computed by rows and blocks give exactly the pixels of the two-pass
// pixel-by-pixel procedure (GetPixel and SetPixelV through the scratch boxes), for tiles of odd,
// one-pixel and non-square sizes, surfaces larger or smaller than the tile, and for the whole
// transform of the selected tile and the custom tile, step after step.
#include "tiles/Transforms.h"
#include "assets/assets.h"
#include "canvas/EditMode.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include <QLabel>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>

using namespace bv;

namespace {

const Transform kAll[] = {Transform::FlipHorizontal, Transform::FlipVertical, Transform::RotateRight, Transform::RotateLeft};

bool isFlip(Transform t) { return t == Transform::FlipHorizontal || t == Transform::FlipVertical; }

// The pixel loop: column by column, GetPixel from one surface, SetPixelV to the other where
// `to` sends the pixel.
template <typename To>
void pixelLoop(const Surface& s, int w, int h, Surface& d, To to) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const QPoint p = to(x, y);
            SetPixelV(d, p.x(), p.y(), GetPixel(s, x, y));
        }
}

QPoint mirror(Transform t, int x, int y, int w, int h) {
    return t == Transform::FlipHorizontal ? QPoint(w - 1 - x, y) : QPoint(x, h - 1 - y);
}

QPoint firstPass(Transform t, int x, int y, int w, int h) {
    return t == Transform::RotateRight ? QPoint(y, x) : QPoint(h - 1 - y, w - 1 - x);
}

// The tile transformed pixel by pixel: one pass for a flip; for a turn a transposition into a
// scratch surface, then a left-right mirror.
QImage pixelByPixel(const Surface& from, int w, int h, Transform t) {
    if (isFlip(t)) {
        Surface out(w, h, RGB(1, 2, 3));
        pixelLoop(from, w, h, out, [&](int x, int y) { return mirror(t, x, y, w, h); });
        return out.image();
    }
    Surface scratch(h, w, RGB(1, 2, 3)), out(h, w, RGB(4, 5, 6));
    pixelLoop(from, w, h, scratch, [&](int x, int y) { return firstPass(t, x, y, w, h); });
    pixelLoop(scratch, h, w, out, [&](int x, int y) { return QPoint(h - 1 - x, y); });
    return out.image();
}

// Every pixel different, some with alpha bits a surface may carry, which a copy must not keep.
Surface noisySurface(int w, int h, quint32 seed) {
    Surface s(w, h, kBlack);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.scanLine(y)[x] = rng.generate() | (x % 5 == 0 ? 0u : 0xFF000000u);
    return s;
}

}  // namespace

// Tiles of every shape on surfaces of the tile's size, larger (drawing beyond the tile) and
// smaller (pixels the surface lacks read as GetPixel gives them).
TEST(TransformPixels, EqualThePixelByPixelProcedure) {
    const QSize tiles[] = {{1, 1}, {1, 9}, {9, 1}, {3, 2}, {2, 3}, {4, 4}, {5, 7}, {37, 23}, {60, 30}, {130, 67}, {131, 260}, {257, 129}};
    for (const QSize tile : tiles)
        for (const QSize extra : {QSize(0, 0), QSize(3, 5), QSize(-1, 0), QSize(0, -2), QSize(-2, -1), QSize(5, -3)}) {
            const QSize surface = tile + extra;
            if (surface.width() < 0 || surface.height() < 0) continue;
            const Surface from = noisySurface(surface.width(), surface.height(), quint32(tile.width() * 7 + surface.height()));
            for (Transform t : kAll) {
                SCOPED_TRACE(testing::Message() << "tile " << tile.width() << " x " << tile.height() << " on " << surface.width()
                                                << " x " << surface.height() << ", transform " << int(t));
                const QImage fast = transformedTile(from, tile.width(), tile.height(), t);
                const QImage slow = pixelByPixel(from, tile.width(), tile.height(), t);
                ASSERT_EQ(fast.size(), slow.size());
                EXPECT_EQ(fast.format(), QImage::Format_RGB32);
                EXPECT_TRUE(fast == slow);
            }
        }
}

namespace {

// The boxes a transform works on, as the main window holds them.
struct Boxes {
    QWidget form;
    PictureBox* Picture1 = new PictureBox(&form, QStringLiteral("Picture1"));
    PictureBox* Picture2 = new PictureBox(&form, QStringLiteral("Picture2"));
    PictureBox* Custom = new PictureBox(&form, QStringLiteral("Custom"));
    PictureBox* Custom2 = new PictureBox(&form, QStringLiteral("Custom2"));
    PictureBox* Canvas = new PictureBox(&form, QStringLiteral("Canvas"));
    Shape* Shape1 = new Shape(Canvas, QStringLiteral("Shape1"));
    QLabel* lbMode = new QLabel(&form);
    QLabel* Label2 = new QLabel(QStringLiteral("tree.bmp"), &form);
    PictureButton* WallButton = new PictureButton(&form);
    EditMode mode;
    StatusText status;
    CustomPreview preview;
    QString statusLine;
    int tileSet = 0;
    ModeContext modeCtx{mode, *lbMode, *WallButton, {}, {}, {}, *Shape1, status, [this] { return tileSet; }};
    TransformContext ctx{*Picture1, *Custom, *Shape1, modeCtx, *Label2, status, [this] { return tileSet; }, preview};

    Boxes() {
        for (PictureBox* b : {Picture2, Custom, Custom2}) b->setVisible(false);
        Picture1->setGeometry(55, 88, 60, 60);
        Picture2->resize(44, 44);
        Custom->resize(177, 353);
        Custom2->resize(313, 249);
        Custom->setAutoSize(true);
        Custom2->setAutoSize(true);
        status.connect([this](const QString& s) { statusLine = s; });
    }
};

// The transform as the pixel loops through the scratch boxes do it, step by step.
Picture imageCut(const PictureBox& box, int w, int h) { return Picture(box.hDC().image().copy(0, 0, w, h)); }

void referenceLoop(const PictureBox& src, int w, int h, PictureBox& dst, std::function<QPoint(int, int)> to) {
    pixelLoop(src.hDC(), w, h, dst.hDC(), to);
}

// The two-pass procedure goes through the scratch boxes Picture2 and Custom2.
void reference(TransformContext& c, PictureBox& Picture2, PictureBox& Custom2, Transform t) {
    if (isFlip(t)) {
        Picture2.setWidth(c.Picture1.Width());
        Picture2.setHeight(c.Picture1.Height());
        const int w = Picture2.Width(), h = Picture2.Height();
        Picture2.setPicture(imageCut(c.Picture1, w, h));
        referenceLoop(Picture2, w, h, c.Picture1, [&](int x, int y) { return mirror(t, x, y, w, h); });
        c.Picture1.setPicture(imageCut(c.Picture1, w, h));
    } else {
        const int w = c.Picture1.Width(), h = c.Picture1.Height();
        Picture2.setHeight(w);
        Picture2.setWidth(h);
        referenceLoop(c.Picture1, w, h, Picture2, [&](int x, int y) { return firstPass(t, x, y, w, h); });
        Picture2.setPicture(imageCut(Picture2, h, w));
        c.Picture1.setHeight(Picture2.Height());
        c.Picture1.setWidth(Picture2.Width());
        const int w2 = Picture2.Width(), h2 = Picture2.Height();
        referenceLoop(Picture2, w2, h2, c.Picture1, [&](int x, int y) { return QPoint(w2 - 1 - x, y); });
        c.Picture1.setPicture(imageCut(c.Picture1, w2, h2));
    }
    c.Shape1.setWidth(c.Picture1.Width());
    c.Shape1.setHeight(c.Picture1.Height());
    if (c.tileSetIndex() == kCustomTileSet) {
        if (isFlip(t)) {
            Custom2.setWidth(c.Custom.ScaleWidth());
            Custom2.setHeight(c.Custom.ScaleHeight());
            Custom2.setPicture(c.Custom.picture());
            const int w = c.Custom.ScaleWidth(), h = c.Custom.ScaleHeight();
            referenceLoop(Custom2, w, h, c.Custom, [&](int x, int y) { return mirror(t, x, y, w, h); });
            c.Custom.setPicture(imageCut(c.Custom, w, h));
            Custom2.Cls();
        } else {
            const int w = c.Custom.ScaleWidth(), h = c.Custom.ScaleHeight();
            Custom2.setHeight(w);
            Custom2.setWidth(h);
            referenceLoop(c.Custom, w, h, Custom2, [&](int x, int y) { return firstPass(t, x, y, w, h); });
            Custom2.setPicture(imageCut(Custom2, h, w));
            c.Custom.Cls();
            c.Custom.setHeight(Custom2.Height());
            c.Custom.setWidth(Custom2.Width());
            referenceLoop(Custom2, h, w, c.Custom, [&](int x, int y) { return QPoint(h - 1 - x, y); });
            c.Custom.setPicture(imageCut(c.Custom, h, w));
            Custom2.Cls();
        }
        c.Shape1.setWidth(c.Custom.ScaleWidth());
        c.Shape1.setHeight(c.Custom.ScaleHeight());
    } else {
        c.preview.shown = false;
    }
    returnToTileMode(c.mode);
    c.status.set(c.Label2.text() + (isFlip(t) ? QStringLiteral(" tile flipped") : QStringLiteral(" tile rotated")));
}

QImage noisyImage(int w, int h, quint32 seed, bool withAlpha = false) {
    QImage img(w, h, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const quint32 v = rng.generate();
            img.setPixel(x, y, withAlpha ? ((x + y) % 3 == 0 ? v & 0x00FFFFFFu : v | 0xFF000000u) : v);
        }
    return img;
}

struct TileSetup {
    const char* name;
    QSize picture;    // the selected tile's picture
    QSize stamp;      // Picture1's Width x Height
    bool preview;     // drawn straight onto Picture1's surface, as a custom file's preview is
    QSize custom;     // the custom tile; empty: the tile set is not "Custom"
    bool alpha;       // the custom tile has transparent pixels, as an icon does
};

void prepare(Boxes& b, const TileSetup& s, const Picture& tile, const Picture& custom) {
    b.Picture1->setPicture(tile);
    b.Picture1->setWidth(s.stamp.width());
    b.Picture1->setHeight(s.stamp.height());
    if (s.preview) StretchBlt(b.Picture1->hDC(), 0, 0, s.stamp.width(), s.stamp.height(), b.Custom->hDC(), 0, 0, 7, 5, SRCCOPY);
    b.preview.shown = s.preview;
    if (!s.custom.isEmpty()) {
        b.tileSet = kCustomTileSet;
        b.Custom->setPicture(custom);
        if (s.preview) StretchBlt(b.Picture1->hDC(), 0, 0, s.stamp.width(), s.stamp.height(), b.Custom->hDC(), 0, 0,
                                  s.custom.width(), s.custom.height(), SRCCOPY);
    }
}

void expectSameBox(const PictureBox& fast, const PictureBox& slow) {
    EXPECT_EQ(fast.size(), slow.size());
    EXPECT_EQ(fast.ScaleWidth(), slow.ScaleWidth());
    EXPECT_EQ(fast.imageSize(), slow.imageSize());
    EXPECT_TRUE(fast.picture().image() == slow.picture().image());
    EXPECT_TRUE(fast.hDC().image() == slow.hDC().image());
}

}  // namespace

class TransformSteps : public ::testing::TestWithParam<TileSetup> {};

TEST_P(TransformSteps, EqualThePixelByPixelProcedureStepAfterStep) {
    const TileSetup& s = GetParam();
    Boxes fast, slow;
    const Picture tile(noisyImage(s.picture.width(), s.picture.height(), 11));
    const Picture custom(s.custom.isEmpty() ? QImage() : noisyImage(s.custom.width(), s.custom.height(), 12, s.alpha));
    prepare(fast, s, tile, custom);
    prepare(slow, s, tile, custom);
    // Each transform alone, then each after the others, then turns and flips mixed.
    const Transform steps[] = {Transform::FlipHorizontal, Transform::FlipVertical, Transform::RotateRight, Transform::RotateLeft,
                               Transform::RotateRight,    Transform::RotateRight,  Transform::FlipVertical, Transform::RotateLeft,
                               Transform::FlipHorizontal, Transform::RotateRight};
    int n = 0;
    for (Transform t : steps) {
        SCOPED_TRACE(testing::Message() << "step " << n++ << ", transform " << int(t));
        transformSelectedTile(fast.ctx, t);
        reference(slow.ctx, *slow.Picture2, *slow.Custom2, t);
        expectSameBox(*fast.Picture1, *slow.Picture1);
        expectSameBox(*fast.Custom, *slow.Custom);
        EXPECT_EQ(fast.Shape1->Width(), slow.Shape1->Width());
        EXPECT_EQ(fast.Shape1->Height(), slow.Shape1->Height());
        EXPECT_EQ(fast.statusLine, slow.statusLine);
        EXPECT_EQ(fast.preview.shown, slow.preview.shown);
        // The selected tile owns its picture: the tile it was given is not drawn on.
        EXPECT_FALSE(fast.Picture1->picture().sameObject(tile));
    }
    EXPECT_TRUE(tile.image() == noisyImage(s.picture.width(), s.picture.height(), 11));
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, TransformSteps,
    ::testing::Values(TileSetup{"palette_tile_40x20", {40, 20}, {40, 20}, false, {}, false},
                      TileSetup{"stamp_smaller_than_its_picture", {20, 20}, {19, 19}, false, {}, false},
                      TileSetup{"one_pixel", {1, 1}, {1, 1}, false, {}, false},
                      TileSetup{"one_pixel_wide", {1, 9}, {1, 9}, false, {}, false},
                      TileSetup{"custom_100x50_with_preview", {60, 60}, {60, 30}, true, {100, 50}, false},
                      TileSetup{"custom_odd_sizes", {60, 60}, {37, 60}, true, {37, 131}, false},
                      TileSetup{"custom_one_pixel_tall", {60, 60}, {60, 1}, true, {301, 1}, false},
                      TileSetup{"custom_with_transparent_pixels", {20, 20}, {20, 20}, false, {45, 29}, true},
                      TileSetup{"custom_larger_than_a_block", {60, 60}, {60, 40}, true, {300, 200}, false}),
    [](const auto& info) { return std::string(info.param.name); });
