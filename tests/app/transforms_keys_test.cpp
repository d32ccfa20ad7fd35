// Flips and quarter turns of the selected tile, and the keys of the canvas.
#include "MainWindowFixture.h"
#include "platform/PictureButton.h"
#include <QLabel>
#include <QComboBox>

using namespace bv;
using bvtest::MainWindowTest;

namespace {

// The worked example: a tile 3 wide and 2 tall whose rows are a b c and d e f.
QImage abcdef() {
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb c[6] = {qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(30, 0, 0), qRgb(40, 0, 0), qRgb(50, 0, 0), qRgb(60, 0, 0)};
    for (int i = 0; i < 6; ++i) img.setPixel(i % 3, i / 3, c[i]);
    return img;
}

// The tile's stamp area as letters a to f, row by row.
QString letters(const PictureBox& box) {
    QString out;
    for (int y = 0; y < box.Height(); ++y) {
        if (y) out += ',';
        for (int x = 0; x < box.Width(); ++x) out += QChar('a' + qRed(box.hDC().image().pixel(x, y)) / 10 - 1);
    }
    return out;
}

}  // namespace

class TransformExample : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<int, const char*, int, int>> {};

TEST_P(TransformExample, GivesTheRowsOfTheWorkedExample) {
    const auto [which, rows, w, h] = GetParam();
    this->w->Picture1->setPicture(Picture(abcdef()));
    this->w->Picture1->setWidth(3);
    this->w->Picture1->setHeight(2);
    void (frmMain::*handlers[4])() = {&frmMain::FlipHorizontal_Click, &frmMain::FlipVertical_Click, &frmMain::Rotate_Click,
                                      &frmMain::RotateLeft_Click};
    (this->w.get()->*handlers[which])();
    EXPECT_EQ(letters(*this->w->Picture1), QString::fromLatin1(rows));
    EXPECT_EQ(this->w->Shape1->Width(), w);
    EXPECT_EQ(this->w->Shape1->Height(), h);
    // The stamp shows the same rows.
    click(1, 5, 5);
    const QImage img = canvasImage();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(img.pixel(x, y), this->w->Picture1->hDC().image().pixel(x, y));
}

INSTANTIATE_TEST_SUITE_P(Worked, TransformExample,
                         ::testing::Values(std::make_tuple(0, "cba,fed", 3, 2), std::make_tuple(1, "def,abc", 3, 2),
                                           std::make_tuple(2, "da,eb,fc", 2, 3), std::make_tuple(3, "cf,be,ad", 2, 3)));

TEST_F(MainWindowTest, TransformsLeaveThePalettePictureAndReturnToTile) {
    clickPalette(QStringLiteral("pbbassin"));  // 40 x 20
    PictureBox* palette = w->findChild<PictureBox*>(QStringLiteral("pbbassin"));
    const QImage original = palette->picture().image().copy();
    w->WallButton_Click();
    QTest::mouseClick(w->Rotate, Qt::LeftButton);
    EXPECT_EQ(w->Picture1->size(), QSize(20, 40));
    EXPECT_EQ(w->Shape1->Width(), 20);
    EXPECT_EQ(w->Shape1->Height(), 40);
    EXPECT_TRUE(w->mode.isTile());
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Bassin tile rotated"));
    EXPECT_EQ(palette->picture().image(), original);
    QTest::mouseClick(w->FlipVertical, Qt::LeftButton);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Bassin tile flipped"));
    clickPalette(QStringLiteral("pbbassin"));
    EXPECT_EQ(w->Picture1->size(), QSize(40, 20));
    EXPECT_TRUE(w->Picture1->picture().sameObject(palette->picture()));
}

