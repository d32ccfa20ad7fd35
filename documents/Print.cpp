#include "Print.h"
#include "platform/PictureBox.h"
#include <QPainter>
#include <QPrinter>

namespace bv {

QPrinter& programPrinter() {
    // Made once, on first use, when the application object exists; it lives to the end of the run.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void setPrinterOutputFile(const QString& pdfPath) {
    QPrinter& printer = programPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
}

void copyPrinterSettings(const QPrinter& from, QPrinter& to) {
    // The printer first: choosing one resets the page to its own defaults.
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setResolution(from.resolution());
    to.setPageLayout(from.pageLayout());
    to.setFullPage(from.fullPage());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setPaperSource(from.paperSource());
    to.setPrintRange(from.printRange());
    to.setFromTo(from.fromPage(), from.toPage());
    to.setPdfVersion(from.pdfVersion());
    to.setDocName(from.docName());
    to.setCreator(from.creator());
}

void drawAtPageOrigin(QPainter& page, const QImage& picture) {
    if (picture.isNull()) return;
    const QPaintDevice* device = page.device();
    const double sx = device ? double(device->logicalDpiX()) / kPicturePixelsPerInch : 1.0;
    const double sy = device ? double(device->logicalDpiY()) / kPicturePixelsPerInch : 1.0;
    page.save();
    // Whole device pixels per picture pixel where the resolution allows: a map stays crisp.
    page.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The map goes to the page pixel for pixel: a lossy encoding would fringe its grid lines.
    page.setRenderHint(QPainter::LosslessImageRendering, true);
    page.drawImage(QRectF(0, 0, picture.width() * sx, picture.height() * sy), picture);
    page.restore();
}

void mnuFilePrint_Click(PrintContext& ctx) {
    const Picture image = ctx.Canvas.image();
    // A printer that failed to start stays busy for the rest of the run and takes no new
    // settings. So each Print prints through a printer of its own, made from the program's
    // printer's settings: a failure leaves those settings whole, and Print Setup can change them.
    QPrinter job(QPrinter::HighResolution);
    copyPrinterSettings(ctx.printer, job);
    QPainter page;
    if (!page.begin(&job)) {
        ctx.dialogs.MsgBox(&ctx.owner, QStringLiteral("The map could not be printed: the printer could not be started."),
                           vbOKOnly, QString());
        return;
    }
    drawAtPageOrigin(page, image.image());
    page.end();  // ends the document: the one page goes to the printer
}

void mnuFilePageSetup_Click(PrintSetupContext& ctx) {
    ctx.dlgCommonDialog.state.DialogTitle = QStringLiteral("Print Setup");
    ctx.dlgCommonDialog.state.CancelError = true;
    // A cancel is reported as a failure, which this command ignores: nothing changes.
    ctx.dlgCommonDialog.ShowPrinter(&ctx.printer);
}

}  // namespace bv
