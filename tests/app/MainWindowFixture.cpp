/*
 * Sets up a fresh main window for each test, turns drawing-area coordinates into mouse events on
 * the canvas, and compares pixels. The Insert Text handler is global to the process, so SetUp and
 * TearDown both put back the failing one, whatever a test installed. Snapshot files are looked at
 * only after pending writes have finished.
 */
#include "MainWindowFixture.h"
#include "platform/PictureFiles.h"
#include "tiles/Palette.h"
#include "text/TextStamp.h"
#include <QApplication>
#include <QMouseEvent>

namespace bvtest {

namespace {
// Any number other than 1 or 2 gives the middle button.
Qt::MouseButton qtButton(int b) {
    return b == 1 ? Qt::LeftButton : b == 2 ? Qt::RightButton : Qt::MiddleButton;
}
Qt::MouseButtons qtButtons(int mask) {
    Qt::MouseButtons m;
    if (mask & 1) m |= Qt::LeftButton;
    if (mask & 2) m |= Qt::RightButton;
    if (mask & 4) m |= Qt::MiddleButton;
    return m;
}
}  // namespace

namespace {
void failOnTextDialog() {
    bv::textDialogShow() = [](bv::frmText&) {
        ADD_FAILURE() << "unexpected Insert Text dialog (answer it through bv::textDialogShow())";
    };
}
}  // namespace

void MainWindowTest::closeTextDialogsUnanswered() {
    bv::textDialogShow() = [](bv::frmText&) {};
}

void MainWindowTest::SetUp() {
    // Installed before the window exists, so a dialog opened while it loads fails the test too.
    failOnTextDialog();
    w = std::make_unique<bv::frmMain>(dialogs);
    w->Load();
    // The start-up snapshot is on disk before the test looks.
    w->snapshot.waitForWrites();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
}

void MainWindowTest::TearDown() {
    // Destroying the window is not closing it: no closing question.
    w.reset();
    // Undoes closeTextDialogsUnanswered, which would otherwise carry over into the next test.
    failOnTextDialog();
    dialogs.verifyAllShown();
}

void MainWindowTest::press(int button, int x, int y) {
    // Widget coordinates start at the outer edge of the border: with a border of 2, drawing point
    // (0, 0) is sent as (2, 2).
    const int b = canvas().borderWidth();
    QTest::mousePress(&canvas(), qtButton(button), {}, QPoint(x + b, y + b));
}

void MainWindowTest::release(int button, int x, int y) {
    const int b = canvas().borderWidth();
    QTest::mouseRelease(&canvas(), qtButton(button), {}, QPoint(x + b, y + b));
}

void MainWindowTest::move(int buttons, int x, int y) {
    const int b = canvas().borderWidth();
    const QPointF local(x + b, y + b);
    // Built by hand because the event must carry the exact mask of held buttons. A move has no
    // button of its own, hence NoButton; sendEvent delivers it before returning.
    QMouseEvent e(QEvent::MouseMove, local, canvas().mapToGlobal(local), Qt::NoButton, qtButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &e);
}

void MainWindowTest::clickPalette(const QString& control, QPoint at) {
    bv::PictureBox* box = w->findChild<bv::PictureBox*>(control);
    ASSERT_NE(box, nullptr) << control.toStdString();
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
}

QImage MainWindowTest::snapshotImage() {
    w->snapshot.waitForWrites();
    bv::PictureResult r = bv::LoadPicture(w->snapshot.filePath());
    // A picture that cannot be loaded gives a null image, so callers can test for a missing
    // snapshot.
    return r.ok() ? r.picture.image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The top byte is masked off, so alpha never makes a difference. Both rectangles must lie inside
// their images, as nothing is clipped here; an empty one counts as equal.
bool sameRect(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((a.pixel(ax + x, ay + y) & 0xFFFFFF) != (b.pixel(bx + x, by + y) & 0xFFFFFF)) return false;
    return true;
}

bool allPixels(const QImage& img, const QRect& r, bv::Color c) {
    // A rectangle wholly outside the image leaves nothing to check and gives true.
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (bv::fromQRgb(img.pixel(x, y)) != c) return false;
    return true;
}

}  // namespace bvtest
