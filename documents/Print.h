// File > Print and File > Print Setup: the canvas image goes to the program's printer at once,
// one page, at the page origin and at its own size; Print Setup configures that same printer.
#pragma once
#include "platform/Dialogs.h"
#include <QString>

class QImage;
class QPainter;
class QPrinter;
class QWidget;

namespace bv {

class PictureBox;

// The program's one printer, made on first use: the system's default printer until Print
// Setup or setPrinterOutputFile changes it. It holds the settings; it never prints itself.
QPrinter& programPrinter();

// Points the program's printer at a PDF file instead of a printing device.
void setPrinterOutputFile(const QString& pdfPath);

// Gives `to` every setting of `from` that the printer dialog offers: the printer or output file,
// the page, copies, colour, duplex and order.
void copyPrinterSettings(const QPrinter& from, QPrinter& to);

// Screen pixels per inch: a picture prints at the size it has on a 96-dpi screen.
inline constexpr int kPicturePixelsPerInch = 96;

// Draws the picture with its top-left at the painter's origin (the printable area's corner on a
// printer), one picture pixel to 1/96 inch of the device; what falls beyond the page is cut off.
void drawAtPageOrigin(QPainter& page, const QImage& picture);

struct PrintContext {
    QWidget& owner;  // owner of the message when printing cannot start
    PictureBox& Canvas;
    QPrinter& printer;
    Dialogs& dialogs;
};

struct PrintSetupContext {
    CommonDialog& dlgCommonDialog;
    QPrinter& printer;
};

void mnuFilePrint_Click(PrintContext& ctx);
void mnuFilePageSetup_Click(PrintSetupContext& ctx);

}  // namespace bv
