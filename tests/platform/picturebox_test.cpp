// Picture boxes, the pictures they share, the tile-cursor outline over them and the tab strip,
// driven through Qt's event delivery as a user drives them.
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include "platform/TabStrip.h"
#include "platform/VirtualKeys.h"
#include "support/DoubleClick.h"
#include <QApplication>
#include <QPaintEvent>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace bv;

namespace {

// Drives picture boxes, buttons, shapes and tab strips with synthetic Qt events and checks what
// their callbacks, surfaces and repaints show. Mouse tests build a Shown window, attach callbacks
// with record(), send events and compare the resulting list, often shortened to a string by
// kinds(). Drawing tests write to a box's hDC() and read back either that surface, the image()
// snapshot or the stored picture(), which must stay distinct. Repaint tests use CountingBox and
// have to flush pending paints and reset its counters before the step they measure.
constexpr Color kBack = 0x00102030;
constexpr Color kInk = 0x000000C0;

// Red steps by 11 per column and green by 17 per row, so pixel (1, 1) is 14, 22, 90. qRgb keeps
// the low byte of each, so wide patterns wrap, yet both steps are odd and no two pixels match up
// to 256 x 256. The fixed blue of 90 is a byte found in neither kBack nor kInk, so a pattern pixel
// cannot pass for background or ink.
QImage patternImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 11 + 3, y * 17 + 5, 90));
    return img;
}

// Converts Qt's pixel to a Color, so that it can be compared directly with kInk, kBack and what
// GetPixel returns.
Color imagePixel(const Picture& p, int x, int y) { return fromQRgb(p.image().pixel(x, y)); }

// A box in a window of its own, shown, so events pass through Qt's delivery.
struct Shown {
    QWidget window;
    // Owned by the window as its child, so it must not be deleted here.
    PictureBox* box;
    explicit Shown(bool border = true) {
        window.resize(300, 240);
        box = new PictureBox(&window, QStringLiteral("Canvas"));
        box->setBorder(border);
        // With the two-pixel border the drawing area is 116 x 86 and starts at window point (52,
        // 42). Several tests write these offsets out as numbers, so a change here has to be
        // carried over to them.
        box->setGeometry(50, 40, 120, 90);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Events sent to the QWindow rather than to the box make Qt itself choose the receiving
    // widget, and keep sending to it while a button is held. The handle exists because the
    // constructor has already shown the window.
    QWindow* handle() { return window.windowHandle(); }
    // A point of the box's drawing area in window coordinates.
    QPoint at(int x, int y) const { return box->pos() + QPoint(x + box->borderWidth(), y + box->borderWidth()); }
};

// For 'd' and 'u', button is the one button that changed; for 'm' it is the mask of buttons held,
// 0 when none is.
struct MouseRecord {
    char kind;  // 'd' down, 'm' move, 'u' up
    int button, shift;
    float x, y;
};

// QTest moves the pointer to where a button goes down first; what matters starts there.
std::vector<MouseRecord> fromFirstDown(const std::vector<MouseRecord>& all) {
    // Without any mouse-down the result is empty, so callers check the size or the kinds before
    // indexing it.
    auto it = std::find_if(all.begin(), all.end(), [](const MouseRecord& r) { return r.kind == 'd'; });
    return {it, all.end()};
}

// Replaces the box's three mouse handlers. They keep a reference to the vector, so it must stay
// alive while events arrive, and clearing or reassigning it in mid-test leaves the recording
// running.
void record(PictureBox& box, std::vector<MouseRecord>& out) {
    box.onMouseDown = [&out](int b, int s, float x, float y) { out.push_back({'d', b, s, x, y}); };
    box.onMouseMove = [&out](int b, int s, float x, float y) { out.push_back({'m', b, s, x, y}); };
    box.onMouseUp = [&out](int b, int s, float x, float y) { out.push_back({'u', b, s, x, y}); };
}

}  // namespace

TEST(Picture, AssignmentSharesTheObjectAndConstructionCopies) {
    QImage source = patternImage(6, 4);
    const Picture a(source);
    // Changed after construction: had the picture shared these pixels, the red would show up in
    // it.
    source.setPixel(1, 1, qRgb(255, 0, 0));
    EXPECT_NE(imagePixel(a, 1, 1), RGB(255, 0, 0)) << "the picture took a copy";

    PictureBox one, two;
    one.setPicture(a);
    two.setPicture(one.picture());
    EXPECT_TRUE(two.picture().sameObject(a));
    EXPECT_TRUE(two.picture().sameObject(one.picture()));
    // sameObject is about identity, not content: this picture is built from the same pixels and is
    // still another object.
    EXPECT_FALSE(Picture(a.image()).sameObject(a));
}

