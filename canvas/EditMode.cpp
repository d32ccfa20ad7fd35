#include "EditMode.h"
#include "platform/Shape.h"
#include "platform/PictureButton.h"
#include <QLabel>

namespace bv {

void WallButton_Click(ModeContext& ctx) {
    QString text;
    if (ctx.mode.WallMode) {
        // Wall to Door.
        ctx.mode.DoorMode = true;
        ctx.mode.WallMode = false;
        ctx.Shape1.setVisible(false);
        ctx.WallButton.setPicture(ctx.doorIcon);
        ctx.lbMode.setText(QStringLiteral("Door"));
        // "Classic Village" has no secret doors, so its text names no buttons.
        text = ctx.tileSetIndex() == 3
                   ? QStringLiteral("Door Mode selected")
                   : QStringLiteral("Door Mode selected - left mouse button for normal doors, right mouse button for secret doors");
    } else if (ctx.mode.DoorMode) {
        // Door to Tile: the cursor comes back where it last stood.
        ctx.mode.WallMode = false;
        ctx.mode.DoorMode = false;
        ctx.Shape1.setVisible(true);
        ctx.WallButton.setPicture(ctx.tileIcon);
        ctx.lbMode.setText(QStringLiteral("Tile"));
        text = QStringLiteral("Tile Mode selected");
    } else {
        // Tile to Wall.
        ctx.mode.WallMode = true;
        ctx.Shape1.setVisible(false);
        ctx.WallButton.setPicture(ctx.wallIcon);
        ctx.lbMode.setText(QStringLiteral("Wall"));
        text = QStringLiteral("Wall Mode selected");
    }
    ctx.status.set(text);
}

void returnToTileMode(ModeContext& ctx) {
    ctx.mode.WallMode = false;
    ctx.mode.DoorMode = false;
    ctx.WallButton.setPicture(ctx.tileIcon);
    ctx.lbMode.setText(QStringLiteral("Tile"));
}

}  // namespace bv
