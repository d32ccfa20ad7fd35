// What a metafile may cost: every shape, glyph and embedded bitmap is charged to the drawing
// allowance for what drawing it really costs, complex shapes are drawn without antialiasing,
// bitmaps are refused on the size their header claims before they are decoded, and the object
// table hands out the lowest free slot.
#include "metafile_builders.h"
#include "platform/Metafile.h"
#include "platform/MetafileDc.h"
#include "platform/PictureFiles.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace bv;
using namespace bvtest;

namespace {

// The distinct colours of a picture.
QSet<QRgb> coloursOf(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) colours.insert(row[x] | 0xFF000000u);
    }
    return colours;
}

// A red triangle in an EMF `side` pixels square.
QByteArray redTriangle(int side) {
    Emf e;
    e.rec(39, {1, 0, 0x0000FF, 0}).rec(37, {1}).rec(37, {0x80000008});  // red brush, null pen
    e.rec(3, {0, 0, side, side, 3, side / 10, side / 10, side * 9 / 10, side / 3, side / 3, side * 9 / 10});
    return e.square(side);
}

}  // namespace

TEST(MetafileCost, ComplexShapesAreDrawnWithoutAntialiasing) {
    struct Case {
        const char* what;
        QByteArray file;
        bool antialiased;
    };
    const Case cases[] = {
        {"a triangle", redTriangle(256), true},
        {"a 200-point self-crossing star", crossingStarEmf(200, 2048), false},
    };
    for (const Case& c : cases) {
        const MetafileRender r = renderMetafile(c.file, kMaxPicturePixels);
        ASSERT_FALSE(r.image.isNull()) << c.what << ": " << r.problem.toStdString();
        EXPECT_EQ(r.drawn, 1) << c.what;
        EXPECT_EQ(r.leftOut, 0) << c.what;
        // Without antialiasing the picture holds only the paper, the fill and the pen.
        QSet<QRgb> blends = coloursOf(r.image);
        EXPECT_TRUE(blends.contains(qRgb(255, 0, 0))) << c.what;
        for (QRgb plain : {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)}) blends.remove(plain);
        EXPECT_EQ(!blends.isEmpty(), c.antialiased) << c.what << ": " << blends.size() << " blended colours";
    }
}

TEST(MetafileCost, ShapesThatCostMoreThanTheAllowanceAreRefused) {
    // A star whose 4000 edges all cross every row, and a 20000-point polyline under a pen 2048
    // pixels wide: each alone costs more than the whole allowance, so nothing is drawn.
    const QByteArray files[] = {crossingStarEmf(4000, 2048), hugePenPolylineEmf(20000, 2048, 2048)};
    for (const QByteArray& file : files) {
        const MetafileRender r = renderMetafile(file, kMaxPicturePixels);
        EXPECT_TRUE(r.image.isNull());
        EXPECT_EQ(r.drawn, 0);
        EXPECT_EQ(r.leftOut, 1);
        EXPECT_TRUE(r.problem.contains("asks for more drawing than this program does for one picture")) << r.problem.toStdString();
    }
    const PictureResult loaded = DecodePicture(crossingStarEmf(4000, 2048));
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error.contains("asks for more drawing")) << loaded.error.toStdString();
}

TEST(MetafileCost, DrawingStopsWhenTheAllowanceIsSpentAndKeepsWhatWasDrawn) {
    // 100 rectangles over a 4096-pixel square picture: some are drawn, the rest left out.
    Emf e;
    e.rec(37, {0x80000004});  // black brush
    for (int i = 0; i < 100; ++i) e.rec(43, {0, 0, 4096, 4096});
    const MetafileRender r = renderMetafile(e.square(4096), kMaxPicturePixels);
    ASSERT_FALSE(r.image.isNull()) << r.problem.toStdString();
    EXPECT_GT(r.drawn, 0);
    EXPECT_GT(r.leftOut, 0);
    EXPECT_EQ(r.drawn + r.leftOut, 100);
    EXPECT_EQ(r.image.pixel(2048, 2048) & 0xFFFFFF, 0u);
}

TEST(MetafileCost, GlyphsArePaidForByTheirArea) {
    // 4096 glyphs 3400 pixels high at one place: the first ones are drawn, the rest left out.
    const MetafileRender r = renderMetafile(overlappingGlyphsEmf(4096, 3400, 2048), kMaxPicturePixels);
    ASSERT_FALSE(r.image.isNull()) << r.problem.toStdString();
    EXPECT_EQ(r.drawn, 1);
    EXPECT_EQ(r.leftOut, 1);
    EXPECT_LT(coloursOf(r.image).size(), 1000);
    EXPECT_TRUE(coloursOf(r.image).contains(qRgb(0, 0, 0)));  // some of the text is there
}

