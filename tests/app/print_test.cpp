// File > Print and Print Setup: one page holding the canvas image at the top-left corner of the
// printable area at 96 pixels per inch, and the printer dialog that configures that printer.
#include "MainWindowFixture.h"
#include "documents/Print.h"
#include <QAction>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

using namespace bv;
using bvtest::MainWindowTest;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page objects of a PDF file (its page tree's leaves), and image objects of the given size.
int pdfPages(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r")); }
bool pdfHasImage(const QByteArray& pdf, QSize size) {
    const QRegularExpression width(QStringLiteral("/Width %1\\b").arg(size.width()));
    const QRegularExpression height(QStringLiteral("/Height %1\\b").arg(size.height()));
    const QString text = QString::fromLatin1(pdf);
    return text.contains(QLatin1String("/Subtype /Image")) && text.contains(width) && text.contains(height);
}

// A white page of the given size in device pixels at the given resolution.
QImage page(QSize size, int dpi) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dotsPerMeter);
    img.setDotsPerMeterY(dotsPerMeter);
    return img;
}

}  // namespace

class PrintTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Something in every corner and a few tiles, so a shifted or scaled print cannot pass.
        click(1, 5, 5);
        click(1, 45, 25);
        const QSize s = canvas().imageSize();
        FillBox(surface(), s.width() - 3, 0, s.width() - 1, 2, RGB(255, 0, 0));
        FillBox(surface(), 0, s.height() - 3, 2, s.height() - 1, RGB(0, 0, 255));
        FillBox(surface(), s.width() - 3, s.height() - 3, s.width() - 1, s.height() - 1, RGB(0, 160, 0));
        pdf = QDir::current().filePath(QStringLiteral("map.pdf"));
        setPrinterOutputFile(pdf);
        programPrinter().setPageOrientation(QPageLayout::Portrait);
    }
    void print() { w->menuItems.value(QStringLiteral("mnuFilePrint"))->trigger(); }
    QString pdf;
};

TEST_F(PrintTest, ThePictureLandsAtThePageOriginAtNinetySixPixelsPerInch) {
    const QImage map = canvasImage();
    struct Case { int dpi; QSize page; };
    // Pages larger than the map leave the rest blank; smaller ones cut the map at their edges.
    const Case cases[] = {{96, {800, 700}}, {96, {300, 200}}, {192, {1400, 1100}}, {192, {500, 700}}, {288, {2000, 1500}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, page " << c.page.width() << "x" << c.page.height());
        QImage sheet = page(c.page, c.dpi);
        QPainter painter(&sheet);
        drawAtPageOrigin(painter, map);
        painter.end();
        const int k = c.dpi / 96;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                const bool onMap = x < map.width() * k && y < map.height() * k;
                const QRgb want = onMap ? map.pixel(x / k, y / k) : qRgb(255, 255, 255);
                ASSERT_EQ(sheet.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << x << "," << y;
            }
    }
}

TEST_F(PrintTest, PrintSendsOnePageWithTheCanvasAndNoDialog) {
    print();
    QByteArray bytes = fileBytes(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_TRUE(pdfHasImage(bytes, canvas().imageSize()));
    // Each Print is a document of its own: one page again, with what the canvas shows now.
    click(1, 105, 105);
    print();
    bytes = fileBytes(pdf);
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_TRUE(dialogs.seen().empty());
}

TEST_F(PrintTest, PrintSetupConfiguresThePrinterThatPrintUses) {
    const QString chosen = QDir::current().filePath(QStringLiteral("chosen.pdf"));
    dialogs.expectPrinter(true, [&](QPrinter& p) {
        p.setOutputFileName(chosen);
        p.setPageOrientation(QPageLayout::Landscape);
    });
    w->menuItems.value(QStringLiteral("mnuFilePageSetup"))->trigger();
    ASSERT_EQ(dialogs.seen().size(), 1u);
    EXPECT_EQ(dialogs.seen()[0].printer, &programPrinter());
    EXPECT_EQ(dialogs.seen()[0].state.DialogTitle, QStringLiteral("Print Setup"));
    EXPECT_TRUE(dialogs.seen()[0].state.CancelError);
    print();
    EXPECT_FALSE(QFile::exists(pdf));
    const QByteArray bytes = fileBytes(chosen);
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_TRUE(pdfHasImage(bytes, canvas().imageSize()));
}

TEST_F(PrintTest, CancellingPrintSetupChangesNothingAndSaysNothing) {
    dialogs.expectPrinter(false, [](QPrinter& p) { p.setOutputFileName(QStringLiteral("never.pdf")); });
    w->mnuFilePageSetup_Click();
    EXPECT_EQ(programPrinter().outputFileName(), pdf);
    EXPECT_EQ(programPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(dialogs.seen().size(), 1u);  // the printer dialog and no message
    print();
    EXPECT_EQ(pdfPages(fileBytes(pdf)), 1);
}

TEST_F(PrintTest, APrinterThatCannotStartIsReported) {
    setPrinterOutputFile(QDir::current().filePath(QStringLiteral("no such folder/map.pdf")));
    dialogs.expectMessage(QStringLiteral("The map could not be printed: the printer could not be started."), vbOKOnly, vbOK,
                          QStringLiteral("Brimvlt"));
    print();
}

TEST_F(PrintTest, PrintPreviewDoesNothing) {
    EXPECT_FALSE(w->menuItems.value(QStringLiteral("mnuFilePrintPreview"))->isVisible());
    w->mnuFilePrintPreview_Click();
    EXPECT_FALSE(QFile::exists(pdf));
}