// Three things are kept apart here: the snapshot, the box's stored picture, and the live surface.
// Drawing after setPicture reaches the surface alone.
TEST(Picture, ImageIsACopyTakenThen) {
    PictureBox box;
    box.resize(10, 10);
    SetPixelV(box.hDC(), 2, 2, kInk);
    const Picture taken = box.image();
    box.setPicture(taken);
    SetPixelV(box.hDC(), 3, 3, kInk);
    // Both corners are included, so 5 to 9 fills the box up to its last pixel.
    FillBox(box.hDC(), 5, 5, 9, 9, kInk);
    EXPECT_EQ(imagePixel(taken, 2, 2), kInk);
    EXPECT_EQ(imagePixel(taken, 3, 3), kWhite) << "drawing after the copy does not reach it";
    EXPECT_EQ(imagePixel(box.picture(), 6, 6), kWhite) << "drawing never changes the stored picture";
    EXPECT_EQ(imagePixel(box.image(), 6, 6), kInk);
}

TEST(PictureBox, ImageIsThePictureAtTheTopLeftOnTheBackgroundPlusDrawing) {
    PictureBox box;
    box.setBorder(true);
    box.setBackColor(kBack);
    // The border takes two pixels on each side, which leaves the 30 x 20 image expected below.
    box.resize(34, 24);
    const QImage art = patternImage(10, 8);
    box.setPicture(Picture(art));
    SetPixelV(box.hDC(), 20, 15, kInk);
    const Picture img = box.image();
    ASSERT_EQ(img.width(), 30);
    ASSERT_EQ(img.height(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // Checks every pixel against its one source: the picture in the 10 x 8 corner, the
            // single inked point, and the background elsewhere.
            const Color want = (x < 10 && y < 8) ? fromQRgb(art.pixel(x, y)) : (x == 20 && y == 15) ? kInk : kBack;
            ASSERT_EQ(imagePixel(img, x, y), want) << x << ", " << y;
        }
}

TEST(PictureBox, NewPictureAndClsRebuildFromThePicture) {
    PictureBox box;
    box.setBackColor(kBack);
    box.resize(20, 20);
    box.setPicture(Picture(patternImage(5, 5)));
    // Covers the whole 20 x 20 surface, so whatever reads as picture or background afterwards must
    // have been rebuilt by Cls.
    FillBox(box.hDC(), 0, 0, 19, 19, kInk);
    box.Cls();
    EXPECT_EQ(GetPixel(box.hDC(), 2, 2), fromQRgb(patternImage(5, 5).pixel(2, 2)));
    EXPECT_EQ(GetPixel(box.hDC(), 12, 12), kBack);

    FillBox(box.hDC(), 0, 0, 19, 19, kInk);
    box.setPicture(Picture(patternImage(3, 3)));
    EXPECT_EQ(GetPixel(box.hDC(), 1, 1), fromQRgb(patternImage(3, 3).pixel(1, 1)));
    // Point (4, 4) lay inside the former 5 x 5 picture but is outside the 3 x 3 one, so this also
    // shows that nothing of the old picture remains.
    EXPECT_EQ(GetPixel(box.hDC(), 4, 4), kBack) << "assigning a picture clears the drawing";
}

TEST(PictureBox, GrowingKeepsTheDrawingAndShrinkingForgetsNothing) {
    PictureBox box;
    box.resize(30, 20);
    box.setBackColor(kBack);
    SetPixelV(box.hDC(), 5, 5, kInk);
    // Inside the first 30 x 20 size but outside the later 10 x 10 one, which makes it the witness
    // for the shrinking step.
    SetPixelV(box.hDC(), 25, 15, kInk);
    ASSERT_TRUE(box.setWidth(50));
    ASSERT_TRUE(box.setHeight(40));
    EXPECT_EQ(box.hDC().width(), 50);
    EXPECT_EQ(box.hDC().height(), 40);
    EXPECT_EQ(GetPixel(box.hDC(), 5, 5), kInk);
    EXPECT_EQ(GetPixel(box.hDC(), 40, 30), kBack) << "new area takes the background";
    // This point lies in the strip added by the wider size alone, while (40, 30) also needs the
    // greater height, so both ways of growing are covered.
    EXPECT_EQ(GetPixel(box.hDC(), 45, 5), kBack);

    // The surface keeps its pixels when the box gets smaller; if it were cut to 10 x 10, the ink
    // at (25, 15) would be gone when the size returns.
    box.setWidth(10);
    box.setHeight(10);
    EXPECT_EQ(box.ScaleWidth(), 10);
    box.setWidth(30);
    box.setHeight(20);
    EXPECT_EQ(GetPixel(box.hDC(), 25, 15), kInk) << "drawing outside a shrunken box shows again";
}

TEST(PictureBox, OuterSizeRoundsHalvesToEvenAndRefusesNegatives) {
    PictureBox box;
    box.resize(30, 30);
    struct Case { double asked; int got; };
    // The halves go to the even neighbour: 20.5 gives 20 but 21.5 gives 22, and 0.5 gives 0 where
    // rounding upwards would give 1.
    const Case cases[] = {{20.5, 20}, {21.5, 22}, {0.5, 0}, {1.5, 2}, {20.4, 20}, {20.6, 21}, {0, 0}, {640, 640}};
    for (const Case& c : cases) {
        EXPECT_TRUE(box.setWidth(c.asked)) << c.asked;
        EXPECT_EQ(box.Width(), c.got) << c.asked;
        EXPECT_TRUE(box.setHeight(c.asked)) << c.asked;
        EXPECT_EQ(box.Height(), c.got) << c.asked;
    }
    // Sets a known size first, so the checks after the loop show that a refused value leaves it
    // untouched.
    box.resize(30, 25);
    // -0.25 would round to an acceptable 0, so the sign has to be judged before rounding. NaN
    // compares false with everything, so a bare test for less than zero would let it through.
    for (double bad : {-1.0, -0.25, -1e9, std::nan("")}) {
        EXPECT_FALSE(box.setWidth(bad)) << bad;
        EXPECT_FALSE(box.setHeight(bad)) << bad;
    }
    EXPECT_EQ(box.Width(), 30);
    EXPECT_EQ(box.Height(), 25);
}

TEST(PictureBox, DrawingAreaIsTheOuterSizeLessTheBorder) {
    PictureBox box;
    box.resize(100, 60);
    EXPECT_EQ(box.ScaleWidth(), 100);
    EXPECT_EQ(box.hDC().width(), 100);
    box.setBorder(true);
    // 100 less two pixels on each side; the height likewise goes from 60 to 56.
    EXPECT_EQ(box.ScaleWidth(), 96);
    EXPECT_EQ(box.ScaleHeight(), 56);
    EXPECT_EQ(box.hDC().width(), 100) << "the image never shrinks";
    // Smaller than the four pixels the borders need: 3 - 4 would be -1, and the scale width has to
    // stop at 0.
    box.resize(3, 3);
    EXPECT_EQ(box.ScaleWidth(), 0);
}

TEST(PictureBox, SelfSizingBoxTakesThePictureSize) {
    PictureBox box;
    box.resize(80, 80);
    box.setAutoSize(true);
    box.setPicture(Picture(patternImage(12, 9)));
    EXPECT_EQ(box.Width(), 12);
    EXPECT_EQ(box.Height(), 9);
    // Adding the border must size the box again around the picture: 12 + 4 makes 16 outside, while
    // the inside stays 9 high.
    box.setBorder(true);
    EXPECT_EQ(box.Width(), 16);
    EXPECT_EQ(box.ScaleHeight(), 9);

    PictureBox plain;
    plain.resize(80, 80);
    plain.setPicture(Picture(patternImage(12, 9)));
    EXPECT_EQ(plain.Width(), 80) << "a box that does not size itself keeps its size";
}

TEST(PictureBox, TransparentPartsOfAPictureShowTheBackground) {
    QImage icon(4, 4, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the transparency has to be filled in before the one
    // opaque pixel is set.
    icon.fill(Qt::transparent);
    icon.setPixel(1, 1, qRgba(200, 10, 10, 255));
    PictureBox box;
    box.setBackColor(kBack);
    box.resize(6, 6);
    box.setPicture(Picture(icon));
    // Transparent inside the 4 x 4 picture; (5, 5) below lies beyond the picture. Both must show
    // the background, for different reasons.
    EXPECT_EQ(GetPixel(box.hDC(), 0, 0), kBack);
    EXPECT_EQ(GetPixel(box.hDC(), 1, 1), RGB(200, 10, 10));
    EXPECT_EQ(GetPixel(box.hDC(), 5, 5), kBack);
}

namespace {

// Remembers what each paint event was asked to repaint.
class CountingBox : public PictureBox {
public:
    using PictureBox::PictureBox;
    // The union of regions since the test last reset it, in widget coordinates, so drawing-area
    // positions appear here shifted by the border's two pixels.
    QRegion painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        // Noted before the base class paints, and the event is passed on so that the box still
        // draws itself.
        painted += e->region();
        ++paints;
        PictureBox::paintEvent(e);
    }
};

// A bordered 120 x 90 box in a shown window.
CountingBox* shownBox(QWidget& window) {
    window.resize(200, 150);
    // The window owns the box, so the returned pointer is valid for as long as the window lives.
    auto* box = new CountingBox(&window, QStringLiteral("Canvas"));
    box->setBorder(true);
    box->setGeometry(10, 10, 120, 90);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return box;
}

}  // namespace

TEST(PictureBox, RefreshRepaintsOnlyTheChangedRectangle) {
    QWidget window;
    CountingBox* box = shownBox(window);
    // Flushes the first exposure and any changes still pending; left over, they would be counted
    // with the drawing that follows.
    box->Refresh();
    QApplication::processEvents();
    box->painted = QRegion();
    box->paints = 0;

    FillBox(box->hDC(), 3, 4, 6, 8, kInk);
    SetPixelV(box->hDC(), 10, 4, kInk);
    box->Refresh();
    QApplication::processEvents();
    EXPECT_GE(box->paints, 1);
    // The fill covers x 3 to 6 and y 4 to 8, and the point at (10, 4) stretches that to x 3 to 10.
    // One rectangle of 8 x 5 is repainted, including the untouched pixels between the two.
    EXPECT_EQ(box->painted, QRegion(QRect(3 + 2, 4 + 2, 8, 5))) << "the two changes, border included";

    box->painted = QRegion();
    box->Refresh();
    QApplication::processEvents();
    EXPECT_TRUE(box->painted.isEmpty()) << "nothing changed, nothing repainted";

    // What shows on screen is the persistent image.
    const QImage shown = box->grab().toImage();
    // Widget pixel (7, 8) is drawing-area point (5, 6), inside the fill.
    EXPECT_EQ(fromQRgb(shown.pixel(5 + 2, 6 + 2)), kInk);
    EXPECT_EQ(fromQRgb(shown.pixel(20, 20)), kWhite);
}

TEST(PictureBox, MousePointerShapes) {
    PictureBox box;
    // The arrow comes last because a new box has it already; after the wait cursor it proves that
    // code 0 restores it.
    const std::pair<int, Qt::CursorShape> shapes[] = {
        {2, Qt::CrossCursor}, {3, Qt::IBeamCursor}, {11, Qt::WaitCursor}, {0, Qt::ArrowCursor}};
    for (auto [code, shape] : shapes) {
        box.setMousePointer(code);
        EXPECT_EQ(box.MousePointer(), code);
        EXPECT_EQ(box.cursor().shape(), shape) << code;
    }
}

TEST(PictureBox, MouseDownGivesTheOneButtonAndMovesTheHeldMask) {
    struct Case { Qt::MouseButton button; int code; };
    for (Case c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 2}, Case{Qt::MiddleButton, 4}}) {
        SCOPED_TRACE(c.code);
        // A new window for each button, so no press or handler carries over from the previous
        // case.
        Shown s;
        std::vector<MouseRecord> got;
        record(*s.box, got);
        QTest::mousePress(s.handle(), c.button, Qt::ShiftModifier, s.at(8, 6));
        QTest::mouseMove(s.handle(), s.at(30, 20));
        QTest::mouseRelease(s.handle(), c.button, Qt::ShiftModifier, s.at(30, 20));
        // One pixel further on and after the release, so a move arrives with no button held.
        QTest::mouseMove(s.handle(), s.at(31, 20));
        got = fromFirstDown(got);
        ASSERT_GE(got.size(), 4u);
        EXPECT_EQ(got[0].kind, 'd');
        EXPECT_EQ(got[0].button, c.code);
        EXPECT_EQ(got[0].shift, 1);
        EXPECT_EQ(got[0].x, 8.0f);
        EXPECT_EQ(got[0].y, 6.0f);
        EXPECT_EQ(got[1].kind, 'm');
        EXPECT_EQ(got[1].button, c.code) << "the held mask";
        EXPECT_EQ(got[1].x, 30.0f);
        EXPECT_EQ(got[1].y, 20.0f);
        EXPECT_EQ(got[2].kind, 'u');
        EXPECT_EQ(got[2].button, c.code);
        EXPECT_EQ(got.back().kind, 'm');
        EXPECT_EQ(got.back().button, 0) << "nothing held";
    }
}

