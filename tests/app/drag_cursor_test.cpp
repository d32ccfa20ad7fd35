// Drawing while dragging (every reported position judged by its own button mask, no snapshot,
// one undo for the whole drag), the tile cursor while hovering, and the controls around the
// canvas that hide the cursor when the pointer moves over them.
#include "canvas_drawing_fixture.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "tiles/Palette.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QToolBar>

using namespace bv;
using canvasdraw::firstDifference;
using canvasdraw::withCopy;

namespace {

enum Mode { Tile = 0, Wall = 1, Door = 2 };

// A picture with a distinct colour in every pixel, so a misplaced copy cannot pass.
Picture distinct(int w, int h, int seed) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 9 + seed) & 255, (y * 13 + seed * 3) & 255, (x * y + 77) & 255));
    return Picture(img);
}

class DragTest : public canvasdraw::CanvasDrawingTest {
protected:
    void SetUp() override {
        CanvasDrawingTest::SetUp();
        w->Picture1->setPicture(distinct(20, 20, 1));
        // A blank map whose corner differs from the canvas, so an erase shows.
        w->pbclear->setPicture(distinct(w->pbclear->Width(), w->pbclear->Height(), 2));
        canvasdraw::paintPattern(canvas());
    }
    QImage tile() { return w->Picture1->hDC().image(); }
    QImage blank() { return w->pbclear->hDC().image(); }
};

// ---------------------------------------------------------------- dragging along a row

class RowDrag : public DragTest, public ::testing::WithParamInterface<int> {};

TEST_P(RowDrag, StampsAtEveryReportedCellAndOneUndoTakesItAllBack) {
    const int size = GetParam();
    w->Picture1->setPicture(distinct(size, size, 5));
    w->Picture1->setWidth(size);
    w->Picture1->setHeight(size);
    const QImage start = canvasImage();

    QImage want = start;
    press(1, 5, 45);
    want = withCopy(want, tile(), 0, 40, size, size);
    forgetSnapshot();
    // Reported positions, some on a cell's last pixel: 39 still lands in column 0, 59 nowhere.
    const std::pair<int, int> path[] = {{25, 45}, {39, 45}, {45, 45}, {59, 45}, {65, 45}, {85, 46}, {105, 47}};
    const int landsAt[] = {20, 0, 40, -1, 60, 80, 100};
    for (int i = 0; i < 7; ++i) {
        move(1, path[i].first, path[i].second);
        if (landsAt[i] >= 0) want = withCopy(want, tile(), landsAt[i], 40, size, size);
    }
    release(1, 105, 47);
    // Overlapping copies of a large tile: the later one lies on top.
    EXPECT_EQ(firstDifference(canvasImage(), want), "");
    EXPECT_FALSE(snapshotWritten());

    w->mnuEditUndo_Click();
    EXPECT_EQ(firstDifference(canvasImage(), start), "");
}

INSTANTIATE_TEST_SUITE_P(TileSizes, RowDrag, ::testing::Values(20, 40));

TEST_F(DragTest, UndoAfterADragWhosePressDrewNothingAlsoTakesBackTheStampBefore) {
    const QImage start = canvasImage();
    click(1, 5, 5);
    press(1, 59, 5);  // no cell, beyond 40: nothing drawn, no snapshot
    move(1, 65, 5);
    move(1, 85, 5);
    release(1, 85, 5);
    w->mnuEditUndo_Click();
    EXPECT_EQ(firstDifference(canvasImage(), start), "");
}

// ---------------------------------------------------------------- one drag move, by mask and place

struct DragMove {
    Mode mode;
    int tileSet;
    int mask;
    int x, y;
    const char* copies;  // "tile", "clear", a segment box, or nullptr for nothing
    int cornerX, cornerY;
};

