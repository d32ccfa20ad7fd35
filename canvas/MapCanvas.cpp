#include "MapCanvas.h"
#include "canvas/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include <cmath>

namespace bv {

namespace {

constexpr int kLeft = 1, kRight = 2;

int whole(double v) { return int(std::nearbyint(v)); }

bool textArmed(const CanvasContext& ctx) { return ctx.Canvas.MousePointer() == PointerIBeam; }

void closingStep(CanvasContext& ctx) {
    ctx.Canvas.Refresh();
    ctx.undo.setEnabled(true);
}

void stamp(CanvasContext& ctx, int x, int y) {
    Surface& canvas = ctx.Canvas.hDC();
    if (ctx.tileSetIndex() != kCustomTileSet)
        BitBlt(canvas, x, y, ctx.Picture1.Width(), ctx.Picture1.Height(), ctx.Picture1.hDC(), 0, 0, SRCCOPY);
    else
        BitBlt(canvas, x, y, ctx.Custom.ScaleWidth(), ctx.Custom.ScaleHeight(), ctx.Custom.hDC(), 0, 0, SRCCOPY);
}

void erase(CanvasContext& ctx, int x, int y) {
    // Always the blank map's top-left corner: a blank map repeats every 20 pixels.
    BitBlt(ctx.Canvas.hDC(), x, y, whole(ctx.Shape1.Width()), whole(ctx.Shape1.Height()), ctx.pbclear.hDC(), 0, 0,
           SRCCOPY);
}

SegmentKind kindOf(SegmentShape shape, bool secret, bool vertical) {
    if (shape == SegmentShape::Wall) return vertical ? SegmentKind::WallVertical : SegmentKind::WallHorizontal;
    if (secret) return vertical ? SegmentKind::SecretVertical : SegmentKind::SecretHorizontal;
    return vertical ? SegmentKind::DoorVertical : SegmentKind::DoorHorizontal;
}

// Finds the segment under the pointer and draws it when the tile set has a picture for it; the
// snapshot is written first, only when something is really drawn.
void placeSegment(CanvasContext& ctx, SegmentShape shape, bool secret, float x, float y, bool writeSnapshot) {
    const std::optional<SegmentHit> hit = linePasses(shape, x, y, ctx.Canvas.ScaleWidth(), ctx.Canvas.ScaleHeight());
    if (!hit) return;
    const SegmentRow* row = findSegmentRow(ctx.tileSetIndex(), kindOf(shape, secret, hit->vertical));
    PictureBox* box = row ? ctx.segmentBox(*row) : nullptr;
    if (!box) return;
    if (writeSnapshot) ctx.snapshot.write(ctx.Canvas);
    Surface& canvas = ctx.Canvas.hDC();
    if (row->transparent) {
        const Color key = GetPixel(box->hDC(), row->keyX, row->keyY);
        TransparentBlt(canvas, hit->x, hit->y, row->drawnW, row->drawnH, box->hDC(), 0, 0, row->drawnW, row->drawnH,
                       key);
    } else {
        BitBlt(canvas, hit->x, hit->y, row->drawnW, row->drawnH, box->hDC(), 0, 0, SRCCOPY);
    }
}

// Wall and door drawing shared by a mouse-down (one button) and a drag move (a mask): the tests
// are equalities with 1, so in Door mode every other button or combination draws a secret door.
void wallOrDoor(CanvasContext& ctx, int button, float x, float y, bool writeSnapshot) {
    if (!offCorner(x, y, ctx.Canvas.ScaleWidth(), ctx.Canvas.ScaleHeight())) return;
    if (ctx.mode.WallMode) {
        if (button == kLeft) placeSegment(ctx, SegmentShape::Wall, false, x, y, writeSnapshot);
    } else if (ctx.mode.DoorMode) {
        placeSegment(ctx, SegmentShape::Door, button != kLeft, x, y, writeSnapshot);
    }
}

// Stamping and erasing shared by a mouse-down (one button, the snapshot written first) and a
// drag move (a mask, no snapshot), whose erasing has a limit of its own (see Grid.h).
void stampOrErase(CanvasContext& ctx, int button, float x, float y, double eraseLimit, bool writeSnapshot) {
    const int snapX = cellBand(x, ctx.Canvas.Width()).value_or(0);
    const int snapY = cellBand(y, ctx.Canvas.Height()).value_or(0);
    if (button == kLeft && placementGuard(x, y, snapX, snapY, kPlacementLimit)) {
        if (writeSnapshot) ctx.snapshot.write(ctx.Canvas);
        stamp(ctx, snapX, snapY);
    }
    if (button == kRight && placementGuard(x, y, snapX, snapY, eraseLimit)) {
        if (writeSnapshot) ctx.snapshot.write(ctx.Canvas);
        erase(ctx, snapX, snapY);
    }
}

}  // namespace

qint16 toInteger16(double v) {
    if (!(v == v)) return 0;
    const double r = std::nearbyint(v);
    return qint16(std::clamp(r, -32768.0, 32767.0));
}

void Canvas_MouseDown(CanvasContext& ctx, int button, int, float x, float y) {
    ctx.Shape1.setVisible(false);

    if (textArmed(ctx)) {
        // Any button stamps the text, in any mode.
        ctx.TextX = toInteger16(x);
        ctx.TextY = toInteger16(y);
        if (ctx.stampText) ctx.stampText();
        closingStep(ctx);
        return;
    }

    if (ctx.mode.WallMode || ctx.mode.DoorMode) wallOrDoor(ctx, button, x, y, true);
    else stampOrErase(ctx, button, x, y, kPlacementLimit, true);
    closingStep(ctx);
}

void Canvas_MouseMove(CanvasContext& ctx, int buttons, int, float x, float y) {
    if (textArmed(ctx)) return;

    if (buttons == 0) {
        if (!ctx.mode.isTile()) return;
        if (!ctx.Shape1.Visible()) ctx.Shape1.setVisible(true);
        // Where no band matches (a cell's last pixel) the cursor stays where it was.
        if (auto left = cellBand(x, ctx.Canvas.Width())) ctx.Shape1.setLeft(*left);
        if (auto top = cellBand(y, ctx.Canvas.Height())) ctx.Shape1.setTop(*top);
        return;
    }

    if (ctx.mode.WallMode || ctx.mode.DoorMode) wallOrDoor(ctx, buttons, x, y, false);
    else stampOrErase(ctx, buttons, x, y, kDragEraseLimit, false);
    closingStep(ctx);
}

}  // namespace bv