TEST(PictureBox, TwoHeldButtonsGiveBothInTheMask) {
    Shown s;
    std::vector<MouseRecord> got;
    record(*s.box, got);
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.at(5, 5));
    QTest::mousePress(s.handle(), Qt::RightButton, {}, s.at(5, 5));
    QTest::mouseMove(s.handle(), s.at(6, 5));
    QTest::mouseRelease(s.handle(), Qt::RightButton, {}, s.at(6, 5));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, s.at(6, 5));
    got = fromFirstDown(got);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0].button, 1);
    EXPECT_EQ(got[1].kind, 'd');
    // The second press reports its own button, 2, and not the mask of both; the move that follows
    // gives the mask, 1 + 2 = 3.
    EXPECT_EQ(got[1].button, 2);
    EXPECT_EQ(got[2].kind, 'm');
    EXPECT_EQ(got[2].button, 3);
}

TEST(PictureBox, MovesBeyondTheBoxArriveWhileTheButtonIsHeld) {
    Shown s;
    std::vector<MouseRecord> got;
    record(*s.box, got);
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.at(10, 10));
    // In window coordinates, and outside the box that starts at (50, 40). Qt goes on sending moves
    // to the widget that was pressed, so the box must report negative positions: 5 - 50 - 2 is
    // -47.
    QTest::mouseMove(s.handle(), QPoint(5, 3));          // left of and above the box
    QTest::mouseMove(s.handle(), QPoint(290, 230));      // right of and below it
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(290, 230));
    got = fromFirstDown(got);
    std::vector<MouseRecord> moves;
    for (const MouseRecord& r : got)
        if (r.kind == 'm') moves.push_back(r);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].x, 5.0f - 50 - 2);
    EXPECT_EQ(moves[0].y, 3.0f - 40 - 2);
    EXPECT_EQ(moves[0].button, 1);
    EXPECT_EQ(moves[1].x, 290.0f - 50 - 2);
    EXPECT_EQ(moves[1].y, 230.0f - 40 - 2);
    EXPECT_EQ(moves[1].button, 1);
    ASSERT_EQ(got.back().kind, 'u');
    EXPECT_EQ(got.back().x, 290.0f - 52);
}

