#include "CustomTiles.h"
#include "platform/Dialogs.h"
#include "platform/FileLists.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include "platform/Raster.h"
#include "platform/Shape.h"
#include <QFileInfo>
#include <QLabel>

namespace bv {

namespace {

// A tile larger than the preview is drawn scaled into Picture1's own image; Picture1's picture
// object stays that of the tile selected before.
void showScaledPreview(PictureBox& Picture1, PictureBox& Custom, int w, int h) {
    const float side = float(kPreviewSide);
    if (w > kPreviewSide && w > h) {
        Picture1.setWidth(side);
        Picture1.setHeight(float(h) / float(w) * side);
    } else {
        Picture1.setWidth(float(w) / float(h) * side);
        Picture1.setHeight(side);
    }
    StretchBlt(Picture1.hDC(), 0, 0, Picture1.Width(), Picture1.Height(), Custom.hDC(), 0, 0, w, h, SRCCOPY);
    Picture1.Refresh();
}

}  // namespace

void Drive1_Change(DriveList& Drive1, DirList& Dir1) {
    Dir1.setPath(Drive1.Drive());
    Dir1.Refresh();
}

void Dir1_Change(DirList& Dir1, FileList& File1) {
    File1.setPath(Dir1.Path());
    File1.Refresh();
}

void showStartFolder(DirList& Dir1, FileList& File1, const QString& configured) {
    if (!configured.isEmpty() && QFileInfo(configured).isDir()) Dir1.setPath(configured);
    // The folder list's change has pointed the file list there already when it moved.
    if (File1.Path() != Dir1.Path()) File1.setPath(Dir1.Path());
}

QString customTilePath(const QString& folder, const QString& fileName) { return folderEntryPath(folder, fileName); }

void File1_Click(CustomTileContext& ctx) {
    const QString fileName = ctx.File1.FileName();
    if (fileName.isEmpty()) return;
    // Loaded before anything changes, so a file that is not a picture leaves the tile as it was.
    const PictureResult loaded = LoadPicture(customTilePath(ctx.File1.Path(), fileName));
    if (!loaded.ok()) {
        ctx.dialogs.MsgBox(ctx.owner, loaded.error, vbOKOnly, kProgramTitle);
        return;
    }
    ctx.Custom.setPicture(loaded.picture);  // self-sizing: it takes the picture's size
    ctx.Label2.setText(fileName.section(QLatin1Char('/'), -1));
    ctx.Custom.Refresh();
    const int w = ctx.Custom.ScaleWidth(), h = ctx.Custom.ScaleHeight();
    if (w > kPreviewSide || h > kPreviewSide) {
        showScaledPreview(ctx.Picture1, ctx.Custom, w, h);
        ctx.preview.shown = true;
    } else {
        ctx.Picture1.setWidth(w);
        ctx.Picture1.setHeight(h);
        ctx.Picture1.setPicture(ctx.Custom.picture());
        ctx.preview.shown = false;
    }
    ctx.Shape1.setWidth(w);
    ctx.Shape1.setHeight(h);
    ctx.Label5.setText(QStringLiteral("%1x%2").arg(w).arg(h));
    ctx.status.set(QStringLiteral("Custom tile selected: ") + ctx.Label2.text());
    returnToTileMode(ctx.mode);
    ctx.Canvas.setFocus(Qt::OtherFocusReason);
}

}  // namespace bv
