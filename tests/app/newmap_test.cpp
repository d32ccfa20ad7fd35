// File > New: background colour and grid lines from the settings file.
#include "MainWindowFixture.h"
#include <QDir>
#include <QFile>
#include "platform/PictureFiles.h"

using namespace bv;
using bvtest::MainWindowTest;

namespace {
// The name is relative, so the file lands in the process's current directory. It replaces what was
// there, and the text reaches the disk when f closes at the end of the helper, before New reads
// it. A failed open ends only this helper, not the calling test.
void writeSettings(const QByteArray& text) {
    QFile f(QStringLiteral("Brimvlt.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}
}  // namespace

TEST_F(MainWindowTest, NewWithoutSettingsIsBlackWithoutGrid) {
    // The answer is queued before the click, because New asks its question while mnuFileNew_Click
    // is still running.
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    const QImage img = canvasImage();
    EXPECT_TRUE(bvtest::allPixels(img, img.rect(), kBlack));
    EXPECT_TRUE(bvtest::allPixels(w->pbclear->hDC().image(), QRect(0, 0, 100, 100), kBlack));
    EXPECT_FALSE(w->HasGrid);
}

TEST_F(MainWindowTest, NewWithGridDrawsLinesOnTheLastPixelOfEveryCell) {
    // 16777215 is 0xFFFFFF, white, and 12632256 is 0xC0C0C0, silver. The key Grid occurs twice:
    // under [Map] it is the flag, under [Color] the line colour.
    writeSettings("[Map]\r\nGrid=1\r\n[Color]\r\nCanvas=16777215\r\nGrid=12632256\r\n");
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    EXPECT_TRUE(w->HasGrid);
    const QImage img = canvasImage();
    const Color silver = 0xC0C0C0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Cells are 20 pixels wide and high, so lines fall on 19, 39, 59 and so on. On a
            // canvas 619 pixels wide the last vertical line is at 599, and the 19 columns after it
            // have none.
            const bool line = x % 20 == 19 || y % 20 == 19;
            ASSERT_EQ(fromQRgb(img.pixel(x, y)), line ? silver : kWhite) << x << "," << y;
        }
    // The canvas keeps its size; erasing a cell brings back a white cell with its grid lines.
    EXPECT_EQ(canvas().size(), QSize(619, 487));
    // The red box covers the whole cell from 40 to 59, its lines at 59 included, so the comparison
    // after the erase also proves that the lines were redrawn.
    FillBox(surface(), 40, 40, 59, 59, RGB(255, 0, 0));
    click(2, 45, 45);
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 40, 40, img, 40, 40, 20, 20));
    // Lines were drawn past the canvas too, and show when the window grows.
    w->resize(w->width() + 200, w->height() + 100);
    // Lets the resize take effect before the canvas is read again.
    QApplication::processEvents();
    const QImage grown = canvasImage();
    // 699 is 34 * 20 + 19 and 539 is 26 * 20 + 19. Both points lie beyond the old 619 by 487
    // canvas, and each is on one line only: the first on a vertical one, the second on a
    // horizontal one.
    EXPECT_EQ(fromQRgb(grown.pixel(699, 10)), silver);
    EXPECT_EQ(fromQRgb(grown.pixel(650, 539)), silver);
}

TEST_F(MainWindowTest, NewAnsweredNoChangesNothing) {
    click(1, 5, 5);
    // Title and flag get values that a New would reset, so an unwanted reset shows.
    w->setWindowTitle(QStringLiteral("Brimvault - x.bmp"));
    w->HasFileName = true;
    const QImage before = canvasImage();
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbNo, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    EXPECT_EQ(canvasImage(), before);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - x.bmp"));
    EXPECT_TRUE(w->HasFileName);
}

TEST_F(MainWindowTest, NewForgetsTheFileButKeepsItsNameForSaveAs) {
    w->MapFileName = QDir::current().filePath(QStringLiteral("old.bmp"));
    w->HasFileName = true;
    w->setWindowTitle(QStringLiteral("Brimvault - old.bmp"));
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault"));
    EXPECT_FALSE(w->HasFileName);
    // With HasFileName cleared, Save has to ask for a name. The last dialog seen is therefore the
    // save dialog, which must propose the kept MapFileName.
    dialogs.expectSaveCancel();
    w->mnuFileSave_Click();
    EXPECT_EQ(dialogs.seen().back().state.FileName, w->MapFileName);
}