void PrintTo(const DragMove& d, std::ostream* os) {
    *os << "mode " << d.mode << " set " << d.tileSet << " mask " << d.mask << " at (" << d.x << "," << d.y << "): "
        << (d.copies ? d.copies : "nothing");
}

class DragMoves : public DragTest, public ::testing::WithParamInterface<DragMove> {};

TEST_P(DragMoves, DrawWhatTheirMaskAndPlaceGiveWithoutASnapshot) {
    const DragMove d = GetParam();
    w->setTileSetIndex(d.tileSet);
    if (d.tileSet != 4) w->Picture1->setPicture(distinct(20, 20, 1));
    enterMode(d.mode);
    forgetSnapshot();
    w->undo.setEnabled(false);
    const QImage before = canvasImage();
    move(d.mask, d.x, d.y);
    QImage want = before;
    if (d.copies) {
        const QString what = QString::fromLatin1(d.copies);
        const QImage src = what == QLatin1String("tile") ? tile() : what == QLatin1String("clear") ? blank() : picture(what);
        const QSize size = what.contains(QLatin1String("wall")) ? QSize(4, 22) : what.contains(QLatin1String("door")) || what.contains(QLatin1String("secret")) ? QSize(6, 16) : QSize(20, 20);
        const bool horizontal = what.endsWith(QLatin1String("horizontal"));
        want = withCopy(before, src, d.cornerX, d.cornerY, horizontal ? size.height() : size.width(), horizontal ? size.width() : size.height());
    }
    EXPECT_EQ(firstDifference(canvasImage(), want), "");
    EXPECT_FALSE(snapshotWritten());
    EXPECT_TRUE(undoOn());  // the closing step runs after every drag move
    EXPECT_TRUE(w->Shape1->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Tile, DragMoves,
    ::testing::Values(
        // The placement guard (40) before a stamp, the erase guard (20) before an erase.
        DragMove{Tile, 0, 1, 45, 45, "tile", 40, 40}, DragMove{Tile, 0, 1, 19, 45, "tile", 0, 40},
        DragMove{Tile, 0, 1, 39, 45, "tile", 0, 40}, DragMove{Tile, 0, 1, 59, 45, nullptr, 0, 0},
        DragMove{Tile, 0, 1, 45, 39, "tile", 40, 0}, DragMove{Tile, 0, 1, 45, 79, nullptr, 0, 0},
        DragMove{Tile, 0, 2, 45, 45, "clear", 40, 40}, DragMove{Tile, 0, 2, 19, 45, "clear", 0, 40},
        DragMove{Tile, 0, 2, 39, 45, nullptr, 0, 0}, DragMove{Tile, 0, 2, 45, 19, "clear", 40, 0},
        DragMove{Tile, 0, 2, 45, 39, nullptr, 0, 0},
        // Outside the canvas: to the left column 0, above it row 0; past the last band nothing.
        DragMove{Tile, 0, 1, -30, 45, "tile", 0, 40}, DragMove{Tile, 0, 1, 45, -30, "tile", 40, 0},
        DragMove{Tile, 0, 1, -30, -30, "tile", 0, 0}, DragMove{Tile, 0, 2, -30, 45, "clear", 0, 40},
        DragMove{Tile, 0, 2, 45, -30, "clear", 40, 0}, DragMove{Tile, 0, 1, 618, 45, "tile", 600, 40},
        DragMove{Tile, 0, 1, 625, 45, nullptr, 0, 0}, DragMove{Tile, 0, 1, 700, 45, nullptr, 0, 0},
        DragMove{Tile, 0, 1, 45, 498, "tile", 40, 480}, DragMove{Tile, 0, 1, 45, 505, nullptr, 0, 0},
        DragMove{Tile, 0, 2, 700, 45, nullptr, 0, 0},
        // Combinations draw nothing in Tile mode.
        DragMove{Tile, 0, 3, 45, 45, nullptr, 0, 0}, DragMove{Tile, 0, 4, 45, 45, nullptr, 0, 0},
        DragMove{Tile, 0, 5, 45, 45, nullptr, 0, 0}, DragMove{Tile, 0, 6, 45, 45, nullptr, 0, 0},
        DragMove{Tile, 0, 7, 45, 45, nullptr, 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    WallAndDoor, DragMoves,
    ::testing::Values(
        DragMove{Wall, 0, 1, 40, 50, "pbwallvertical", 38, 39}, DragMove{Wall, 0, 2, 40, 50, nullptr, 0, 0},
        DragMove{Wall, 0, 3, 40, 50, nullptr, 0, 0}, DragMove{Wall, 0, 4, 40, 50, nullptr, 0, 0},
        DragMove{Wall, 0, 5, 40, 50, nullptr, 0, 0}, DragMove{Wall, 0, 1, 41, 41, nullptr, 0, 0},
        DragMove{Wall, 0, 1, -2, 50, "pbwallvertical", -2, 39}, DragMove{Wall, 0, 1, 50, -1, "pbwallhorizontal", 39, -2},
        DragMove{Door, 0, 1, 40, 50, "pbdoorvertical", 37, 42}, DragMove{Door, 0, 2, 40, 50, "pbsecretvertical", 37, 42},
        DragMove{Door, 0, 3, 40, 50, "pbsecretvertical", 37, 42}, DragMove{Door, 0, 4, 40, 50, "pbsecretvertical", 37, 42},
        DragMove{Door, 0, 5, 40, 50, "pbsecretvertical", 37, 42}, DragMove{Door, 0, 6, 50, 41, "pbsecrethorizontal", 42, 37},
        DragMove{Door, 0, 7, 50, 41, "pbsecrethorizontal", 42, 37}, DragMove{Door, 0, 3, 43, 50, nullptr, 0, 0},
        // Sets without the segment.
        DragMove{Door, 3, 1, 40, 50, "pvdoorvertical", 37, 42}, DragMove{Door, 3, 2, 40, 50, nullptr, 0, 0},
        DragMove{Door, 3, 4, 40, 50, nullptr, 0, 0}, DragMove{Door, 4, 1, 40, 50, nullptr, 0, 0},
        DragMove{Door, 4, 2, 40, 50, nullptr, 0, 0}, DragMove{Wall, 4, 1, 40, 50, nullptr, 0, 0}));

// A right click at a cell's last pixel up to 40 still erases column (row) 0; a right drag there
// does not, the drag's erase guard being 20.
class EraseGuard : public DragTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(EraseGuard, ClickAtThirtyNineErasesWhereADragDoesNot) {
    const QPoint at = GetParam();
    const QPoint cell(at.x() == 39 ? 0 : 40, at.y() == 39 ? 0 : 40);
    const QImage before = canvasImage();
    move(2, at.x(), at.y());
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
    click(2, at.x(), at.y());
    EXPECT_EQ(firstDifference(canvasImage(), withCopy(before, blank(), cell.x(), cell.y(), 20, 20)), "");
}

INSTANTIATE_TEST_SUITE_P(LastPixel, EraseGuard, ::testing::Values(QPoint(39, 45), QPoint(45, 39)));

// ---------------------------------------------------------------- the text tool armed

struct Armed {
    Mode mode;
    int mask;
};

class TextArmed : public DragTest, public ::testing::WithParamInterface<Armed> {};

TEST_P(TextArmed, MovesChangeNothing) {
    const Armed a = GetParam();
    move(0, 45, 65);  // the cursor shows at (40, 60)
    enterMode(a.mode);
    if (a.mode != Tile) w->Shape1->setVisible(true);  // frozen as it was, whatever it was
    w->Canvas->setMousePointer(PointerIBeam);
    w->undo.setEnabled(false);
    FillBox(surface(), 300, 300, 310, 310, RGB(1, 2, 3));  // a change not yet shown
    const QImage before = canvasImage();
    for (QPoint p : {QPoint(105, 105), QPoint(40, 50), QPoint(50, 41), QPoint(-5, 19)}) move(a.mask, p.x(), p.y());
    EXPECT_EQ(firstDifference(canvasImage(), before), "");
    EXPECT_TRUE(w->Shape1->isVisible());
    EXPECT_EQ(w->Shape1->Left(), 40);
    EXPECT_EQ(w->Shape1->Top(), 60);
    EXPECT_TRUE(undoOff());
    EXPECT_FALSE(surface().takeDirty().isEmpty());  // no refresh took the change to the screen
}

INSTANTIATE_TEST_SUITE_P(EveryMask, TextArmed,
                         ::testing::Values(Armed{Tile, 0}, Armed{Tile, 1}, Armed{Tile, 2}, Armed{Tile, 3}, Armed{Wall, 1},
                                           Armed{Door, 0}, Armed{Door, 1}, Armed{Door, 2}, Armed{Door, 4}));

// ---------------------------------------------------------------- the tile cursor

struct Hover {
    int x, y;
    double left, top;  // where the cursor stands after it, having stood at (100, 100)
};

class Hovering : public canvasdraw::CanvasDrawingTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(Hovering, SnapsToTheCellOrStaysOnTheLastPixel) {
    const Hover h = GetParam();
    move(0, 105, 105);
    ASSERT_EQ(w->Shape1->Left(), 100);
    w->Shape1->setVisible(false);
    move(0, h.x, h.y);
    EXPECT_TRUE(w->Shape1->isVisible());
    EXPECT_EQ(w->Shape1->Left(), h.left);
    EXPECT_EQ(w->Shape1->Top(), h.top);
    // The widget follows, inside the canvas's border.
    EXPECT_EQ(w->Shape1->geometry().topLeft(), QPoint(int(h.left) + 2, int(h.top) + 2));
}

// The canvas is 619 x 487 outside, 615 x 483 inside: a hover reaches the drawing area only (the
// border and beyond are no hover of the canvas), so the last column hovered is 614 and the last
// row 482; the bands beyond them are reached by drags alone.
INSTANTIATE_TEST_SUITE_P(
    Bands, Hovering,
    ::testing::Values(Hover{0, 105, 0, 100}, Hover{18, 105, 0, 100}, Hover{19, 105, 100, 100}, Hover{20, 105, 20, 100},
                      Hover{38, 105, 20, 100}, Hover{39, 105, 100, 100}, Hover{59, 105, 100, 100}, Hover{600, 105, 600, 100},
                      Hover{614, 105, 600, 100}, Hover{105, 0, 100, 0}, Hover{105, 18, 100, 0}, Hover{105, 19, 100, 100},
                      Hover{105, 38, 100, 20}, Hover{105, 79, 100, 100}, Hover{105, 482, 100, 480},
                      Hover{19, 19, 100, 100}, Hover{7, 7, 0, 0}));

class HoverInSegmentMode : public canvasdraw::CanvasDrawingTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(HoverInSegmentMode, LeavesTheCursorHiddenAndUnmoved) {
    move(0, 45, 65);
    enterMode(GetParam());
    ASSERT_TRUE(w->Shape1->isHidden());
    const QImage before = canvasImage();
    for (QPoint p : {QPoint(105, 105), QPoint(5, 5), QPoint(40, 50)}) move(0, p.x(), p.y());
    EXPECT_TRUE(w->Shape1->isHidden());
    EXPECT_EQ(w->Shape1->Left(), 40);
    EXPECT_EQ(w->Shape1->Top(), 60);
    EXPECT_EQ(firstDifference(canvasImage(), before), "");  // hovering draws nothing
}

INSTANTIATE_TEST_SUITE_P(Modes, HoverInSegmentMode, ::testing::Values(Wall, Door));

struct Press {
    Mode mode;
    int button;
    bool textArmed;
};

class MouseDownHides : public canvasdraw::CanvasDrawingTest, public ::testing::WithParamInterface<Press> {};

TEST_P(MouseDownHides, EveryButtonInEveryMode) {
    const Press p = GetParam();
    enterMode(p.mode);
    if (p.textArmed) {
        closeTextDialogsUnanswered();
        w->Canvas->setMousePointer(PointerIBeam);
    }
    w->Shape1->setVisible(true);
    press(p.button, 45, 45);
    EXPECT_TRUE(w->Shape1->isHidden());
    release(p.button, 45, 45);
}

std::vector<Press> presses() {
    std::vector<Press> out;
    for (Mode m : {Tile, Wall, Door})
        for (int b : {1, 2, 4})
            for (bool armed : {false, true}) out.push_back({m, b, armed});
    return out;
}

INSTANTIATE_TEST_SUITE_P(All, MouseDownHides, ::testing::ValuesIn(presses()));

TEST_F(DragTest, LeavingDoorModeShowsTheCursorAtItsLastPlace) {
    move(0, 45, 65);
    enterMode(Wall);
    EXPECT_TRUE(w->Shape1->isHidden());
    enterMode(Wall);  // Door
    EXPECT_TRUE(w->Shape1->isHidden());
    move(0, 105, 105);
    enterMode(Wall);  // Tile
    EXPECT_TRUE(w->Shape1->isVisible());
    EXPECT_EQ(w->Shape1->Left(), 40);
    EXPECT_EQ(w->Shape1->Top(), 60);
}

// ---------------------------------------------------------------- the controls that hide it

// A pointer move with no button to `at` in the client area, through the window system: the
// control under the point gets it, and it goes up to the parents until one takes it.
void pointerTo(bv::frmMain& w, QPoint at) {
    QTest::mouseMove(w.windowHandle(), w.client->mapTo(&w, at));
    QApplication::processEvents();
}

struct Around {
    const char* what;
    int tileSet;
    std::function<QWidget*(bv::frmMain&)> control;  // the control that must lie under the point
    QPoint at;                                        // client coordinates; none: the control's middle
    bool hides;
};

void PrintTo(const Around& a, std::ostream* os) { *os << a.what << (a.hides ? " hides" : " keeps"); }

class AroundTheCanvas : public canvasdraw::CanvasDrawingTest, public ::testing::WithParamInterface<Around> {};

TEST_P(AroundTheCanvas, MovesOverTheListedControlsHideTheCursor) {
    const Around a = GetParam();
    w->setTileSetIndex(a.tileSet);
    QWidget* control = a.control(*w);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    const QPoint at = a.at.isNull() ? control->mapTo(w->client, control->rect().center()) : a.at;
    // The point really lies on that control (or on one of its parts).
    QWidget* under = w->client->childAt(at);
    EXPECT_TRUE(under == control || control->isAncestorOf(under) || (!under && control == w->client)) << at.x() << "," << at.y();
    pointerTo(*w, w->Canvas->mapTo(w->client, QPoint(47, 67)));  // the cursor shows at (40, 60)
    ASSERT_TRUE(w->Shape1->isVisible());
    pointerTo(*w, at);
    EXPECT_EQ(w->Shape1->isHidden(), a.hides);
    EXPECT_EQ(w->Shape1->Left(), 40);
}

QWidget* paletteBox(bv::frmMain& w, int set, const char* name) {
    PalettePage* page = w.palettePage(set, 1);
    return page ? page->box(QString::fromLatin1(name)) : nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AroundTheCanvas,
    ::testing::Values(
        Around{"tool bar button", 0, [](bv::frmMain& w) -> QWidget* { return w.tbToolBar->widgetForAction(w.toolbarButtons[0]); }, {}, true},
        Around{"tool bar", 0, [](bv::frmMain& w) -> QWidget* { return w.tbToolBar; }, QPoint(600, 14), true},
        Around{"status bar", 0, [](bv::frmMain& w) -> QWidget* { return w.sbStatusBar; }, {}, true},
        Around{"status bar end", 0, [](bv::frmMain& w) -> QWidget* { return w.sbStatusBar; }, QPoint(783, 528), true},
        Around{"TabStrip1", 0, [](bv::frmMain& w) -> QWidget* { return w.TabStrip1; }, QPoint(11, 300), true},
        Around{"TabStrip1 tabs", 0, [](bv::frmMain& w) -> QWidget* { return w.TabStrip1; }, QPoint(30, 202), true},
        Around{"TabStrip3", 1, [](bv::frmMain& w) -> QWidget* { return w.TabStrip3; }, QPoint(11, 300), true},
        Around{"TabStrip2", 2, [](bv::frmMain& w) -> QWidget* { return w.TabStrip2; }, QPoint(11, 300), true},
        Around{"TabStrip4", 3, [](bv::frmMain& w) -> QWidget* { return w.TabStrip4; }, QPoint(11, 300), true},
        Around{"TabStrip4 tabs", 3, [](bv::frmMain& w) -> QWidget* { return w.TabStrip4; }, QPoint(30, 202), true},
        Around{"Frame5", 4, [](bv::frmMain& w) -> QWidget* { return w.Frame5; }, QPoint(10, 260), true},
        Around{"File1", 4, [](bv::frmMain& w) { return w.findChild<QWidget*>(QStringLiteral("File1")); }, {}, true},
        // Rule lines take no mouse events: the window under them gets the move.
        Around{"rule line", 0, [](bv::frmMain& w) { return w.Line[0]->geometry().contains(100, 32) ? w.client : nullptr; },
               QPoint(100, 32), true},
        Around{"margin left of the canvas", 0, [](bv::frmMain& w) -> QWidget* { return w.client; }, QPoint(164, 300), true},
        Around{"margin above the canvas", 0, [](bv::frmMain& w) -> QWidget* { return w.client; }, QPoint(300, 30), true},
        Around{"gap of the left panel", 0, [](bv::frmMain& w) -> QWidget* { return w.client; }, QPoint(100, 30), true},
        Around{"palette box", 0, [](bv::frmMain& w) { return paletteBox(w, 0, "pbfloor"); }, {}, false},
        Around{"village palette box", 3, [](bv::frmMain& w) { return paletteBox(w, 3, "pvtiles(17)"); }, {}, false},
        Around{"Picture1", 0, [](bv::frmMain& w) -> QWidget* { return w.Picture1; }, {}, false},
        Around{"WallButton", 0, [](bv::frmMain& w) -> QWidget* { return w.WallButton; }, {}, false},
        Around{"Label4", 0, [](bv::frmMain& w) -> QWidget* { return w.Label4; }, {}, false},
        Around{"lbMode", 0, [](bv::frmMain& w) -> QWidget* { return w.lbMode; }, {}, false},
        Around{"Label2", 0, [](bv::frmMain& w) -> QWidget* { return w.Label2; }, {}, false},
        Around{"FlipVertical", 0, [](bv::frmMain& w) -> QWidget* { return w.FlipVertical; }, {}, false},
        // The browser's drive and folder lists and its label are controls of their own, inside Frame5.
        Around{"Drive1", 4, [](bv::frmMain& w) { return w.findChild<QWidget*>(QStringLiteral("Drive1")); }, {}, false},
        Around{"Dir1", 4, [](bv::frmMain& w) { return w.findChild<QWidget*>(QStringLiteral("Dir1")); }, {}, false},
        Around{"Label5", 4, [](bv::frmMain& w) { return w.findChild<QWidget*>(QStringLiteral("Label5")); }, {}, false},
        Around{"TileSetSelector", 0, [](bv::frmMain& w) -> QWidget* { return w.TileSetSelector; }, {}, false}));

}  // namespace