TEST(PictureBox, ClickIsALeftPressAndReleaseOverTheBox) {
    Shown s;
    int clicks = 0;
    s.box->onClick = [&] { ++clicks; };
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.at(10, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(s.handle(), Qt::RightButton, {}, s.at(10, 10));
    EXPECT_EQ(clicks, 1) << "the right button gives no click";
    // A press inside is not enough: the release at window point (5, 5) is outside the box, so the
    // count has to stay at 1.
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.at(10, 10));
    QTest::mouseMove(s.handle(), QPoint(5, 5));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1) << "released away from the box";
}

namespace {

// Reduces a recording to its order of events, such as "duu", so that one comparison checks both
// number and order.
std::string kinds(const std::vector<MouseRecord>& got) {
    std::string out;
    for (const MouseRecord& r : got) out += r.kind;
    return out;
}

}  // namespace

TEST(PictureBox, DoubleClickIsDownUpUpWithOneClick) {
    struct Case { Qt::MouseButton button; int code; int clicks; };
    for (Case c : {Case{Qt::LeftButton, 1, 1}, Case{Qt::RightButton, 2, 0}, Case{Qt::MiddleButton, 4, 0}}) {
        SCOPED_TRACE(c.code);
        Shown s;
        std::vector<MouseRecord> got;
        record(*s.box, got);
        int clicks = 0;
        s.box->onClick = [&] { ++clicks; };
        // The first press and release give 'd', 'u' and, for the left button, the click. The
        // second press is not recorded, and its release adds a 'u' without another click.
        QTest::mouseDClick(s.handle(), c.button, {}, s.at(8, 6));
        got = fromFirstDown(got);
        // The second press is a double-click, not a second mouse-down.
        ASSERT_EQ(kinds(got), "duu");
        for (const MouseRecord& r : got) {
            EXPECT_EQ(r.button, c.code);
            EXPECT_EQ(r.x, 8.0f);
            EXPECT_EQ(r.y, 6.0f);
        }
        EXPECT_EQ(clicks, c.clicks);
        // A press after the double-click is a mouse-down again.
        QTest::mouseClick(s.handle(), c.button, {}, s.at(8, 6));
        // The handlers still append to this vector after it was trimmed, so the string is the
        // earlier "duu" followed by the new "du".
        EXPECT_EQ(kinds(fromFirstDown(got)), "duudu");
    }
}

