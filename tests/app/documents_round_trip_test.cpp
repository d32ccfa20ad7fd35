// A map drawn with tiles, saved and opened again, comes back pixel for pixel: in a fresh main
// window, in the same window, and in Qt's own bitmap reader.
#include "documents_fixture.h"
#include <QtEndian>

using namespace bv;
using docs::Documents;
using docs::here;

namespace {

quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

}  // namespace

class RoundTrip : public Documents {
protected:
    // Tiles of the first palette page at several cells, a drag, an erase, and marks that no tile has.
    void drawAMap() {
        docs::drawMarks(surface(), 3);
        int x = 5;
        for (const char* tile : {"pbfloor", "pbaltar", "pbbassin", "pbchest", "pbpillar", "pbstairsdown"}) {
            clickPalette(QString::fromLatin1(tile));
            click(1, x, 5);
            const QImage selected = w->Picture1->hDC().image();
            EXPECT_TRUE(bvtest::sameRect(canvasImage(), x - 5, 0, selected, 0, 0, w->Picture1->Width(), w->Picture1->Height()))
                << tile;
            x += 60;
        }
        clickPalette(QStringLiteral("pbfloor"));
        press(1, 5, 45);
        for (int cx = 25; cx < 400; cx += 20) move(1, cx, 45);
        release(1, 385, 45);
        click(2, 105, 45);
    }
    void expectTwentyFourBitBmp(const QString& path, QSize size) {
        const QByteArray b = docs::readFile(path);
        ASSERT_GE(b.size(), 54);
        EXPECT_TRUE(b.startsWith("BM"));
        EXPECT_EQ(le16(b, 28), 24);
        EXPECT_EQ(int(le32(b, 18)), size.width());
        EXPECT_EQ(int(le32(b, 22)), size.height());  // positive: bottom-up rows
        const int stride = (size.width() * 3 + 3) & ~3;
        EXPECT_EQ(b.size(), 54 + stride * size.height());
        EXPECT_EQ(le32(b, 2), quint32(b.size()));
    }
};

TEST_F(RoundTrip, SavedMapOpensEqualInAFreshWindowAndInQtsReader) {
    drawAMap();
    const QImage drawn = canvasImage();
    const QString path = here(QStringLiteral("maps/crypt.bmp"));
    QDir().mkpath(here(QStringLiteral("maps")));
    saveAs(path);
    expectTwentyFourBitBmp(path, drawn.size());

    // Qt's reader sees the same pixels.
    const QImage byQt = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(byQt.isNull());
    EXPECT_EQ(byQt, drawn);

    // A second main window, built as start-up builds it, opens the file to the same canvas.
    frmMain fresh(dialogs);
    fresh.Load();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    dialogs.expectOpen(path);
    fresh.mnuFileOpen_Click();
    EXPECT_EQ(fresh.Canvas->hDC().image(), drawn);
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Brimvault - crypt.bmp"));
    EXPECT_EQ(fresh.MapFileName, path);
    EXPECT_TRUE(fresh.HasFileName);

    // Saved again from there, the file does not change by a byte.
    const QByteArray first = docs::readFile(path);
    dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    fresh.mnuFileSave_Click();
    EXPECT_EQ(docs::readFile(path), first);
}

TEST_F(RoundTrip, SameWindowAfterANewLikeResetGetsTheMapBack) {
    drawAMap();
    const QImage drawn = canvasImage();
    const QString path = here(QStringLiteral("village"));  // no extension
    saveAs(path);
    // Wipe the canvas and drop the file, as New does.
    FillBox(surface(), 0, 0, 5000, 5000, kBlack);
    asAfterNew();
    openMap(path);
    EXPECT_EQ(canvasImage(), drawn);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - village"));
}

TEST_F(RoundTrip, PictureLargerThanTheCanvasIsKeptWholeOnSave) {
    // An opened picture bigger than the canvas: drawing goes on top, and saving keeps all of it.
    QImage big(900, 700, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    const QString source = here(QStringLiteral("big.bmp"));
    ASSERT_EQ(SavePicture(Picture(big), source), QString());
    openMap(source);
    click(1, 5, 5);
    const QImage drawn = canvasImage();
    EXPECT_EQ(drawn.size(), big.size());
    EXPECT_TRUE(bvtest::sameRect(drawn, 0, 0, w->Picture1->hDC().image(), 0, 0, 20, 20));
    EXPECT_TRUE(bvtest::sameRect(drawn, 20, 20, big, 20, 20, 880, 680));

    const QString copy = here(QStringLiteral("big copy.bmp"));
    saveAs(copy);
    expectTwentyFourBitBmp(copy, big.size());
    EXPECT_EQ(docs::mapFile(copy), drawn);
    EXPECT_EQ(QImage(copy, "BMP").convertToFormat(QImage::Format_RGB32), drawn);
}

TEST_F(RoundTrip, OddWidthsArePaddedAndReadBack) {
    // Rows of 1, 2 and 3 pixels need one to three bytes of padding.
    for (int width : {1, 2, 3, 5, 613}) {
        SCOPED_TRACE(width);
        QImage img(width, 3, QImage::Format_RGB32);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 3; ++y) img.setPixel(x, y, qRgb(x * 40 + y, 255 - x, y * 90));
        const QString path = here(QStringLiteral("w%1.bmp").arg(width));
        ASSERT_EQ(SavePicture(Picture(img), path), QString());
        expectTwentyFourBitBmp(path, img.size());
        EXPECT_EQ(docs::mapFile(path), img);
        EXPECT_EQ(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), img);
    }
}
