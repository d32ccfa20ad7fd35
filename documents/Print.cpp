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

void drawAtPageOrigin(QPainter& page, const QImage& picture) {
    if (picture.isNull()) return;
    const QPaintDevice* device = page.device();
    const double sx = device ? double(device->logicalDpiX()) / kPicturePixelsPerInch : 1.0;
    const double sy = device ? double(device->logicalDpiY()) / kPicturePixelsPerInch : 1.0;
    page.save();
    // Whole device pixels per picture pixel where the resolution allows: a map stays crisp.
    page.setRenderHint(QPainter::SmoothPixmapTransform, false);
    page.drawImage(QRectF(0, 0, picture.width() * sx, picture.height() * sy), picture);
    page.restore();
}

void mnuFilePrint_Click(PrintContext& ctx) {
    const Picture image = ctx.Canvas.image();
    QPainter page;
    if (!page.begin(&ctx.printer)) {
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