TEST(PictureBox, TheButtonHeldAfterADoubleClickDragsAndItsReleaseIsAMouseUp) {
    Shown s;
    std::vector<MouseRecord> got;
    record(*s.box, got);
    bvtest::clickThenPressAgain(s.handle(), Qt::LeftButton, s.at(8, 6));
    QTest::mouseMove(s.handle(), s.at(40, 30));
    QTest::mouseMove(s.handle(), QPoint(3, 2));  // beyond the box
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(3, 2));
    got = fromFirstDown(got);
    // The opening "du" is the first click and the second press leaves no record, so the drag's
    // moves are entries 2 and 3. Window x 3 becomes 3 - 52 = -49 in the last one.
    ASSERT_EQ(kinds(got), "dummu");
    EXPECT_EQ(got[2].button, 1) << "the held mask";
    EXPECT_EQ(got[2].x, 40.0f);
    EXPECT_EQ(got[3].x, 3.0f - 52);
    EXPECT_EQ(got[4].button, 1);
}

TEST(PictureBox, TheBorderIsNoPartOfTheDrawingArea) {
    Shown s;  // 120 x 90 outside, 116 x 86 inside
    std::vector<MouseRecord> got;
    record(*s.box, got);
    int clicks = 0;
    s.box->onClick = [&] { ++clicks; };
    // The drawing area runs from 0 to 115 across and 0 to 85 down, so -1, -2, 116 and 117 are the
    // border columns and -1, -2, 86 and 87 its rows. Two corners are included.
    const QPoint border[] = {s.at(-1, 40), s.at(-2, 40), s.at(40, -1), s.at(40, -2), s.at(116, 40), s.at(117, 40),
                             s.at(40, 86), s.at(40, 87), s.at(-2, -2), s.at(117, 87)};
    for (QPoint at : border) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        got.clear();
        QTest::mouseMove(s.handle(), at);                 // hovering on it
        QTest::mousePress(s.handle(), Qt::LeftButton, {}, at);
        QTest::mouseMove(s.handle(), s.at(40, 40));       // into the drawing area with the button held
        QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, s.at(40, 40));
        // Compared without fromFirstDown, because moves that come before any press must be absent
        // too.
        EXPECT_EQ(kinds(got), "") << "a press there is no mouse-down, nor its hold a drag";
        EXPECT_EQ(clicks, 0);
        QTest::mouseDClick(s.handle(), Qt::RightButton, {}, at);
        EXPECT_EQ(kinds(got), "");
    }
    // Hovering inside counts again once the border's hold is over.
    QTest::mouseMove(s.handle(), s.at(0, 0));
    // The last pixel inside the drawing area, next to the border at 116 and 86.
    QTest::mouseMove(s.handle(), s.at(115, 85));
    ASSERT_EQ(kinds(got), "mm");
    EXPECT_EQ(got[0].x, 0.0f);
    EXPECT_EQ(got[1].x, 115.0f);
    EXPECT_EQ(got[1].y, 85.0f);
}