TEST_F(MainWindowTest, NewWritesNoSnapshotAndLeavesUndo) {
    click(1, 5, 5);
    // Taken after the click, so it holds the state that undo would bring back; a snapshot written
    // by New would replace it.
    const QImage snap = snapshotImage();
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    EXPECT_EQ(snapshotImage(), snap);
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
}

TEST_F(MainWindowTest, AGridFlagOfOneHalfCountsAsSet) {
    // A reader that cuts 0.5 to a whole number would get 0 and draw no grid. Canvas=255 is pure
    // red, as red is the lowest byte, and the 0 under [Color] means black lines, not a missing
    // grid.
    writeSettings("[Map]\nGrid=0.5\n[Color]\nCanvas=255\nGrid=0\n");
    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    EXPECT_TRUE(w->HasGrid);
    EXPECT_EQ(fromQRgb(canvasImage().pixel(19, 5)), kBlack);
    EXPECT_EQ(fromQRgb(canvasImage().pixel(5, 5)), RGB(255, 0, 0));
}

TEST_F(MainWindowTest, BlankMapNarrowerThanACellGetsNoVerticalLine) {
    writeSettings("[Map]\nGrid=1\n[Color]\nCanvas=16777215\nGrid=0\n");
    // A width of 19 ends at x = 18, just short of the first line at 19. A width of 39 ends at 38,
    // so it holds the line at 19 but not the one at 39.
    for (auto [width, lines] : {std::pair{19, 0}, std::pair{39, 1}}) {
        w->pbclear->setWidth(width);
        w->pbclear->Cls();
        dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
        w->mnuFileNew_Click();
        int found = 0;
        // Row 5 lies above the first horizontal line at 19, so a black pixel here can only belong
        // to a vertical line.
        for (int x = 0; x < width; ++x) found += fromQRgb(w->pbclear->hDC().image().pixel(x, 5)) == kBlack;
        EXPECT_EQ(found, lines) << width;
    }
}

// Opening a picture larger than the canvas, then New: the map Save writes holds nothing of the
// picture, every pixel is the background or a grid line, and growing the window shows none of
// it either.
TEST_F(MainWindowTest, NewAfterOpeningALargerPictureKeepsNothingOfIt) {
    writeSettings("[Map]\r\nGrid=1\r\n[Color]\r\nCanvas=16777215\r\nGrid=12632256\r\n");
    const QString opened = QDir::current().absoluteFilePath(QStringLiteral("large.bmp"));
    // Larger than the canvas both ways, and in a colour that is neither white nor silver, so a
    // single leftover pixel fails the check.
    QImage old(1000, 800, QImage::Format_RGB32);
    old.fill(qRgb(10, 200, 30));
    ASSERT_EQ(SavePicture(Picture(old), opened), QString());
    dialogs.expectOpen(opened);
    w->mnuFileOpen_Click();
    // The rest proves something only if the opened picture really was held at its full size.
    ASSERT_EQ(w->Canvas->imageSize(), QSize(1000, 800));

    dialogs.expectMessage(QStringLiteral("Are you sure?"), vbYesNoQuestion, vbYes, QStringLiteral("New map"));
    w->mnuFileNew_Click();
    const QString saved = QDir::current().absoluteFilePath(QStringLiteral("new.bmp"));
    dialogs.expectSave(saved);
    w->mnuFileSaveAs_Click();
    ASSERT_FALSE(dialogs.pending());

    const Color silver = 0xC0C0C0;
    // Stops at the first wrong pixel and reports its place, rather than giving a failure for up to
    // 800,000 pixels.
    const auto onlyTheNewMap = [&](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool line = x % 20 == 19 || y % 20 == 19;
                if (fromQRgb(img.pixel(x, y)) != (line ? silver : kWhite)) return testing::AssertionFailure() << x << "," << y;
            }
        return testing::AssertionSuccess();
    };
    const PictureResult file = LoadPicture(saved);
    ASSERT_TRUE(file.ok());
    EXPECT_TRUE(onlyTheNewMap(file.picture.image().convertToFormat(QImage::Format_RGB32)));

    w->resize(w->width() + 500, w->height() + 400);
    QApplication::processEvents();
    // The window must have grown at least as wide as the old picture, or its right-hand part would
    // go unchecked.
    ASSERT_GE(w->Canvas->ScaleWidth(), 1000);
    const QImage grown = w->Canvas->image().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(onlyTheNewMap(grown.copy(0, 0, 1000, 800)));
}
