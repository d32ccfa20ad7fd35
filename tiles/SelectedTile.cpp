/*
 * Both palette entry points fill Label2 and Picture1 from the clicked tile, then end in
 * SelectTile, which derives the cursor size and the status text from those controls.
 */
#include "SelectedTile.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"
#include <QLabel>

namespace bv {

void selectPaletteTile(SelectContext& ctx, const QString& name, const Picture& picture, int w, int h) {
    ctx.Label2.setText(name);
    ctx.Picture1.setPicture(picture);
    ctx.Picture1.setWidth(w);
    ctx.Picture1.setHeight(h);
    SelectTile(ctx);
}

void selectArrayTile(SelectContext& ctx, int w, int h, const QString& tooltip, const Picture& picture) {
    ctx.Picture1.setWidth(w);
    ctx.Picture1.setHeight(h);
    ctx.Label2.setText(tooltip);
    ctx.Picture1.setPicture(picture);
    SelectTile(ctx);
}

void SelectTile(SelectContext& ctx) {
    // Read back from Picture1, so its size must be set before the call.
    ctx.Shape1.setWidth(ctx.Picture1.Width());
    ctx.Shape1.setHeight(ctx.Picture1.Height());
    returnToTileMode(ctx.mode);
    ctx.status.set(ctx.Label2.text() + QStringLiteral(" tile selected"));
    // Label5 carries a custom tile's size, such as 80x40, so a palette tile clears it.
    ctx.Label5.setText(QString());
    ctx.preview.shown = false;  // Picture1 holds the palette tile's own picture
    ctx.Canvas.setFocus(Qt::OtherFocusReason);
}

}  // namespace bv
