// Double-clicks and presses on the canvas border, through the real main window and Qt's own
// event delivery: a double-click comes as down, up, double-click, up, and only the first press is
// a mouse-down; the border around the drawing area takes no mouse-down and no hover, while a
// drag that began inside follows the pointer across it.
#include "canvas_drawing_fixture.h"
#include "support/DoubleClick.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace bv;
using canvasdraw::firstDifference;
using canvasdraw::withCopy;

namespace {

enum Mode { Tile = 0, Wall = 1, Door = 2 };

Qt::MouseButton qtButton(int b) { return b == 1 ? Qt::LeftButton : b == 2 ? Qt::RightButton : Qt::MiddleButton; }

// What one press at a place draws: a segment box (or "tile", "clear") at its corner, or nothing.
struct Press {
    Mode mode;
    int button;
    int x, y;
    const char* draws;
    int cornerX, cornerY, width, height;
};

void PrintTo(const Press& p, std::ostream* os) {
    *os << "mode " << p.mode << " button " << p.button << " at (" << p.x << "," << p.y << "): " << (p.draws ? p.draws : "nothing");
}

// A press in each mode that draws, and the segment or tile it draws.
const Press kDrawingPresses[] = {
    {Tile, 1, 45, 25, "tile", 40, 20, 20, 20},
    {Tile, 2, 45, 25, "clear", 40, 20, 20, 20},
    {Wall, 1, 40, 50, "pbwallvertical", 38, 39, 4, 22},
    {Wall, 1, 50, 41, "pbwallhorizontal", 39, 38, 22, 4},
    {Door, 1, 40, 50, "pbdoorvertical", 37, 42, 6, 16},
    {Door, 2, 40, 50, "pbsecretvertical", 37, 42, 6, 16},
    {Door, 4, 50, 41, "pbsecrethorizontal", 42, 37, 16, 6},
};

class CanvasMouseTest : public canvasdraw::CanvasDrawingTest {
protected:
    void SetUp() override {
        CanvasDrawingTest::SetUp();
        QImage tile(20, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) tile.setPixel(x, y, qRgb(x * 12, y * 12, 200));
        w->Picture1->setPicture(Picture(tile));
        // A blank map that differs from the canvas, so that an erase shows.
        FillBox(w->pbclear->hDC(), 0, 0, w->pbclear->Width(), w->pbclear->Height(), RGB(30, 160, 60));
        canvasdraw::paintPattern(canvas());
    }
    QWindow* window() { return w->windowHandle(); }
    // A canvas drawing-area point in the main window's coordinates.
    QPoint at(int x, int y) { return canvas().mapTo(w.get(), QPoint(x + canvas().borderWidth(), y + canvas().borderWidth())); }
    QImage source(const char* draws) {
        const QString what = QString::fromLatin1(draws);
        if (what == QLatin1String("tile")) return w->Picture1->hDC().image();
        if (what == QLatin1String("clear")) return w->pbclear->hDC().image();
        return picture(what);
    }
    QImage drawnOnce(const QImage& before, const Press& p) {
        return withCopy(before, source(p.draws), p.cornerX, p.cornerY, p.width, p.height);
    }
    void undo() { w->menuItems.value(QStringLiteral("mnuEditUndo"))->trigger(); }
    // A move of the pointer over the window with nothing held, as the user hovers.
    void hover(QPoint where) { QTest::mouseMove(window(), where); }
};

// ---------------------------------------------------------------- double-clicks

class DoubleClicks : public CanvasMouseTest, public ::testing::WithParamInterface<Press> {};

TEST_P(DoubleClicks, DrawOnceWriteOneSnapshotAndOneUndoTakesThemBack) {
    const Press p = GetParam();
    enterMode(p.mode);
    const QImage before = canvasImage();
    QTest::mouseDClick(window(), qtButton(p.button), {}, at(p.x, p.y));
    EXPECT_EQ(firstDifference(canvasImage(), drawnOnce(before, p)), "");
    // A second mouse-down would have written the canvas with the first drawing on it.
    EXPECT_EQ(firstDifference(snapshotImage(), before), "") << "one snapshot, from before the first press";
    EXPECT_TRUE(undoOn());
    undo();
    EXPECT_EQ(firstDifference(canvasImage(), before), "") << "one Undo brings the map back";
}

TEST_P(DoubleClicks, AsTheWidgetReceivesThemPressReleaseDoubleClickRelease) {
    const Press p = GetParam();
    enterMode(p.mode);
    const QImage before = canvasImage();
    const QPoint local(p.x + canvas().borderWidth(), p.y + canvas().borderWidth());
    QTest::mousePress(&canvas(), qtButton(p.button), {}, local);
    QTest::mouseRelease(&canvas(), qtButton(p.button), {}, local);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;  // the second press comes in time
    QTest::mouseDClick(&canvas(), qtButton(p.button), {}, local);  // the double-click event alone
    QTest::mouseRelease(&canvas(), qtButton(p.button), {}, local);
    EXPECT_EQ(firstDifference(canvasImage(), drawnOnce(before, p)), "");
    EXPECT_EQ(firstDifference(snapshotImage(), before), "");
    undo();
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, DoubleClicks, ::testing::ValuesIn(kDrawingPresses));

TEST_F(CanvasMouseTest, ADragAfterADoubleClickIsUndoneWithIt) {
    const QImage before = canvasImage();
    bvtest::clickThenPressAgain(window(), Qt::LeftButton, at(5, 5));
    for (int x : {25, 45, 65}) QTest::mouseMove(window(), at(x, 5));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(65, 5));
    QImage want = before;
    for (int x : {0, 20, 40, 60}) want = withCopy(want, source("tile"), x, 0, 20, 20);
    EXPECT_EQ(firstDifference(canvasImage(), want), "") << "the held button drags on";
    undo();
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
}