TEST(PictureBox, ADragFromInsideFollowsThePointerAcrossTheBorderAndEndsThere) {
    Shown s;
    std::vector<MouseRecord> got;
    record(*s.box, got);
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.at(5, 5));
    QTest::mouseMove(s.handle(), s.at(-1, 5));
    // Beyond the border and outside the box altogether; the drag passes border, outside, far
    // corner and border again without a gap.
    QTest::mouseMove(s.handle(), s.at(-6, 5));
    QTest::mouseMove(s.handle(), s.at(116, 86));
    QTest::mouseMove(s.handle(), s.at(-2, 5));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, s.at(-2, 5));
    got = fromFirstDown(got);
    ASSERT_EQ(kinds(got), "dmmmmu");
    EXPECT_EQ(got[1].x, -1.0f);
    EXPECT_EQ(got[2].x, -6.0f);
    EXPECT_EQ(got[3].x, 116.0f);
    EXPECT_EQ(got[3].y, 86.0f);
    EXPECT_EQ(got[4].x, -2.0f);
    EXPECT_EQ(got[5].x, -2.0f) << "a release on the border ends the drag with a mouse-up";
}

TEST(PictureBox, ADoubleClickWhoseFirstPressWasNoMouseDownHereIsOne) {
    Shown s;
    std::vector<MouseRecord> got;
    record(*s.box, got);
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.at(-1, 5));
    // QTest moves its clock on after a click so that the next one is not taken for a double-click.
    // Taking the interval back brings the two clicks close enough in time for Qt to pair them.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.at(1, 5));  // in time and near enough for a double-click
    // Qt sees the second press as a double-click, but the first one fell on the border and was not
    // reported. The box must therefore turn it into a mouse-down, or the release would have no
    // partner.
    ASSERT_EQ(kinds(fromFirstDown(got)), "du");
    EXPECT_EQ(fromFirstDown(got)[0].x, 1.0f);
    // A double-click long after this box's last mouse-down: its first press went elsewhere.
    got.clear();
    QTest::lastMouseTimestamp += 5000;
    // Sent to the widget itself, this is a lone double-click event in widget coordinates, so the
    // release has to be sent separately.
    QTest::mouseDClick(s.box, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(s.box, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(kinds(got), "du");
}

TEST(PictureButton, ADoubleClickIsOneClick) {
    QWidget window;
    window.resize(100, 100);
    auto* button = new PictureButton(&window, QStringLiteral("WallButton"));
    button->setGeometry(8, 8, 28, 27);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    // A plain QPushButton would emit clicked for both releases.
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 2) << "the next press is a click again";
}

