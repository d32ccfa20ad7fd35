// Choosing tiles from the palette pages of "Abandoned Cathedral": every box selects its own
// tile, wherever it is clicked, and a stamp afterwards copies its picture.
#include "MainWindowFixture.h"
#include "platform/PictureButton.h"
#include "platform/TabStrip.h"
#include "tiles/Catalogue.h"
#include "tiles/Palette.h"
#include <QLabel>

using namespace bv;
using bvtest::MainWindowTest;

namespace {

// Drives the tile palette with mouse clicks and compares what the window shows with the catalogue
// rows of tile set 0. Each row gets a parameterised test that shows its page, clicks its box
// inside the picture and then in the margin, and stamps the tile on the canvas. A box and its
// picture share the top-left corner, so a margin lies to the right and below. The later tests
// cover overlapping boxes and what a selection does to sizes, mode and texts.
QRect boxRect(const TileRow& r) { return QRect(r.left, r.top, r.boxW, r.boxH); }
QRect pictureRect(const TileRow& r) { return QRect(r.left, r.top, r.pictureW, r.pictureH); }

// The box that takes a click at a page point: the last one in catalogue order, as it lies above.
const TileRow* boxAt(int page, QPoint p) {
    // There is no early exit: a later match overwrites this, so the last box stays, and null is
    // left where no box covers the point.
    const TileRow* hit = nullptr;
    for (const TileRow& r : tileSetRows(0))
        if (r.page == page && boxRect(r).contains(p)) hit = &r;
    return hit;
}

class CathedralTile : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    // The result refers into the catalogue, and the test compares rows by address, so tileSetRows
    // must hand out the same lasting rows on each call.
    const TileRow& row() { return tileSetRows(0)[GetParam()]; }
    void showPage(int page) {
        w->TabStrip1->setSelectedIndex(page);
        w->TabStrip1_Click();
    }
    void clickPage(int page, QPoint p) {
        QWidget* frame = w->Frame1[page - 1];
        // childAt takes frame coordinates and gives the topmost child there, or null over bare
        // frame. The click needs the child's own coordinates, hence mapFrom below.
        QWidget* target = frame->childAt(p);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(frame, p));
    }
    void expectSelected(const TileRow& r) {
        EXPECT_EQ(w->Label2->text(), QString::fromUtf8(r.name));
        EXPECT_EQ(w->Picture1->Width(), r.stampW);
        EXPECT_EQ(w->Picture1->Height(), r.stampH);
        EXPECT_EQ(w->Shape1->Width(), r.stampW);
        EXPECT_EQ(w->Shape1->Height(), r.stampH);
        EXPECT_EQ(w->statusLabel->text(), QString::fromUtf8(r.name) + QStringLiteral(" tile selected"));
        PictureBox* box = w->findChild<PictureBox*>(QString::fromLatin1(r.control));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(w->Picture1->picture().sameObject(box->picture()));
    }
};

}  // namespace

TEST_P(CathedralTile, ClickInsideAndInTheMarginSelectsAndStamps) {
    const TileRow& r = row();
    showPage(r.page);
    // Inside the picture.
    clickPage(r.page, QPoint(r.left + 2, r.top + 2));
    expectSelected(r);

    // In the margin, at a point no later box covers.
    bool clicked = false;
    // The scan starts at the bottom-right corner, the likeliest place for margin: with a 20 by 20
    // picture in a 24 by 24 box, offset (23, 23) is tried first.
    for (int dy = r.boxH - 1; dy >= 0 && !clicked; --dy)
        for (int dx = r.boxW - 1; dx >= 0 && !clicked; --dx) {
            const QPoint p(r.left + dx, r.top + dy);
            if (pictureRect(r).contains(p) || boxAt(r.page, p) != &r) continue;
            if (QRect(0, 0, w->Frame1[r.page - 1]->width(), w->Frame1[r.page - 1]->height()).contains(p)) {
                // The first click already put this name in the label, so it is emptied to prove
                // that the second click writes it.
                w->Label2->setText(QString());
                clickPage(r.page, p);
                expectSelected(r);
                clicked = true;
            }
        }
    EXPECT_TRUE(clicked) << "no free margin pixel for " << r.control;

    // The stamp copies the picture pixel for pixel, and the palette picture stays as it was.
    PictureBox* box = w->findChild<PictureBox*>(QString::fromLatin1(r.control));
    const QImage paletteBefore = box->picture().image().copy();
    click(1, 45, 45);
    // A click at 45 falls in the cell from 40 to 59 both ways, so the copy starts at (40, 40).
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 40, 40, box->picture().image(), 0, 0, r.stampW, r.stampH)) << r.control;
    EXPECT_EQ(box->picture().image(), paletteBefore);
    EXPECT_EQ(box->picture().width(), r.pictureW);
    EXPECT_EQ(box->picture().height(), r.pictureH);
}

