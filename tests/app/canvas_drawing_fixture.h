// Helpers of the wall, door, drag and tile-cursor tests: a canvas covered with a pattern in which
// every pixel differs (so a segment's transparent parts and any stray copy show), the picture of a
// wall or door box, the canvas one expects after a copy, and a readable first difference.
#pragma once
#include "MainWindowFixture.h"
#include "platform/PictureButton.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <optional>
#include <string>

namespace canvasdraw {

// Covers the whole canvas with a pattern of distinct pixels and shows it.
inline void paintPattern(bv::PictureBox& canvas, int seed = 0) {
    QImage& img = canvas.hDC().image();
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgb((x * 5 + y * 3 + seed) & 255, (y * 7 + 40) & 255, (x * 11 + seed * 17 + 9) & 255);
    }
    canvas.hDC().markAllDirty();
    canvas.Refresh();
}

// `before` with the w x h top-left part of `source` copied to (x, y), clipped to the canvas;
// with a key colour, the source pixels of that colour leave the canvas alone.
inline QImage withCopy(const QImage& before, const QImage& source, int x, int y, int w, int h,
                       std::optional<QRgb> key = std::nullopt) {
    QImage out = before.copy();
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const QRgb p = source.pixel(i, j) & 0xFFFFFF;
            if (key && p == (*key & 0xFFFFFF)) continue;
            if (out.rect().contains(x + i, y + j)) out.setPixel(x + i, y + j, 0xFF000000 | p);
        }
    return out;
}

// "" when the images are equal, else the first pixel that differs.
inline std::string firstDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return "size differs";
    if (got.format() == want.format() && got == want) return "";
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if ((got.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF))
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): got " +
                       QString::number(got.pixel(x, y) & 0xFFFFFF, 16).toStdString() + ", want " +
                       QString::number(want.pixel(x, y) & 0xFFFFFF, 16).toStdString();
    return "";
}

class CanvasDrawingTest : public bvtest::MainWindowTest {
protected:
    QImage picture(const QString& box) { return w->segmentBoxes.value(box)->hDC().image(); }
    bool undoOn() { return w->toolbarButtons[6]->isEnabled() && w->menuItems.value(QStringLiteral("mnuEditUndo"))->isEnabled(); }
    bool undoOff() { return !w->toolbarButtons[6]->isEnabled() && !w->menuItems.value(QStringLiteral("mnuEditUndo"))->isEnabled(); }
    // Removes the snapshot file, so that a test sees whether the next step writes one.
    void forgetSnapshot() {
        w->snapshot.waitForWrites();
        QFile::remove(w->snapshot.filePath());
    }
    bool snapshotWritten() {
        w->snapshot.waitForWrites();
        return QFile::exists(w->snapshot.filePath());
    }
    // Clicks `mode` times on the mode button: 0 Tile, 1 Wall, 2 Door.
    void enterMode(int mode) {
        for (int i = 0; i < mode; ++i) QTest::mouseClick(w->WallButton, Qt::LeftButton);
    }
};

}  // namespace canvasdraw
