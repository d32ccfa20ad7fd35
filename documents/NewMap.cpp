#include "NewMap.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "settings/Entries.h"
#include <QWidget>

namespace bv {

namespace {

// Grid lines are drawn this far whatever the canvas's size, so they are there when the
// window grows later.
constexpr int kGridAreaWidth = 1432, kGridAreaHeight = 1168;
constexpr int kTwipsPerPixel = 15;

void fillInner(PictureBox& box, Color c) {
    FillBox(box.hDC(), 0, 0, box.ScaleWidth(), box.ScaleHeight(), c);
}

}  // namespace

void mnuFileNew_Click(NewMapContext& ctx) {
    if (ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("Are you sure?"), vbYesNoQuestion, QStringLiteral("New map")) != vbYes)
        return;
    NewMapSettings& s = ctx.settings;
    s.ShowGrid = readGridFlag();
    s.CanvasColor = readColorSetting(kCanvasColorEntry);
    s.GridLineColor = readColorSetting(kGridColorEntry);

    if (!s.ShowGrid) {
        fillInner(ctx.Canvas, s.CanvasColor);
        fillInner(ctx.pbclear, s.CanvasColor);
    } else {
        ctx.HasGrid = true;
        fillInner(ctx.Canvas, s.CanvasColor);
        // The lines reach past the canvas into its drawing surface, which is widened for them
        // without changing the canvas or its image's size.
        ctx.Canvas.reserveSurface(kGridAreaWidth - 2 * ctx.Canvas.borderWidth(), kGridAreaHeight - 2 * ctx.Canvas.borderWidth());
        // The line ends are the window's outer size in twips, far past the grid area.
        for (int k = 1; k <= 72; ++k) {
            const int h = ctx.form.frameGeometry().height() * kTwipsPerPixel;
            DrawLine(ctx.Canvas.hDC(), 20 * k - 1, 0, 20 * k - 1, h, s.GridLineColor);
        }
        for (int k = 1; k <= 59; ++k) {
            const int w = ctx.form.frameGeometry().width() * kTwipsPerPixel;
            DrawLine(ctx.Canvas.hDC(), 0, 20 * k - 1, w, 20 * k - 1, s.GridLineColor);
        }
        fillInner(ctx.pbclear, s.CanvasColor);
        const double columns = ctx.pbclear.Width() / 20.0, rows = ctx.pbclear.Height() / 20.0;
        for (int k = 1; k <= columns; ++k)
            DrawLine(ctx.pbclear.hDC(), 20 * k - 1, 0, 20 * k - 1, ctx.form.frameGeometry().height() * kTwipsPerPixel,
                     s.GridLineColor);
        for (int k = 1; k <= rows; ++k)
            DrawLine(ctx.pbclear.hDC(), 0, 20 * k - 1, ctx.form.frameGeometry().width() * kTwipsPerPixel, 20 * k - 1,
                     s.GridLineColor);
    }
    ctx.HasFileName = false;
    ctx.form.setWindowTitle(QStringLiteral("Brimvault"));
    ctx.Canvas.Refresh();
}

}  // namespace bv
