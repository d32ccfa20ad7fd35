#include "NewMap.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "settings/Entries.h"
#include <QWidget>
#include <algorithm>

namespace bv {

namespace {

// Grid lines are drawn this far whatever the canvas's size, so they are there when the
// window grows later.
constexpr int kGridAreaWidth = 1432, kGridAreaHeight = 1168;
constexpr int kTwipsPerPixel = 15;

void fillInner(PictureBox& box, Color c) {
    FillBox(box.hDC(), 0, 0, box.ScaleWidth(), box.ScaleHeight(), c);
}

// Grid lines at the last pixel of columns 1 to `columns` and rows 1 to `rows`; the line ends are
// the window's outer size in twips, far past the grid area (and never short of the surface).
void drawGridLines(PictureBox& box, double columns, double rows, const QWidget& form, Color c) {
    const int down = std::max(form.frameGeometry().height() * kTwipsPerPixel, box.hDC().height());
    const int across = std::max(form.frameGeometry().width() * kTwipsPerPixel, box.hDC().width());
    for (int k = 1; k <= columns; ++k) DrawLine(box.hDC(), 20 * k - 1, 0, 20 * k - 1, down, c);
    for (int k = 1; k <= rows; ++k) DrawLine(box.hDC(), 0, 20 * k - 1, across, 20 * k - 1, c);
}

}  // namespace

void mnuFileNew_Click(NewMapContext& ctx) {
    if (ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("Are you sure?"), vbYesNoQuestion, QStringLiteral("New map")) != vbYes)
        return;
    NewMapSettings& s = ctx.settings;
    s.ShowGrid = readGridFlag();
    s.CanvasColor = readColorSetting(kCanvasColorEntry);
    s.GridLineColor = readColorSetting(kGridColorEntry);

    // The lines reach past the canvas into its drawing surface, which is widened for them
    // without changing the canvas or its image's size.
    if (s.ShowGrid)
        ctx.Canvas.reserveSurface(kGridAreaWidth - 2 * ctx.Canvas.borderWidth(), kGridAreaHeight - 2 * ctx.Canvas.borderWidth());
    // The whole surface, not only the part on screen: the image that Save writes (an opened
    // picture may be larger than the canvas) and what shows when the window grows later hold
    // nothing of the previous map.
    Surface& canvas = ctx.Canvas.hDC();
    FillBox(canvas, 0, 0, canvas.width() - 1, canvas.height() - 1, s.CanvasColor);
    if (s.ShowGrid) {
        ctx.HasGrid = true;
        drawGridLines(ctx.Canvas, std::max(72.0, canvas.width() / 20.0), std::max(59.0, canvas.height() / 20.0), ctx.form,
                      s.GridLineColor);
    }
    fillInner(ctx.pbclear, s.CanvasColor);
    if (s.ShowGrid) drawGridLines(ctx.pbclear, ctx.pbclear.Width() / 20.0, ctx.pbclear.Height() / 20.0, ctx.form, s.GridLineColor);
    ctx.HasFileName = false;
    ctx.form.setWindowTitle(QStringLiteral("Brimvault"));
    ctx.Canvas.Refresh();
}

}  // namespace bv
