/*
 * Runs the dialog through a replaceable function and stamps its text. The outcome is read from the
 * shared TextState, because the dialog object is already destroyed by then.
 */
#include "TextStamp.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "text/RichText.h"
#include "text/frmText.h"
#include <QTextEdit>

namespace bv {

std::function<void(frmText&)>& textDialogShow() {
    static std::function<void(frmText&)> show = [](frmText& dialog) { dialog.exec(); };
    return show;
}

void StampText(TextContext& ctx) {
    {
        // Loaded afresh for each use; gone again once it is closed.
        frmText dialog(ctx.dialogs, ctx.state, &ctx.owner);
        textDialogShow()(dialog);
    }

    if (ctx.state.TextConfirmed) {
        ctx.RichTextBox1.setHtml(ctx.state.TextRtf);
        ctx.pbTempText.Cls();
        const int w = ctx.pbTempText.ScaleWidth(), h = ctx.pbTempText.ScaleHeight();
        drawRichText(*ctx.RichTextBox1.document(), ctx.pbTempText.hDC(), w, h);
        ctx.pbTempText.Refresh();

        // The canvas does not have the text yet, so the snapshot holds the picture from before the
        // stamp.
        ctx.snapshot.write(ctx.Canvas);
        // A click at (100, 50) puts the surface at (98, 42), and one at (0, 0) puts it at (-2,
        // -8).
        const qint16 x = qint16(ctx.TextX + kTextOffsetX), y = qint16(ctx.TextY + kTextOffsetY);
        TransparentBlt(ctx.Canvas.hDC(), x, y, w, h, ctx.pbTempText.hDC(), 0, 0, w, h, kWhite);
        ctx.Canvas.Refresh();
    }

    ctx.Canvas.setMousePointer(PointerCrosshair);
}

}  // namespace bv