TEST_F(CanvasMouseTest, ADoubleClickOnTheModeButtonIsOneClick) {
    const QPoint centre = w->WallButton->mapTo(w.get(), w->WallButton->rect().center());
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Wall"));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Door"));
}

TEST_F(CanvasMouseTest, ADoubleClickOnARotateButtonTurnsTheTileOnce) {
    const QImage upright = w->Picture1->hDC().image().copy();
    const QPoint centre = w->Rotate->mapTo(w.get(), w->Rotate->rect().center());
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centre);
    const QImage turned = w->Picture1->hDC().image();
    // A quarter turn clockwise: the upright tile's bottom-left pixel is now the top-left one.
    EXPECT_EQ(turned.pixel(0, 0) & 0xFFFFFF, upright.pixel(0, 19) & 0xFFFFFF);
    EXPECT_EQ(turned.pixel(19, 0) & 0xFFFFFF, upright.pixel(0, 0) & 0xFFFFFF);
}

// ---------------------------------------------------------------- the border

// Points on the canvas's two-pixel border, in drawing-area pixels: left, top, right, bottom
// (the drawing area is ScaleWidth x ScaleHeight from (0, 0)).
std::vector<QPoint> borderPoints(const PictureBox& c) {
    const int w = c.ScaleWidth(), h = c.ScaleHeight();
    return {{-1, 45}, {-2, 45}, {45, -1}, {45, -2}, {-1, -1}, {w, 45}, {w + 1, 45}, {45, h}, {45, h + 1}, {w + 1, h + 1}};
}

class BorderPresses : public CanvasMouseTest, public ::testing::WithParamInterface<Press> {};

TEST_P(BorderPresses, AreNoMouseDown) {
    const Press p = GetParam();
    enterMode(p.mode);
    hover(at(105, 105));
    const bool cursorShown = w->Shape1->isVisible();
    for (QPoint b : borderPoints(canvas())) {
        // Along the edge the press would have given: the drawing area's row or column next to it.
        const QPoint onBorder(b.x() < 0 || b.x() >= canvas().ScaleWidth() ? b.x() : p.x,
                              b.y() < 0 || b.y() >= canvas().ScaleHeight() ? b.y() : p.y);
        SCOPED_TRACE(testing::Message() << "press at (" << onBorder.x() << "," << onBorder.y() << ")");
        forgetSnapshot();
        w->undo.setEnabled(false);
        const QImage before = canvasImage();
        QTest::mouseClick(window(), qtButton(p.button), {}, at(onBorder.x(), onBorder.y()));
        EXPECT_EQ(firstDifference(canvasImage(), before), "");
        EXPECT_FALSE(snapshotWritten());
        EXPECT_TRUE(undoOff()) << "no closing step runs";
        EXPECT_EQ(w->Shape1->isVisible(), cursorShown) << "no mouse-down hid the cursor";
    }
}

