// Undo through the main window: one level, the Undo pair switched off, the pointers kept, and the
// copy in memory when the snapshot file is gone or damaged.
#include "documents_fixture.h"
#include <QAction>
#include <QLabel>

using namespace bv;
using docs::DocState;
using docs::Documents;
using docs::here;

namespace {

// A picture with a distinct colour in every pixel; `seed` tells two of them apart.
Picture pattern(int seed) {
    QImage img(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) img.setPixel(x, y, qRgb((x * 9 + seed) & 255, (y * 11 + seed * 3) & 255, (x * y + seed) & 255));
    return Picture(img);
}

}  // namespace

class UndoTest : public Documents {
protected:
    void undo() { run(docs::kUndo, docs::Route::MenuItem); }
    bool undoButton() { return w->toolbarButtons[6]->isEnabled(); }
    bool undoItem() { return w->menuItems.value(QStringLiteral("mnuEditUndo"))->isEnabled(); }
    // Stamps a picture of its own at a cell.
    void stamp(int seed, int x, int y) {
        w->Picture1->setPicture(pattern(seed));
        click(1, x, y);
    }
};

class UndoRoutes : public UndoTest, public ::testing::WithParamInterface<docs::Route> {};

TEST_P(UndoRoutes, TakesBackOnlyTheLastStampAndSwitchesThePairOff) {
    docs::drawMarks(surface());
    stamp(1, 5, 5);
    stamp(2, 25, 5);
    const QImage beforeThird = canvasImage();
    stamp(3, 5, 5);  // over the first
    const QByteArray snapshotBefore = snapshotBytes();
    const DocState before = state();
    const Picture selected = w->Picture1->picture();
    const QImage blank = w->pbclear->hDC().image().copy();
    ASSERT_TRUE(undoButton());
    ASSERT_TRUE(undoItem());

    run(docs::kUndo, GetParam());

    EXPECT_EQ(canvasImage(), beforeThird);
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 20, 0, pattern(2).image(), 0, 0, 20, 20));  // the second stays
    EXPECT_FALSE(undoButton());
    EXPECT_FALSE(undoItem());
    // Nothing else moves: file, flag, caption, blank map, selected tile, the snapshot on disk.
    EXPECT_EQ(w->MapFileName, before.MapFileName);
    EXPECT_EQ(w->HasFileName, before.HasFileName);
    EXPECT_EQ(w->windowTitle(), before.caption);
    EXPECT_EQ(w->pbclear->hDC().image(), blank);
    EXPECT_TRUE(w->Picture1->picture().sameObject(selected));
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
    EXPECT_EQ(snapshotBytes(), snapshotBefore);

    // Switched off, neither the menu item nor the button nor Ctrl+Z does anything.
    FillBox(surface(), 300, 300, 339, 339, RGB(1, 2, 3));
    const QImage drawnAfter = canvasImage();
    w->menuItems.value(QStringLiteral("mnuEditUndo"))->trigger();
    w->toolbarButtons[6]->trigger();
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(canvasImage(), drawnAfter);
}

INSTANTIATE_TEST_SUITE_P(Routes, UndoRoutes,
                         ::testing::ValuesIn(docs::kRoutes), [](const auto& info) { return docs::routeName(info.param); });

TEST_F(UndoTest, AfterADragRestoresTheCanvasFromBeforeThePress) {
    docs::drawMarks(surface());
    w->Picture1->setPicture(pattern(4));
    const QImage beforePress = canvasImage();
    press(1, 5, 5);
    for (auto [x, y] : {std::pair{25, 5}, {45, 5}, {45, 25}, {25, 25}, {5, 45}}) move(1, x, y);
    release(1, 5, 45);
    const QImage dragged = canvasImage();
    // The drag stamped every cell it crossed.
    for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {40, 0}, {40, 20}, {20, 20}, {0, 40}})
        EXPECT_TRUE(bvtest::sameRect(dragged, x, y, pattern(4).image(), 0, 0, 20, 20)) << x << "," << y;

    undo();
    EXPECT_EQ(canvasImage(), beforePress);
    EXPECT_FALSE(undoButton());
    EXPECT_FALSE(undoItem());
}