// The parameter is a catalogue index, from 0 up to but excluding the row count. Control names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllRows, CathedralTile, ::testing::Range(0, int(tileSetRows(0).size())),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(tileSetRows(0)[info.param].control); });

TEST_F(MainWindowTest, WhereAMarginReachesIntoANeighbourThePictureBelowItWins) {
    int shared = 0;
    const auto rows = tileSetRows(0);
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b) {
            if (rows[a].page != rows[b].page) continue;
            const QRect overlap = boxRect(rows[a]).intersected(pictureRect(rows[b]));
            if (overlap.isEmpty()) continue;
            w->TabStrip1->setSelectedIndex(rows[a].page);
            w->TabStrip1_Click();
            for (QPoint p : {overlap.topLeft(), overlap.bottomRight()}) {
                QWidget* frame = w->Frame1[rows[a].page - 1];
                QWidget* target = frame->childAt(p);
                ASSERT_NE(target, nullptr);
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(frame, p));
                EXPECT_EQ(w->Label2->text(), QString::fromUtf8(rows[b].name)) << rows[a].control << " over " << rows[b].control;
                ++shared;
            }
        }
    // Each overlapping pair adds 2, so six pairs are the least that pass; without this, a
    // catalogue with no overlaps would click nothing and succeed.
    EXPECT_GT(shared, 10);
}

TEST_F(MainWindowTest, AltarMeetsSkeletonOnThreeRows) {
    const TileRow* altar = nullptr;
    const TileRow* skeleton = nullptr;
    for (const TileRow& r : tileSetRows(0)) {
        if (QLatin1String(r.control) == QLatin1String("pbaltar")) altar = &r;
        if (QLatin1String(r.control) == QLatin1String("pbskeleton")) skeleton = &r;
    }
    ASSERT_TRUE(altar && skeleton);
    EXPECT_EQ(boxRect(*altar).intersected(pictureRect(*skeleton)).height(), 3);
}

// The window starts with Floor selected, so Big Floor must come first for the click on pbfloor to
// show a change from 40 back to 20.
TEST_F(MainWindowTest, BigFloorAfterFloorGrowsTheSelectedTileAndTheCursor) {
    clickPalette(QStringLiteral("pb4040"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Big Floor"));
    EXPECT_EQ(w->Picture1->size(), QSize(40, 40));
    EXPECT_EQ(w->Shape1->Width(), 40);
    EXPECT_EQ(w->Shape1->Height(), 40);
    clickPalette(QStringLiteral("pbfloor"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Floor"));
    EXPECT_EQ(w->Picture1->size(), QSize(20, 20));
}

TEST_F(MainWindowTest, SelectingInWallOrDoorModeReturnsToTileWithoutShowingTheCursor) {
    // The first round ends in tile mode, so the second also counts its two clicks from there.
    for (int clicks : {1, 2}) {
        for (int i = 0; i < clicks; ++i) w->WallButton_Click();
        ASSERT_FALSE(w->mode.isTile());
        clickPalette(QStringLiteral("pbpillar"));
        EXPECT_TRUE(w->mode.isTile());
        EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
        EXPECT_TRUE(w->WallButton->picture().sameObject(w->pbTilemode->picture()));
        EXPECT_TRUE(w->Shape1->isHidden());
        EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Pillar tile selected"));
        EXPECT_EQ(w->focusWidget(), w->Canvas);
    }
}

TEST_F(MainWindowTest, SelectingEmptiesTheCustomSizeText) {
    w->Label5->setText(QStringLiteral("100 x 70"));
    clickPalette(QStringLiteral("pbchest"), QPoint(1, 1));
    EXPECT_EQ(w->Label5->text(), QString());
}

TEST_F(MainWindowTest, PaletteBoxesCarryTheTileNameAsTooltip) {
    for (const TileRow& r : tileSetRows(0)) {
        PictureBox* box = w->findChild<PictureBox*>(QString::fromLatin1(r.control));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(r.name));
        // The tests above compute their click points from boxRect, which holds only while the real
        // widgets sit at the catalogue's places.
        EXPECT_EQ(box->geometry(), boxRect(r));
    }
}
