// The undo snapshot kept in memory and written by the worker thread: the file and the copy in
// memory hold the map as it was before each drawing operation, Undo comes from memory whatever
// became of the file, two editors sharing a folder keep to their own snapshots, and after Undo
// or Open the next stamp repaints only its own rectangle.
#include "documents_fixture.h"
#include "platform/PictureButton.h"
#include "text/TextStamp.h"
#include "text/frmText.h"
#include <QPaintEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <random>

using namespace bv;

namespace {

// A tile with a distinct colour in every pixel; `seed` tells two of them apart.
Picture tile(int seed, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 9 + seed * 40) & 255, (y * 11 + seed * 3) & 255, (x * y + seed) & 255));
    return Picture(img);
}

QImage rgb(const Picture& p) { return p.image().convertToFormat(QImage::Format_RGB32).copy(); }

// Adds up the rectangles of every paint event a widget gets.
class PaintLog : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

void answerClose(bvtest::ScriptedDialogs& d, int answer) {
    d.expectMessage(QStringLiteral("Do you want to save your map?"), vbYesNoCancelQuestion, answer, QStringLiteral("Save?"));
}

}  // namespace

class SnapshotInMemory : public docs::Documents {
protected:
    // The map as Save would write it, a copy of its own.
    QImage map() { return rgb(w->Canvas->image()); }
    QImage memoryCopy() { return rgb(w->snapshot.read()); }
    QImage fileCopy() {
        w->snapshot.waitForWrites();
        return docs::mapFile(w->snapshot.filePath());
    }
    void stamp(int seed, int x, int y) {
        w->Picture1->setPicture(tile(seed, 20, 20));
        click(1, x, y);
    }
};

TEST_F(SnapshotInMemory, TheFileAndTheMemoryHoldTheMapBeforeEachOperation) {
    docs::drawMarks(surface());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QImage before = map();
        stamp(i, 5 + 20 * i, 5 + 20 * (i % 3));
        EXPECT_EQ(memoryCopy(), before);
        EXPECT_EQ(fileCopy(), before);
    }
    // A drag, then a press: the snapshot is the map with the whole drag.
    press(1, 5, 65);
    for (int x = 25; x < 200; x += 20) move(1, x, 65);
    release(1, 185, 65);
    const QImage dragged = map();
    stamp(9, 5, 105);
    EXPECT_EQ(memoryCopy(), dragged);
    EXPECT_EQ(fileCopy(), dragged);
}

TEST_F(SnapshotInMemory, UndoAfterAFailedWriteComesFromMemory) {
    // A folder in place of the snapshot file makes every write fail.
    w->snapshot.waitForWrites();
    QFile::remove(w->snapshot.filePath());
    QDir().mkdir(w->snapshot.filePath());
    docs::drawMarks(surface());
    stamp(1, 5, 5);
    const QImage before = map();
    stamp(2, 25, 5);
    EXPECT_TRUE(w->snapshot.lastWriteFailed());
    w->mnuEditUndo_Click();
    EXPECT_EQ(map(), before);
    // A failed write leaves nothing of its own behind.
    EXPECT_EQ(docs::entries(QDir::currentPath()), QStringList({QStringLiteral("bvtmp.~mp")}));
}

TEST_F(SnapshotInMemory, UndoIgnoresAFileSomeoneElsePutInItsPlace) {
    docs::drawMarks(surface());
    stamp(1, 5, 5);
    const QImage before = map();
    stamp(2, 5, 5);
    w->snapshot.waitForWrites();
    // Another program replaces the file with a picture of its own.
    QFile::remove(w->snapshot.filePath());
    docs::writeMapFile(w->snapshot.filePath(), RGB(9, 99, 199));
    const QByteArray foreign = docs::readFile(w->snapshot.filePath());
    w->mnuEditUndo_Click();
    EXPECT_EQ(map(), before);
    // Nor is that file deleted at exit: it is not the one this window wrote.
    answerClose(dialogs, vbNo);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(docs::readFile(w->snapshot.filePath()), foreign);
}

TEST_F(SnapshotInMemory, AStampWithNothingChangedSinceKeepsTheFileAsItIs) {
    stamp(1, 5, 5);
    w->mnuEditUndo_Click();  // the canvas is the snapshot again
    const QImage before = map();
    stamp(2, 25, 5);
    EXPECT_EQ(fileCopy(), before);
    EXPECT_EQ(memoryCopy(), before);
    // The file is gone: the next snapshot writes it again.
    w->snapshot.waitForWrites();
    QFile::remove(w->snapshot.filePath());
    const QImage second = map();
    stamp(3, 45, 5);
    EXPECT_EQ(fileCopy(), second);
}