TEST_F(MainWindowTest, FourTurnsAndTwoFlipsGiveTheTileBack) {
    clickPalette(QStringLiteral("pbstairsdown"));
    const QImage start = w->Picture1->hDC().image().copy(0, 0, 40, 40);
    for (int i = 0; i < 4; ++i) w->Rotate_Click();
    EXPECT_EQ(w->Picture1->hDC().image().copy(0, 0, 40, 40), start);
    for (int i = 0; i < 4; ++i) w->RotateLeft_Click();
    EXPECT_EQ(w->Picture1->hDC().image().copy(0, 0, 40, 40), start);
    w->FlipHorizontal_Click();
    w->FlipHorizontal_Click();
    EXPECT_EQ(w->Picture1->hDC().image().copy(0, 0, 40, 40), start);
    w->FlipHorizontal_Click();
    w->FlipVertical_Click();
    const QImage bothFlips = w->Picture1->hDC().image().copy(0, 0, 40, 40);
    w->FlipVertical_Click();
    w->FlipHorizontal_Click();
    w->Rotate_Click();
    w->Rotate_Click();
    EXPECT_EQ(w->Picture1->hDC().image().copy(0, 0, 40, 40), bothFlips);
}

TEST_F(MainWindowTest, CustomTileTurnsAtFullSize) {
    QImage big(100, 50, QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) big.setPixel(x, y, qRgb(x * 2, y * 5, 7));
    w->setTileSetIndex(4);
    w->Custom->setPicture(Picture(big));
    w->Rotate_Click();
    EXPECT_EQ(w->Custom->ScaleWidth(), 50);
    EXPECT_EQ(w->Custom->ScaleHeight(), 100);
    EXPECT_EQ(w->Custom->picture().width(), 50);
    EXPECT_EQ(w->Custom->picture().height(), 100);
    EXPECT_EQ(w->Shape1->Width(), 50);
    EXPECT_EQ(w->Shape1->Height(), 100);
    // A quarter turn clockwise: the top row becomes the right-hand column.
    EXPECT_EQ(w->Custom->hDC().image().pixel(49, 0), big.pixel(0, 0));
    EXPECT_EQ(w->Custom->hDC().image().pixel(49, 99), big.pixel(99, 0));
    click(1, 5, 5);
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 0, 0, w->Custom->picture().image(), 0, 0, 50, 100));
}

TEST_F(MainWindowTest, TransformsLeaveMapAndUndoAlone) {
    const QImage map = canvasImage();
    const bool undo = w->toolbarButtons[6]->isEnabled();
    w->Rotate_Click();
    w->FlipHorizontal_Click();
    EXPECT_EQ(canvasImage(), map);
    EXPECT_EQ(w->toolbarButtons[6]->isEnabled(), undo);
}

// ---------------------------------------------------------------- keys of the canvas

TEST_F(MainWindowTest, CtrlMCyclesTheModeMAloneDoesNothing) {
    QTest::keyClick(w->Canvas, Qt::Key_M);
    EXPECT_TRUE(w->mode.isTile());
    QTest::keyClick(w->Canvas, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(w->mode.WallMode);
    QTest::keyClick(w->Canvas, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w->mode.DoorMode);
    QTest::keyClick(w->Canvas, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w->mode.isTile());
}

TEST_F(MainWindowTest, ArrowsTransformEvenWithShiftAndInWallMode) {
    clickPalette(QStringLiteral("pbbassin"));
    w->WallButton_Click();
    QTest::keyClick(w->Canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w->Picture1->size(), QSize(20, 40));
    EXPECT_TRUE(w->mode.isTile());
    QTest::keyClick(w->Canvas, Qt::Key_Left);
    EXPECT_EQ(w->Picture1->size(), QSize(40, 20));
    QTest::keyClick(w->Canvas, Qt::Key_Down);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Bassin tile flipped"));
}

TEST_F(MainWindowTest, EscDisarmsTheTextToolAndF11Opens) {
    w->mnuToolsInsertText_Click();
    EXPECT_EQ(w->Canvas->MousePointer(), PointerIBeam);
    QTest::keyClick(w->Canvas, Qt::Key_Escape);
    EXPECT_EQ(w->Canvas->MousePointer(), PointerCrosshair);
    dialogs.expectOpenCancel();
    QTest::keyClick(w->Canvas, Qt::Key_F11);
    ASSERT_FALSE(dialogs.seen().empty());
    EXPECT_EQ(dialogs.seen().back().title, QStringLiteral("Open"));
}

TEST_F(MainWindowTest, CanvasKeysDoNothingWhileAnotherControlHasTheFocus) {
    w->TileSetSelector->setFocus();
    QTest::keyClick(w->TileSetSelector, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(w->mode.isTile());
}