TEST(MetafileCost, EmbeddedBitmapsAreRefusedOnTheSizeTheyClaim) {
    struct Case {
        const char* what;
        QByteArray file;
        int refused;  // -1: some, not all
        int records;
    };
    const Case cases[] = {
        {"one RLE bitmap claiming 16000 x 16000", claimingBitmapEmf(1, 16000, 16000), 1, 1},
        {"200 RLE bitmaps claiming 16000 x 16000", claimingBitmapEmf(200, 16000, 16000), 200, 200},
        {"200 RLE bitmaps claiming 4096 x 4096 each", claimingBitmapEmf(200, 4096, 4096), -1, 200},
        {"a BITMAP16 32767 pixels wide", bitmap16Wmf(32767, 8), 1, 1},
        {"a small BITMAP16", bitmap16Wmf(64, 64), 0, 1},
        {"a small RLE bitmap", claimingBitmapEmf(1, 16, 16), 0, 1},
    };
    for (const Case& c : cases) {
        const MetafileRender r = renderMetafile(c.file, kMaxPicturePixels);
        if (c.refused >= 0) {
            EXPECT_EQ(r.bitmapsRefused, c.refused) << c.what;
        } else {
            EXPECT_GT(r.bitmapsRefused, 0) << c.what;
            EXPECT_LT(r.bitmapsRefused, c.records) << c.what;
        }
        // A bitmap decoded may still find the allowance spent when it comes to be drawn.
        EXPECT_EQ(r.drawn + r.leftOut, c.records - r.bitmapsRefused) << c.what;
        if (r.drawn == 0) EXPECT_TRUE(r.problem.contains("nothing in it draws")) << c.what << ": " << r.problem.toStdString();
    }
}

TEST(MetafileCost, BitmapsUnderALowerPixelLimitAreRefusedUndecoded) {
    const MetafileRender r = renderMetafile(claimingBitmapEmf(1, 4096, 4096), 1000 * 1000);
    EXPECT_EQ(r.bitmapsRefused, 1);
}

TEST(MetafileCost, AFileClaimingTheWholePictureLimitIsPlayed) {
    const PictureResult r = DecodePicture(wholeLimitEmf());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.picture.width(), kWholeLimitSide);
    EXPECT_EQ(r.picture.height(), kWholeLimitSide);
}

TEST(MetafileObjects, ANewObjectTakesTheLowestFreeSlot) {
    QImage picture(8, 8, QImage::Format_RGB32);
    metafile::Dc dc(picture, QTransform(), true);
    metafile::GdiObject pen;
    pen.kind = metafile::GdiObject::Pen;
    EXPECT_EQ(dc.addObject(pen), 0u);
    EXPECT_EQ(dc.addObject(pen), 1u);
    EXPECT_EQ(dc.addObject(pen), 2u);
    EXPECT_EQ(dc.addObject(pen), 3u);
    dc.deleteObject(2);
    dc.deleteObject(0);
    dc.deleteObject(0);  // twice: still one free slot
    EXPECT_EQ(dc.addObject(pen), 0u);
    EXPECT_EQ(dc.addObject(pen), 2u);
    EXPECT_EQ(dc.addObject(pen), 4u);
    dc.deleteObject(1);
    dc.deleteObject(3);
    EXPECT_EQ(dc.addObject(pen), 1u);
    dc.deleteObject(1);
    EXPECT_EQ(dc.addObject(pen), 1u);
    EXPECT_EQ(dc.addObject(pen), 3u);
    EXPECT_EQ(dc.addObject(pen), 5u);
}

TEST(MetafileObjects, TheTableIsFullAtItsLimit) {
    QImage picture(8, 8, QImage::Format_RGB32);
    metafile::Dc dc(picture, QTransform(), true);
    metafile::GdiObject pen;
    pen.kind = metafile::GdiObject::Pen;
    for (int i = 0; i < kMaxMetafileObjects; ++i) ASSERT_EQ(dc.addObject(pen), quint32(i));
    EXPECT_EQ(dc.addObject(pen), std::nullopt);
    dc.deleteObject(40000);
    EXPECT_EQ(dc.addObject(pen), 40000u);
}

TEST(MetafileObjects, AHundredThousandPensStillDraw) {
    // The table fills at its limit; the pens past it take no slot, and the line still draws.
    const MetafileRender r = renderMetafile(manyPensWmf(100000), kMaxPicturePixels);
    ASSERT_FALSE(r.image.isNull()) << r.problem.toStdString();
    EXPECT_EQ(r.drawn, 1);
}