TEST_F(UndoTest, KeepsThePointersSoAnArmedTextToolStaysArmed) {
    // The second round's stamp lands while the tool is still armed: its dialog closes unanswered.
    closeTextDialogsUnanswered();
    stamp(5, 5, 5);
    const Qt::CursorShape formShape = w->cursor().shape();
    for (int pointer : {int(PointerIBeam), int(PointerCrosshair), int(PointerDefault)}) {
        SCOPED_TRACE(pointer);
        stamp(6, 25, 5);  // Undo available again
        w->Canvas->setMousePointer(pointer);
        undo();
        EXPECT_EQ(w->Canvas->MousePointer(), pointer);
        EXPECT_EQ(w->cursor().shape(), formShape);
        EXPECT_FALSE(undoButton());
    }
    // A pointer the window had set on purpose comes back too.
    stamp(7, 45, 5);
    w->setCursor(Qt::PointingHandCursor);
    undo();
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
}

// The snapshot file gone or damaged: the copy in memory brings the canvas back all the same.
struct SnapshotFault {
    const char* name;
    std::function<void(const QString& path)> damage;
};

class UndoWithoutTheFile : public UndoTest, public ::testing::WithParamInterface<SnapshotFault> {};

TEST_P(UndoWithoutTheFile, UsesTheCopyInMemory) {
    docs::drawMarks(surface());
    stamp(8, 5, 5);
    const QImage beforeLast = canvasImage();
    stamp(9, 5, 5);
    w->snapshot.waitForWrites();
    GetParam().damage(w->snapshot.filePath());
    undo();
    EXPECT_EQ(canvasImage(), beforeLast);
    EXPECT_FALSE(undoButton());
    EXPECT_FALSE(undoItem());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UndoWithoutTheFile,
    ::testing::Values(SnapshotFault{"deleted", [](const QString& p) { QFile::remove(p); }},
                      SnapshotFault{"garbage", [](const QString& p) { docs::writeFile(p, QByteArray(5000, 'x')); }},
                      SnapshotFault{"empty", [](const QString& p) { docs::writeFile(p, QByteArray()); }},
                      SnapshotFault{"truncated",
                                    [](const QString& p) {
                                        const QByteArray b = docs::readFile(p);
                                        docs::writeFile(p, b.left(b.size() / 3));
                                    }},
                      SnapshotFault{"folder_in_its_place",
                                    [](const QString& p) {
                                        QFile::remove(p);
                                        QDir().mkdir(p);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, WithNeitherFileNorMemoryChangesNothing) {
    // A snapshot that never wrote anything, in a folder without a snapshot file.
    QDir().mkdir(QStringLiteral("empty"));
    UndoSnapshot none(here(QStringLiteral("empty")));
    DocumentContext ctx{*w, *w->Canvas, w->dialogs(), *w->dlgCommonDialog, w->MapFileName, w->HasFileName, none, w->undo};
    docs::drawMarks(surface());
    const DocState before = state();
    const Picture picture = w->Canvas->picture();
    w->Canvas->setMousePointer(PointerIBeam);
    mnuEditUndo_Click(ctx);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(w->Canvas->picture().sameObject(picture));
    EXPECT_EQ(w->Canvas->MousePointer(), PointerIBeam);
    EXPECT_FALSE(QFile::exists(none.filePath()));
}

TEST_F(UndoTest, AfterOpenBringsBackThePreviousMapButKeepsTheOpenedFile) {
    docs::drawMarks(surface());
    const QImage beforeStamp = canvasImage();
    stamp(10, 5, 5);
    const QString opened = here(QStringLiteral("maps/other.bmp"));
    docs::writeMapFile(opened, RGB(0, 128, 255));
    openMap(opened);
    ASSERT_EQ(w->windowTitle(), QStringLiteral("Brimvault - other.bmp"));
    EXPECT_TRUE(undoButton());  // Open leaves the availability alone

    undo();
    EXPECT_EQ(canvasImage(), beforeStamp);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - other.bmp"));
    EXPECT_EQ(w->MapFileName, opened);
    EXPECT_TRUE(w->HasFileName);
}

TEST_F(UndoTest, ReadsTheSnapshotOfTheStartUpFolderWhereverTheCurrentDirectoryWent) {
    docs::drawMarks(surface());
    const QImage beforeStamp = canvasImage();
    stamp(11, 5, 5);
    // Another folder with a snapshot file of its own: it must not be taken for ours.
    QDir().mkdir(QStringLiteral("moved"));
    docs::writeMapFile(here(QStringLiteral("moved/bvtmp.~mp")), RGB(250, 0, 250));
    const QString start = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("moved"));
    undo();
    QDir::setCurrent(start);
    EXPECT_EQ(canvasImage(), beforeStamp);
}
