// Stamping and erasing with clicks on the canvas, the placement guard, and the undo snapshot
// written only before something is drawn.
#include "MainWindowFixture.h"
#include "canvas/Grid.h"
#include "platform/PictureFiles.h"
#include <QAction>
#include <QComboBox>
#include <QFileInfo>

using namespace bv;
using bvtest::MainWindowTest;

namespace {

// A picture with a distinct colour in every pixel, so a misplaced copy cannot pass.
Picture pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7 + 13) & 255, (y * 11 + 5) & 255, (x * y + 90) & 255));
    return Picture(img);
}

}  // namespace

TEST_F(MainWindowTest, LeftClickStampsTheFloorTilePixelForPixel) {
    click(1, 5, 5);
    const QImage img = canvasImage();
    EXPECT_TRUE(bvtest::sameRect(img, 0, 0, w->Picture1->hDC().image(), 0, 0, 20, 20));
    PictureBox* floor = w->findChild<PictureBox*>(QStringLiteral("pbfloor"));
    EXPECT_TRUE(bvtest::sameRect(img, 0, 0, floor->picture().image(), 0, 0, 20, 20));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(20, 0, 20, 20), kWhite));
    EXPECT_TRUE(w->Shape1->isHidden());
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
    EXPECT_TRUE(w->menuItems.value("mnuEditUndo")->isEnabled());
}

// Where a click lands: the cell bands hold 19 of every 20 pixels; the last pixel of a cell only
// places in column or row 0, and only up to 40.
struct Landing {
    int x, y;
    bool draws;
    int cellX, cellY;
};

class StampLanding : public MainWindowTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(StampLanding, ClickLandsAtItsCellOrNowhere) {
    const Landing c = GetParam();
    w->Picture1->setPicture(pattern(20, 20));
    const QImage before = canvasImage();
    const QImage snapBefore = snapshotImage();
    click(1, c.x, c.y);
    const QImage after = canvasImage();
    if (c.draws) {
        EXPECT_TRUE(bvtest::sameRect(after, c.cellX, c.cellY, w->Picture1->hDC().image(), 0, 0, 20, 20));
    } else {
        EXPECT_EQ(after, before);
        EXPECT_EQ(snapshotImage(), snapBefore);  // no snapshot written
    }
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());  // Undo is enabled all the same
}

INSTANTIATE_TEST_SUITE_P(Cells, StampLanding,
                         ::testing::Values(Landing{5, 5, true, 0, 0}, Landing{19, 5, true, 0, 0}, Landing{20, 5, true, 20, 0},
                                           Landing{38, 5, true, 20, 0}, Landing{39, 5, true, 0, 0}, Landing{40, 5, true, 40, 0},
                                           Landing{45, 5, true, 40, 0}, Landing{59, 5, false, 0, 0}, Landing{79, 5, false, 0, 0},
                                           Landing{5, 19, true, 0, 0}, Landing{5, 39, true, 0, 0}, Landing{5, 45, true, 0, 40},
                                           Landing{5, 59, false, 0, 0}, Landing{45, 59, false, 0, 0}, Landing{59, 45, false, 0, 0},
                                           Landing{585, 400, true, 580, 400}));

TEST_F(MainWindowTest, LargeTileInTheLastColumnIsClipped) {
    w->Picture1->setPicture(pattern(40, 40));
    w->Picture1->setWidth(40);
    w->Picture1->setHeight(40);
    // The canvas is 619 wide outside, 615 inside: column 600 holds the last whole cell.
    click(1, 605, 45);
    const QImage img = canvasImage();
    const int visible = surface().width() - 600;
    EXPECT_TRUE(bvtest::sameRect(img, 600, 40, w->Picture1->hDC().image(), 0, 0, visible, 40));
}