TEST(PictureBox, KeyDownsGiveVirtualKeyCodesAndTheShiftMask) {
    Shown s;
    s.box->setFocusPolicy(Qt::StrongFocus);
    s.box->setFocus();
    std::vector<std::pair<int, int>> got;
    // The handler receives both values by reference, so it could change them; this one just copies
    // them.
    s.box->onKeyDown = [&](int& key, int& shift) { got.push_back({key, shift}); };
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; int code, shift; };
    // The shift mask adds 1 for Shift, 2 for Control and 4 for Alt, so the three together give 7.
    // The keypad flag on the last row must add nothing.
    const Case cases[] = {
        {Qt::Key_Escape, {}, 27, 0},
        {Qt::Key_Left, {}, 37, 0},
        {Qt::Key_Up, {}, 38, 0},
        {Qt::Key_Right, {}, 39, 0},
        {Qt::Key_Down, {}, 40, 0},
        {Qt::Key_M, {}, 77, 0},
        {Qt::Key_M, Qt::ShiftModifier, 77, 1},
        {Qt::Key_M, Qt::ControlModifier, 77, 2},
        {Qt::Key_M, Qt::AltModifier, 77, 4},
        {Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 77, 7},
        {Qt::Key_F11, {}, 122, 0},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::KeypadModifier, 37, 1},
    };
    for (const Case& c : cases) {
        got.clear();
        QTest::keyClick(s.box, c.key, c.mods);
        // The shift keys themselves go down first, as keys of their own (16, 17, 18).
        ASSERT_FALSE(got.empty()) << c.code;
        // Leaves out the last entry, which is the key under test and is checked below.
        for (size_t i = 0; i + 1 < got.size(); ++i) EXPECT_TRUE(got[i].first >= 16 && got[i].first <= 18) << got[i].first;
        EXPECT_EQ(got.back().first, c.code);
        EXPECT_EQ(got.back().second, c.shift) << c.code;
    }
}

TEST(Shape, MouseEventsPassThroughToTheBox) {
    Shown s;
    // Declared after the window, so it is destroyed first and leaves its parent box; in the other
    // order the box would delete an object that lives on the stack.
    Shape cursor(s.box, QStringLiteral("Shape1"));
    cursor.setLeft(20);
    cursor.setTop(10);
    cursor.setWidth(40);
    cursor.setHeight(40);
    cursor.show();
    EXPECT_EQ(cursor.geometry(), QRect(22, 12, 40, 40)) << "placed in drawing-area pixels";
    std::vector<MouseRecord> got;
    record(*s.box, got);
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.at(21, 11));   // on the outline
    QTest::mouseMove(s.handle(), s.at(40, 30));                         // inside it
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, s.at(40, 30));
    got = fromFirstDown(got);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, 'd');
    EXPECT_EQ(got[0].x, 21.0f);
    EXPECT_EQ(got[0].y, 11.0f);
    EXPECT_EQ(got[1].kind, 'm');
    EXPECT_EQ(got[1].x, 40.0f);
    EXPECT_EQ(got[2].kind, 'u');
    // Qt's own lookup by position must skip the shape as well, although the point lies inside it.
    EXPECT_EQ(QApplication::widgetAt(s.window.mapToGlobal(s.at(40, 30))), s.box);
}

TEST(Shape, ShowingMovingAndSizingNeverChangeTheImage) {
    Shown s;
    s.box->setPicture(Picture(patternImage(50, 40)));
    SetPixelV(s.box->hDC(), 60, 50, kInk);
    // Taken after the picture and the inked point are in place, as the reference for both equality
    // checks below.
    const QImage before = s.box->image().image();
    Shape cursor(s.box);
    cursor.show();
    QApplication::processEvents();
    // Covers a plain position, fractional values, a start outside the top left, and a last one
    // that runs over the right edge: 100 + 20 is more than the 116 available.
    for (auto [l, t, w, h] : {std::tuple{0.0, 0.0, 20.0, 20.0}, {35.4, 12.6, 39.0, 19.0}, {-10.0, -10.0, 60.0, 80.0},
                              {100.0, 70.0, 20.0, 20.0}}) {
        cursor.setLeft(l);
        cursor.setTop(t);
        cursor.setWidth(w);
        cursor.setHeight(h);
        s.box->Refresh();
        QApplication::processEvents();
    }
    cursor.setWidth(-5);
    EXPECT_EQ(cursor.Width(), 20.0) << "a negative size is refused";
    cursor.hide();
    QApplication::processEvents();
    EXPECT_EQ(s.box->image().image(), before);
    // The outline shows on screen over the image, not in it.
    cursor.setLeft(0);
    cursor.setTop(0);
    cursor.show();
    const QImage screen = s.window.grab().toImage();
    // The grab is of the whole window, so at() converts the point, while the snapshot begins at
    // the drawing area itself. Both pixels are the corner where the outline now lies.
    EXPECT_NE(screen.pixel(s.at(0, 0)), before.pixel(0, 0));
    EXPECT_EQ(s.box->image().image(), before);
}

TEST(TabStrip, ClickRunsForEveryTabClickAlsoTheSelectedOne) {
    QWidget window;
    window.resize(200, 200);
    TabStrip strip(&window, QStringLiteral("TabStrip1"), {QStringLiteral("Floors"), QStringLiteral("Walls"),
                                                          QStringLiteral("Items")});
    strip.setGeometry(0, 0, 150, 180);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    strip.onClick = [&] { ++clicks; };
    EXPECT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.SelectedIndex(), 1);
    // The QTabBar counts from 0 and the strip from 1, so tabRect(1) is the second tab and selects
    // index 2.
    QTest::mouseClick(strip.tabBar(), Qt::LeftButton, {}, strip.tabBar()->tabRect(1).center());
    EXPECT_EQ(strip.SelectedIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // The selection does not change here, so QTabBar's current-changed signal would not report
    // this click; onClick has to follow the click itself.
    QTest::mouseClick(strip.tabBar(), Qt::LeftButton, {}, strip.tabBar()->tabRect(1).center());
    EXPECT_EQ(strip.SelectedIndex(), 2);
    EXPECT_EQ(clicks, 2) << "the selected tab clicked again";
    strip.setSelectedIndex(3);
    EXPECT_EQ(strip.SelectedIndex(), 3);
    EXPECT_EQ(clicks, 2) << "setting the index is no click";
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(strip.rect().contains(strip.tabRect(i))) << "tab " << i << " fits the strip";
}

