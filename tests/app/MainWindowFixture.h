// Builds the main window as start-up does (created, loaded, shown), offscreen, with scripted
// dialogs, and drives it with real mouse and key events.
#pragma once
#include "app/frmMain.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include "support/ScriptedDialogs.h"
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Mouse events on the canvas at drawing-area coordinates (the border is added here).
    void press(int button, int x, int y);    // 1 left, 2 right, 4 middle
    void release(int button, int x, int y);
    void click(int button, int x, int y) { press(button, x, y); release(button, x, y); }
    // A move with exactly this mask of held buttons (0 hovering), delivered to the canvas.
    void move(int buttons, int x, int y);

    bv::frmMain& win() { return *w; }
    bv::PictureBox& canvas() { return *w->Canvas; }
    bv::Surface& surface() { return w->Canvas->hDC(); }
    // The canvas image as a QImage (RGB32), for comparisons.
    QImage canvasImage() { return w->Canvas->hDC().image().copy(); }
    // Clicks a palette box of the current page at a point inside it (box coordinates).
    void clickPalette(const QString& control, QPoint at = QPoint(3, 3));
    // The snapshot file's picture (RGB32), null when missing; waits for the writes under way.
    QImage snapshotImage();
    // From now on every Insert Text dialog is closed by its close box at once, unanswered.
    // Without this, a dialog the test did not ask for fails it.
    void closeTextDialogsUnanswered();

    ScriptedDialogs dialogs;
    std::unique_ptr<bv::frmMain> w;
};

// True when the w x h rectangle of `a` at (ax, ay) equals that of `b` at (bx, by).
bool sameRect(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w, int h);
// True when every pixel of the rectangle (clipped to the image) has colour c (0x00BBGGRR).
bool allPixels(const QImage& img, const QRect& r, bv::Color c);

}  // namespace bvtest
