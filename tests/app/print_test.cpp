// File > Print and Print Setup: one page holding the canvas image at the top-left corner of the
// printable area at 96 pixels per inch, and the printer dialog that configures that printer.
#include "MainWindowFixture.h"
#include "documents/Print.h"
#include <QAction>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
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

// The object `n 0 obj ... endobj` of a PDF file, without its frame.
QByteArray pdfObject(const QByteArray& pdf, int n) {
    const QByteArray head = QByteArray::number(n) + " 0 obj";
    qsizetype at = pdf.indexOf("\n" + head);
    if (at < 0) return {};
    at += head.size() + 1;
    return pdf.mid(at, pdf.indexOf("endobj", at) - at).trimmed();
}

// The first image of a PDF file written by Qt, decoded, or a null image when the file holds no
// image stored losslessly (an 8-bit RGB XObject, Flate-compressed).
QImage pdfImage(const QByteArray& pdf) {
    const qsizetype at = pdf.indexOf("/Subtype /Image");
    if (at < 0) return {};
    const qsizetype start = pdf.lastIndexOf("<<", at);
    const qsizetype streamAt = pdf.indexOf("stream", at);
    if (start < 0 || streamAt < 0) return {};
    const QString dict = QString::fromLatin1(pdf.mid(start, streamAt - start));
    const auto number = [&](const char* key) {
        const auto m = QRegularExpression(QStringLiteral("/%1 (\\d+)( 0 R)?").arg(QLatin1String(key))).match(dict);
        if (!m.hasMatch()) return -1;
        const int v = m.captured(1).toInt();
        return m.captured(2).isEmpty() ? v : pdfObject(pdf, v).toInt();  // an indirect value
    };
    const int w = number("Width"), h = number("Height"), length = number("Length");
    if (w <= 0 || h <= 0 || length <= 0 || number("BitsPerComponent") != 8 || !dict.contains(QLatin1String("/DeviceRGB")) ||
        !dict.contains(QLatin1String("/FlateDecode")))
        return {};
    qsizetype data = streamAt + 6;
    if (pdf.at(data) == '\r') ++data;
    if (pdf.at(data) == '\n') ++data;
    // qUncompress takes the expected size first, four bytes big-endian.
    const quint32 size = quint32(w) * quint32(h) * 3;
    QByteArray packed;
    for (int shift : {24, 16, 8, 0}) packed.append(char((size >> shift) & 0xFF));
    packed.append(pdf.mid(data, length));
    const QByteArray rgb = qUncompress(packed);
    if (rgb.size() != qsizetype(size)) return {};
    QImage img(w, h, QImage::Format_RGB32);
    const auto* p = reinterpret_cast<const uchar*>(rgb.constData());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3) img.setPixel(x, y, qRgb(p[0], p[1], p[2]));
    return img;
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
        programPrinter().setPageSize(QPageSize(QPageSize::A4));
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

TEST_F(PrintTest, TheMapIsPrintedPixelForPixel) {
    // Pure red grid lines and everything else on the canvas must come out exactly: a lossy
    // encoding of the picture gives the lines fringes and other colours.
    const QSize s = canvas().imageSize();
    for (int x = 19; x < s.width(); x += 20) FillBox(surface(), x, 0, x, s.height() - 1, RGB(255, 0, 0));
    for (int y = 19; y < s.height(); y += 20) FillBox(surface(), 0, y, s.width() - 1, y, RGB(255, 0, 0));
    canvas().Refresh();
    print();
    const QImage printed = pdfImage(fileBytes(pdf));
    ASSERT_FALSE(printed.isNull()) << "the PDF holds no losslessly stored picture";
    const QImage map = canvas().image().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), map.size());
    EXPECT_EQ(printed.pixel(19, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(printed.pixel(45, 39) & 0xFFFFFF, 0xFF0000u);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            ASSERT_EQ(printed.pixel(x, y) & 0xFFFFFF, map.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST_F(PrintTest, AFailedPrintLeavesThePrinterToPrintSetup) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: a Print without one cannot be shown here";
    // No printer and no file: Print cannot start.
    programPrinter().setOutputFileName(QString());
    const QString message = QStringLiteral("The map could not be printed: the printer could not be started.");
    dialogs.expectMessage(message, vbOKOnly, vbOK);
    print();
    // Print Setup, print to a PDF file, OK: the next Print writes that file.
    const QString chosen = QDir::current().filePath(QStringLiteral("chosen.pdf"));
    dialogs.expectPrinter(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(chosen);
    });
    w->mnuFilePageSetup_Click();
    EXPECT_EQ(programPrinter().outputFileName(), chosen) << "the printer took the choice";
    print();
    const QByteArray bytes = fileBytes(chosen);
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_EQ(pdfImage(bytes).size(), canvas().imageSize());
    // A failure on the way (a folder that is not there) does not lock the printer either.
    setPrinterOutputFile(QDir::current().filePath(QStringLiteral("no such folder/map.pdf")));
    dialogs.expectMessage(message, vbOKOnly, vbOK);
    print();
    setPrinterOutputFile(pdf);
    print();
    EXPECT_EQ(pdfPages(fileBytes(pdf)), 1);
}

// What Print Setup chooses reaches the page that Print makes.
struct SetupChoice {
    const char* name;
    std::function<void(QPrinter&)> choose;
    QSizeF mediaPoints;  // the page's size in points
};

void PrintTo(const SetupChoice& c, std::ostream* os) { *os << c.name; }

class PrintSetupChoices : public PrintTest, public ::testing::WithParamInterface<SetupChoice> {};

TEST_P(PrintSetupChoices, ReachThePrintedPage) {
    dialogs.expectPrinter(true, GetParam().choose);
    w->mnuFilePageSetup_Click();
    print();
    const QString text = QString::fromLatin1(fileBytes(pdf));
    const auto m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(text);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), GetParam().mediaPoints.width(), 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), GetParam().mediaPoints.height(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintSetupChoices,
    ::testing::Values(SetupChoice{"A4Portrait", [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A4)); }, {595, 842}},
                      SetupChoice{"A4Landscape",
                                  [](QPrinter& p) {
                                      p.setPageSize(QPageSize(QPageSize::A4));
                                      p.setPageOrientation(QPageLayout::Landscape);
                                  },
                                  {842, 595}},
                      SetupChoice{"Letter", [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::Letter)); }, {612, 792}},
                      SetupChoice{"A5Landscape",
                                  [](QPrinter& p) {
                                      p.setPageSize(QPageSize(QPageSize::A5));
                                      p.setPageOrientation(QPageLayout::Landscape);
                                  },
                                  {595, 420}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintTest, PrintPreviewDoesNothing) {
    EXPECT_FALSE(w->menuItems.value(QStringLiteral("mnuFilePrintPreview"))->isVisible());
    w->mnuFilePrintPreview_Click();
    EXPECT_FALSE(QFile::exists(pdf));
}
