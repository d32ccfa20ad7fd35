// Start-up: the splash window's sizing, the main window's state after loading, and the layout
// rule when the window is resized.
#include "MainWindowFixture.h"
#include "app/Main.h"
#include "app/frmSplash.h"
#include "platform/PictureButton.h"
#include "platform/TabStrip.h"
#include "tiles/Palette.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QGroupBox>
#include <QToolBar>

using namespace bv;
using bvtest::MainWindowTest;

// Pins down start-up in exact numbers. The splash tests need no main window: they pass the screen
// resolution in and check first the sizing arithmetic, then the window built on it. The others
// take the fixture's main window and check its state, its layout and its control names and places.
// After a resize they run processEvents before reading any size, because the layout is checked
// only once pending events have been handled.
TEST(Splash, TwipsRuleAtNinetySixAndOneHundredTwentyDotsPerInch) {
    const SplashSizing at96 = splashFormLoad(96);
    // An inch has 1440 twips, so 96 dots per inch give 1440 / 96 = 15 twips a pixel, and 6825
    // twips are 455 pixels.
    EXPECT_EQ(at96.twipsPerPixel, 15);
    EXPECT_EQ(at96.innerWidthTwips, 6825);
    EXPECT_TRUE(at96.newOuterTwips.isEmpty());

    const SplashSizing at120 = splashFormLoad(120);
    EXPECT_EQ(at120.twipsPerPixel, 12);
    // At 1440 / 120 = 12 twips a pixel, 6825 would be 568.75 pixels; 6828 is exactly 569.
    EXPECT_EQ(at120.innerWidthTwips, 6828);
    EXPECT_EQ(at120.newOuterTwips, QSize(5462, 2342));
}

TEST(Splash, WindowShowsItsPictureInsideAOnePixelBorder) {
    frmSplash s96(96);
    s96.Form_Load();
    // The border adds one pixel on each side: 455 + 2 = 457 and 195 + 2 = 197.
    EXPECT_EQ(s96.size(), QSize(457, 197));
    EXPECT_EQ(s96.picture().width(), 455);
    EXPECT_EQ(s96.picture().height(), 195);
    EXPECT_TRUE(s96.windowFlags() & Qt::FramelessWindowHint);

    frmSplash s120(120);
    s120.Form_Load();
    EXPECT_EQ(s120.size(), QSize(455, 195));  // 5462 x 2342 twips at 12 twips a pixel
}

TEST(Splash, BusyDelayRunsItsSteps) {
    // The loop has no result to look at; this only checks that it ends.
    busyDelay(3000000);
    SUCCEED();
}

TEST_F(MainWindowTest, StateAfterStartUp) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault"));
    EXPECT_EQ(w->TileSetSelector->currentIndex(), 0);
    EXPECT_EQ(w->TileSetSelector->currentText(), QStringLiteral("Abandoned Cathedral"));
    EXPECT_EQ(w->TileSetSelector->count(), 5);

    // Of the sixteen controls the tile-set list governs, only the first strip and page show.
    const std::vector<std::pair<QWidget*, bool>> shown = {
        {w->TabStrip1, true},   {w->Frame1[0], true},   {w->Frame1[1], false}, {w->Frame1[2], false},
        {w->TabStrip2, false},  {w->Frame2, false},     {w->TabStrip3, false}, {w->Frame3[0], false},
        {w->Frame3[1], false},  {w->Frame3[2], false},  {w->TabStrip4, false}, {w->Frame4[0], false},
        {w->Frame4[1], false},  {w->Frame4[2], false},  {w->Frame5, false}};
    // isHidden tells whether the widget itself is hidden, whereas isVisible would also be false
    // whenever a parent is not on screen.
    for (auto [widget, visible] : shown) EXPECT_EQ(!widget->isHidden(), visible) << widget->objectName().toStdString();
    EXPECT_EQ(w->TabStrip1->SelectedIndex(), 1);

    EXPECT_EQ(w->Label2->text(), QStringLiteral("Floor"));
    EXPECT_EQ(w->Picture1->Width(), 20);
    EXPECT_EQ(w->Picture1->Height(), 20);
    PictureBox* floor = w->findChild<PictureBox*>(QStringLiteral("pbfloor"));
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(w->Picture1->picture().sameObject(floor->picture()));
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
    EXPECT_TRUE(w->WallButton->picture().sameObject(w->pbTilemode->picture()));
    EXPECT_FALSE(w->mode.WallMode);
    EXPECT_FALSE(w->mode.DoorMode);
    EXPECT_FALSE(w->HasFileName);
    EXPECT_EQ(w->CurFrame1, 1);
    EXPECT_EQ(w->CurFrame3, 1);
    EXPECT_EQ(w->CurFrame4, 1);

    // Undo starts disabled in both the toolbar and the menu; a click on the canvas is what enables
    // it.
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());
    EXPECT_FALSE(w->menuItems.value("mnuEditUndo")->isEnabled());
    EXPECT_TRUE(w->Shape1->isHidden());
    EXPECT_EQ(w->Shape1->Width(), 20);
    EXPECT_EQ(w->Shape1->Height(), 20);
    EXPECT_EQ(w->Canvas->MousePointer(), PointerCrosshair);

    // The first snapshot: the designed canvas, white, at its drawing-area size.
    ASSERT_TRUE(QFile::exists(QStringLiteral("bvtmp.~mp")));
    const QImage snap = snapshotImage();
    // This is smaller than the laid-out canvas, which measures 619 by 487 outside, so the
    // snapshot's size must not be taken from the resized control.
    EXPECT_EQ(snap.size(), QSize(613, 480));
    EXPECT_TRUE(bvtest::allPixels(snap, snap.rect(), kWhite));
}