TEST_F(SnapshotInMemory, TwoEditorsInOneFolderEachUndoTheirOwnMap) {
    auto other = std::make_unique<frmMain>(dialogs);
    other->Load();
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
    ASSERT_EQ(other->snapshot.filePath(), w->snapshot.filePath());
    const auto clickOther = [&](int seed, int x, int y) {
        other->Picture1->setPicture(tile(seed, 20, 20));
        const int b = other->Canvas->borderWidth();
        QTest::mouseClick(other->Canvas, Qt::LeftButton, {}, QPoint(x + b, y + b));
    };

    docs::drawMarks(surface());
    stamp(1, 5, 5);
    const QImage ours = map();
    stamp(2, 25, 5);  // our snapshot: `ours`
    w->snapshot.waitForWrites();
    other->snapshot.waitForWrites();
    const QImage othersBefore = rgb(other->Canvas->image());
    clickOther(3, 45, 45);  // the other's snapshot, written after ours
    other->snapshot.waitForWrites();
    ASSERT_EQ(docs::mapFile(w->snapshot.filePath()), othersBefore);

    w->mnuEditUndo_Click();
    EXPECT_EQ(map(), ours);
    other->mnuEditUndo_Click();
    EXPECT_EQ(rgb(other->Canvas->image()), othersBefore);

    // We write last; the other window closes and leaves our file alone.
    other->snapshot.waitForWrites();
    stamp(4, 65, 5);
    w->snapshot.waitForWrites();
    const QByteArray ourFile = docs::readFile(w->snapshot.filePath());
    // (Closing a window closes the program's other windows: ours stays out of sight meanwhile,
    // as another program's would be.)
    w->hide();
    answerClose(dialogs, vbNo);
    other->close();
    ASSERT_FALSE(other->isVisible());
    w->show();
    EXPECT_EQ(docs::readFile(w->snapshot.filePath()), ourFile);
    // Closing ours, which wrote it, deletes it.
    answerClose(dialogs, vbNo);
    w->close();
    EXPECT_FALSE(QFile::exists(w->snapshot.filePath()));
}

TEST_F(SnapshotInMemory, AfterUndoOrOpenTheNextStampRepaintsOnlyItsCell) {
    PaintLog log;
    w->Canvas->installEventFilter(&log);
    const QString path = docs::here(QStringLiteral("other.bmp"));
    docs::writeMapFile(path, RGB(0, 128, 255));
    const int b = w->Canvas->borderWidth();
    for (const char* step : {"undo", "open"}) {
        SCOPED_TRACE(step);
        stamp(1, 5, 5);
        if (std::string(step) == "undo") w->mnuEditUndo_Click();
        else openMap(path);
        QApplication::processEvents();
        log.painted = QRegion();
        stamp(2, 45, 65);
        QApplication::processEvents();
        EXPECT_EQ(log.painted, QRegion(40 + b, 60 + b, 20, 20));
    }
}

// The copy in memory against a full copy taken before every drawing operation, over a random
// series of stamps of every size, erases, drags, walls, doors, text, Undo, Open, New and a
// growing window.
TEST_F(SnapshotInMemory, MatchesAFullCopyOverARandomSeriesOfEdits) {
    docs::writeSettings("[Map]\r\nGrid=1\r\n[Color]\r\nCanvas=15790320\r\nGrid=8421504\r\n");
    const QString big = docs::here(QStringLiteral("big.bmp")), small = docs::here(QStringLiteral("small.bmp"));
    {
        QImage img = rgb(tile(7, 900, 700));
        ASSERT_EQ(SavePicture(Picture(img), big), QString());
        docs::writeMapFile(small, RGB(200, 10, 10));
    }
    // Every Insert Text dialog is answered from inside its own loop, as a user would.
    textDialogShow() = [](frmText& d) {
        QTimer::singleShot(0, &d, [&d] {
            QTest::keyClicks(d.RichTextBox1, QStringLiteral("Crypt"));
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        d.exec();
    };
    std::mt19937 random(12);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    QImage expected = memoryCopy();
    for (int step = 0; step < 160; ++step) {
        SCOPED_TRACE(step);
        const QImage before = map();
        const int x = pick(w->Canvas->ScaleWidth()), y = pick(w->Canvas->ScaleHeight());
        switch (pick(12)) {
        case 0: case 1: case 2: {
            const int size = std::array{20, 40, 60}[pick(3)];
            w->Picture1->setPicture(tile(step, size, size));
            w->Picture1->setWidth(size);
            w->Picture1->setHeight(size);
            click(1, x, y);
            break;
        }
        case 3: click(2, x, y); break;
        case 4: {
            // From a cell the press itself stamps, so the press writes the snapshot.
            const int px = 20 * (x / 20) + 5, py = 20 * (y / 20) + 5;
            w->Picture1->setPicture(tile(step, 20, 20));
            w->Picture1->setWidth(20);
            w->Picture1->setHeight(20);
            press(1, px, py);
            for (int i = 1; i < 8; ++i) move(1, px + 17 * i, py + 9 * i);
            release(1, px + 17 * 8, py + 9 * 8);
            break;
        }
        case 5: case 6: {
            // A wall in Wall mode or a door in Door mode, then back to Tile.
            const int modeClicks = 1 + pick(2);
            for (int i = 0; i < modeClicks; ++i) QTest::mouseClick(w->WallButton, Qt::LeftButton);
            click(1 + pick(2), 20 * (x / 20) + 19, y);
            for (int i = modeClicks; i < 3; ++i) QTest::mouseClick(w->WallButton, Qt::LeftButton);
            break;
        }
        case 7:
            w->mnuToolsInsertText_Click();
            click(1, x, y);
            break;
        case 8:
            w->mnuEditUndo_Click();
            // At the snapshot's size, on the background where the canvas has grown since.
            EXPECT_EQ(map().copy(QRect(QPoint(0, 0), expected.size())), expected);
            continue;
        case 9:
            openMap(pick(2) ? big : small);
            continue;
        case 10:
            dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
            w->mnuFileNew_Click();
            continue;
        case 11:
            w->resize(w->width() + pick(60), w->height() + pick(40));
            QApplication::processEvents();
            continue;
        }
        // Whatever drew wrote the snapshot first; what drew nothing may have written it too
        // (an erase of a blank cell) or not (a click beside every cell).
        const QImage now = memoryCopy();
        if (map() != before) ASSERT_EQ(now, before);
        else ASSERT_TRUE(now == before || now == expected);
        expected = now;
    }
    EXPECT_EQ(fileCopy(), expected);
}