TEST_F(MainWindowTest, CustomTileStampsAtItsFullSizeFromTheCellCorner) {
    w->setTileSetIndex(4);
    w->Custom->setPicture(pattern(100, 70));
    ASSERT_EQ(w->Custom->ScaleWidth(), 100);
    click(1, 23, 47);
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 20, 40, w->Custom->picture().image(), 0, 0, 100, 70));
}

TEST_F(MainWindowTest, RightClickErasesTheCursorSizeFromTheBlankMapCorner) {
    // Paint the blank map so that its corner differs from the rest, and fill the canvas.
    FillBox(w->pbclear->hDC(), 0, 0, 1000, 1000, RGB(10, 200, 30));
    FillBox(w->pbclear->hDC(), 0, 0, 19, 19, RGB(200, 10, 30));
    FillBox(surface(), 0, 0, 1000, 1000, RGB(0, 0, 255));
    w->Shape1->setWidth(40);
    w->Shape1->setHeight(20);
    click(2, 65, 25);
    const QImage img = canvasImage();
    EXPECT_TRUE(bvtest::sameRect(img, 60, 20, w->pbclear->hDC().image(), 0, 0, 40, 20));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(100, 20, 5, 20), RGB(0, 0, 255)));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(60, 40, 40, 5), RGB(0, 0, 255)));
}

TEST_F(MainWindowTest, MiddleClickDrawsNothingWritesNoSnapshotButEnablesUndo) {
    const QImage before = canvasImage();
    const QDateTime written = QFileInfo(QStringLiteral("bvtmp.~mp")).lastModified();
    QFile::remove(QStringLiteral("bvtmp.~mp"));
    click(4, 5, 5);
    EXPECT_EQ(canvasImage(), before);
    EXPECT_FALSE(QFile::exists(QStringLiteral("bvtmp.~mp")));
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
    EXPECT_TRUE(w->menuItems.value("mnuEditUndo")->isEnabled());
    (void)written;
}

TEST_F(MainWindowTest, SnapshotHoldsTheCanvasBeforeTheDrawing) {
    w->Picture1->setPicture(pattern(20, 20));
    click(1, 5, 5);
    const QImage afterFirst = canvasImage();
    click(1, 25, 5);
    // The file holds the canvas as it was after the first stamp, before the second.
    EXPECT_EQ(snapshotImage(), afterFirst);
    EXPECT_FALSE(w->snapshot.lastWriteFailed());
}

TEST_F(MainWindowTest, SnapshotThatCannotBeWrittenIsKeptInMemory) {
    w->Picture1->setPicture(pattern(20, 20));
    // A folder in place of the snapshot file makes every write fail.
    QFile::remove(QStringLiteral("bvtmp.~mp"));
    QDir().mkdir(QStringLiteral("bvtmp.~mp"));
    const QImage before = canvasImage();
    click(1, 5, 5);
    EXPECT_TRUE(w->snapshot.lastWriteFailed());
    EXPECT_EQ(w->snapshot.read().image().convertToFormat(QImage::Format_RGB32), before);
    // The map itself was drawn all the same.
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 0, 0, w->Picture1->hDC().image(), 0, 0, 20, 20));
}

TEST_F(MainWindowTest, TextToolTakesEveryButtonBeforeTheMode) {
    closeTextDialogsUnanswered();
    w->Canvas->setMousePointer(PointerIBeam);
    const QImage before = canvasImage();
    click(2, 101, 51);
    EXPECT_EQ(w->TextX, 101);
    EXPECT_EQ(w->TextY, 51);
    EXPECT_EQ(canvasImage(), before);  // no tile erased or placed
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
}

TEST(TextCoordinates, RoundToSixteenBitsHalvesToEven) {
    EXPECT_EQ(toInteger16(100.5), 100);
    EXPECT_EQ(toInteger16(101.5), 102);
    EXPECT_EQ(toInteger16(-2.5), -2);
    EXPECT_EQ(toInteger16(1e9), 32767);
    EXPECT_EQ(toInteger16(-1e9), -32768);
}