TEST_F(MainWindowTest, LayoutFollowsTheWindowSize) {
    // Shown at its design size, the canvas reaches the right edge and the top of the status bar.
    EXPECT_EQ(w->client->size(), QSize(787, 537));
    // The edges meet exactly: 168 + 619 = 787, the client width, and 32 + 487 = 519, where the
    // status bar begins.
    EXPECT_EQ(canvas().geometry(), QRect(168, 32, 619, 487));
    // Erasing copies its pixels from pbclear, so it has to keep pace with the canvas.
    EXPECT_EQ(w->pbclear->size(), canvas().size());

    w->resize(w->width() + 100, w->height() + 50);
    QApplication::processEvents();
    // The canvas takes up the whole change: 619 + 100 = 719 and 487 + 50 = 537, while its corner
    // stays put.
    EXPECT_EQ(canvas().size(), QSize(719, 537));
    EXPECT_EQ(w->pbclear->size(), QSize(719, 537));
    EXPECT_EQ(canvas().pos(), QPoint(168, 32));
}

TEST_F(MainWindowTest, SizesThatComeOutNegativeAreNotApplied) {
    w->resize(787, w->height());
    QApplication::processEvents();
    const QSize before = canvas().size();
    // A client area narrower than the left panel gives a negative canvas width.
    w->setMinimumSize(0, 0);
    // The canvas starts at 168, so a client width of 100 would leave it 100 - 168 = -68; the
    // earlier width has to stay.
    w->client->resize(100, w->client->height());
    QApplication::processEvents();
    EXPECT_EQ(canvas().width(), before.width());
}

TEST_F(MainWindowTest, ResizingDrawsNothingAndKeepsWhatWasDrawn) {
    click(1, 600, 400);
    const QImage before = canvasImage();
    // By the layout rule, a window smaller by 300 and 200 leaves a canvas of 319 by 287, so the
    // tile at (600, 400) falls outside it. Growing back must bring the same pixels into view,
    // which fails if shrinking cuts the image.
    w->resize(w->width() - 300, w->height() - 200);
    QApplication::processEvents();
    w->resize(w->width() + 300, w->height() + 200);
    QApplication::processEvents();
    const QImage after = canvasImage();
    EXPECT_TRUE(bvtest::sameRect(before, 600, 400, after, 600, 400, 20, 20));
}

TEST_F(MainWindowTest, EveryControlCarriesItsName) {
    // Tests find controls with findChild, which searches all descendants by object name and gives
    // null for an unknown one, so these spellings must match exactly.
    for (const char* name : {"tbToolBar", "sbStatusBar", "Line1", "Line6", "WallButton", "Label4", "lbMode", "Label1", "Label2",
                             "FlipVertical", "RotateLeft", "Picture1", "FlipHorizontal", "Rotate", "Label3", "TileSetSelector",
                             "TabStrip1", "TabStrip2", "TabStrip3", "TabStrip4", "Frame1(1)", "Frame1(3)", "Frame2(1)", "Frame3(2)",
                             "Frame4(3)", "Frame5", "Drive1", "Dir1", "File1", "Label5", "Canvas", "Shape1", "pbTempText", "pbclear",
                             "Custom", "Custom2", "Picture2", "RichTextBox1", "pbTilemode", "pbWallmode", "pbDoormode",
                             "pbwallvertical", "pvwallhorizontal", "ptsecrethorizontal"})
        EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(MainWindowTest, DesignPlacesOfTheLeftPanel) {
    const std::vector<std::pair<QWidget*, QRect>> places = {
        {w->WallButton, {8, 42, 28, 27}},     {w->Label4, {42, 40, 41, 17}},  {w->lbMode, {42, 56, 33, 17}},
        {w->Label1, {86, 40, 89, 17}},        {w->Label2, {86, 56, 118, 17}}, {w->FlipVertical, {8, 88, 28, 27}},
        {w->RotateLeft, {8, 120, 28, 27}},    {w->Picture1, {55, 88, 20, 20}}, {w->FlipHorizontal, {128, 88, 28, 27}},
        {w->Rotate, {128, 120, 28, 27}},      {w->Label3, {8, 165, 49, 17}},  {w->TileSetSelector, {50, 163, 110, 22}},
        {w->TabStrip1, {8, 192, 154, 209}},   {w->TabStrip3, {8, 192, 153, 209}}, {w->TabStrip4, {8, 192, 154, 257}},
        {w->Frame1[0], {16, 224, 142, 165}},  {w->Frame1[1], {16, 224, 145, 169}}, {w->Frame2, {16, 224, 142, 161}},
        {w->Frame3[0], {16, 224, 142, 169}},  {w->Frame4[2], {16, 224, 145, 217}}, {w->Frame5, {8, 192, 153, 321}}};
    // Geometry is relative to each widget's parent. Tab strips share the corner (8, 192) and their
    // pages (16, 224), since the selected tile set decides which of them show.
    for (auto [widget, rect] : places) EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
    EXPECT_EQ(w->tbToolBar->geometry(), QRect(0, 0, 787, 28));
    EXPECT_EQ(w->sbStatusBar->geometry(), QRect(0, 519, 787, 18));
    // font() reports the family that was asked for, so this holds even where that font is not
    // installed.
    EXPECT_EQ(w->Label4->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(w->Label4->font().bold());
}