// The border cases at the places where a press would draw: column or row 0 and the last ones.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, BorderPresses,
    ::testing::Values(Press{Tile, 1, 5, 5, nullptr, 0, 0, 0, 0}, Press{Tile, 2, 5, 5, nullptr, 0, 0, 0, 0},
                      Press{Wall, 1, 50, 50, nullptr, 0, 0, 0, 0}, Press{Door, 1, 50, 50, nullptr, 0, 0, 0, 0},
                      Press{Door, 2, 50, 50, nullptr, 0, 0, 0, 0}));

TEST_F(CanvasMouseTest, APressBesideTheTopLeftCellStampsNothingThere) {
    const QImage before = canvasImage();
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(-1, 5));
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(0, 5));  // the first pixel inside does
    EXPECT_EQ(firstDifference(canvasImage(), withCopy(before, source("tile"), 0, 0, 20, 20)), "");
}

TEST_F(CanvasMouseTest, HoveringOnTheBorderLeavesTheCursorAsItWas) {
    hover(at(105, 105));
    ASSERT_TRUE(w->Shape1->isVisible());
    ASSERT_EQ(w->Shape1->Left(), 100);
    ASSERT_EQ(w->Shape1->Top(), 100);
    for (QPoint b : borderPoints(canvas())) {
        SCOPED_TRACE(testing::Message() << b.x() << "," << b.y());
        hover(at(b.x(), b.y() == 45 ? 5 : b.y()));
        EXPECT_EQ(w->Shape1->Left(), 100);
        EXPECT_EQ(w->Shape1->Top(), 100);
        EXPECT_TRUE(w->Shape1->isVisible());
    }
    // A hidden cursor stays hidden there.
    w->Shape1->setVisible(false);
    hover(at(-1, 5));
    EXPECT_FALSE(w->Shape1->isVisible());
    hover(at(5, 5));
    EXPECT_TRUE(w->Shape1->isVisible());
    EXPECT_EQ(w->Shape1->Left(), 0);
    EXPECT_EQ(w->Shape1->Top(), 0);
}

TEST_F(CanvasMouseTest, ADragFromInsideFollowsThePointerAcrossTheBorderAndBeyond) {
    std::vector<QPoint> ups;
    canvas().onMouseUp = [&](int, int, float x, float y) { ups.push_back(QPoint(int(x), int(y))); };
    const QImage before = canvasImage();
    QTest::mousePress(window(), Qt::LeftButton, {}, at(45, 45));
    QTest::mouseMove(window(), at(-1, 65));    // on the border: column 0, row 60
    QTest::mouseMove(window(), at(-6, 85));    // beyond it, over the window's margin: column 0, row 80
    QTest::mouseMove(window(), at(-2, 105));   // back on the border
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(-2, 105));
    QImage want = before;
    for (QPoint cell : {QPoint(40, 40), QPoint(0, 60), QPoint(0, 80), QPoint(0, 100)})
        want = withCopy(want, source("tile"), cell.x(), cell.y(), 20, 20);
    EXPECT_EQ(firstDifference(canvasImage(), want), "");
    ASSERT_EQ(ups.size(), 1u) << "the release on the border is a mouse-up";
    EXPECT_EQ(ups[0], QPoint(-2, 105));
    // The drag is over: hovering moves the cursor again, and one Undo takes it all back.
    hover(at(125, 125));
    EXPECT_TRUE(w->Shape1->isVisible());
    EXPECT_EQ(w->Shape1->Left(), 120);
    undo();
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
}

TEST_F(CanvasMouseTest, AHoldThatBeganOnTheBorderDrawsNothingInside) {
    const QImage before = canvasImage();
    forgetSnapshot();
    w->undo.setEnabled(false);
    QTest::mousePress(window(), Qt::LeftButton, {}, at(-1, 45));
    QTest::mouseMove(window(), at(25, 45));
    QTest::mouseMove(window(), at(45, 45));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(45, 45));
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
    EXPECT_FALSE(snapshotWritten());
    EXPECT_TRUE(undoOff());
}

}  // namespace