TEST(TabStrip, ADoubleClickOnATabIsOneClick) {
    QWidget window;
    window.resize(200, 200);
    TabStrip strip(&window, QStringLiteral("TabStrip1"), {QStringLiteral("Floors"), QStringLiteral("Walls")});
    strip.setGeometry(0, 0, 150, 180);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    strip.onClick = [&] { ++clicks; };
    // Goes through a tab not yet selected, the same tab once it is selected, and then back to
    // another; each double-click must add exactly one.
    for (int tab : {2, 2, 1}) {
        SCOPED_TRACE(tab);
        const int before = clicks;
        // The strip sits at the window's origin, so its tab rectangles serve as window coordinates
        // unchanged.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, strip.tabRect(tab).center());
        EXPECT_EQ(strip.SelectedIndex(), tab);
        EXPECT_EQ(clicks, before + 1);
    }
}

// After a new picture the box is repainted whole at once, so the next drawing's refresh repaints
// that drawing alone; and an opaque picture covering the box shows exactly its pixels.
TEST(PictureBox, AfterANewPictureTheNextRefreshRepaintsOnlyTheDrawing) {
    QWidget window;
    CountingBox* box = shownBox(window);
    // Exactly the drawing area of the 120 x 90 box within its border, so no background is left to
    // show.
    QImage pic(116, 86, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) pic.setPixel(x, y, qRgb(x * 2, y * 2, 77));
    box->setPicture(Picture(pic));
    QApplication::processEvents();
    EXPECT_EQ(box->hDC().image(), pic);
    box->painted = QRegion();
    FillBox(box->hDC(), 3, 4, 6, 8, kInk);
    box->Refresh();
    QApplication::processEvents();
    // Only the 4 x 5 fill, shifted by the border. Had the new picture's change still been pending,
    // the whole drawing area would be in the region.
    EXPECT_EQ(box->painted, QRegion(QRect(3 + 2, 4 + 2, 4, 5)));
}

// What changed since the last look: the rectangles drawn, and everything after the pixels were
// replaced, resized or the picture rebuilt.
TEST(Surface, TellsWhatChangedSinceTheLastLook) {
    Surface s(100, 80, kWhite);
    EXPECT_TRUE(s.takeChanges().all);  // a new surface: everything
    // Each call hands over the changes and starts afresh, so asking twice without drawing gives an
    // empty answer.
    SurfaceChanges none = s.takeChanges();
    EXPECT_FALSE(none.all);
    EXPECT_TRUE(none.region.isEmpty());

    FillBox(s, 10, 10, 19, 19, kInk);
    SetPixelV(s, 50, 60, kInk);
    BitBlt(s, 90, 70, 20, 20, Surface(20, 20, kInk), 0, 0);  // clipped to the surface
    SurfaceChanges some = s.takeChanges();
    EXPECT_FALSE(some.all);
    // The blit asks for 20 x 20 at (90, 70), but the surface ends at 100 x 80, so 10 x 10 is
    // recorded.
    EXPECT_EQ(some.region, QRegion(10, 10, 10, 10) + QRegion(50, 60, 1, 1) + QRegion(90, 70, 10, 10));
    EXPECT_TRUE(s.takeChanges().region.isEmpty());

    // Writing through the image reference tells the surface nothing about which pixels differ, so
    // it has to report everything.
    s.image() = QImage(100, 80, QImage::Format_RGB32);  // replaced behind its back
    EXPECT_TRUE(s.takeChanges().all);
    s.resize(120, 80, kWhite);
    EXPECT_TRUE(s.takeChanges().all);

    // A long drag's many rectangles are kept as their bounding box.
    for (int i = 0; i < 400; ++i) SetPixelV(s, (i * 7) % 120, (i * 13) % 80, kInk);
    SurfaceChanges many = s.takeChanges();
    EXPECT_FALSE(many.all);
    EXPECT_LE(many.region.rectCount(), 256);
    // Asks for containment and not equality, since a bounding box also holds pixels that were not
    // drawn; no drawn pixel may be missing.
    for (int i = 0; i < 400; ++i) EXPECT_TRUE(many.region.contains(QPoint((i * 7) % 120, (i * 13) % 80)));
}
