#include "MapDocument.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include "settings/IniFile.h"
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QHash>
#include <QWindow>
#include <QWidget>

namespace bv {

namespace {

void setUpFileDialog(DocumentContext& ctx, const QString& title) {
    CommonDialogState& cd = ctx.dlgCommonDialog.state;
    cd.DialogTitle = title;
    cd.CancelError = false;
    // The map folder is read again for every dialog, so a change in the settings shows at once.
    cd.InitDir = GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString());
    cd.Filter = kMapFilter;
}

// Writes the canvas; a failure is told with the file and the reason.
bool writeMap(DocumentContext& ctx, const QString& path) {
    const QString error = SavePicture(ctx.Canvas.image(), path);
    if (error.isEmpty()) return true;
    ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("The map was not saved. ") + error, vbOKOnly, kProgramTitle);
    return false;
}

void reportSaved(DocumentContext& ctx) {
    ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("Map saved as ") + ctx.MapFileName, vbOKOnly, kProgramTitle);
}

}  // namespace

QString captionFor(const QString& path) {
    const int cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return QStringLiteral("Brimvault - ") + path.mid(cut + 1);
}

void mnuFileOpen_Click(DocumentContext& ctx) {
    setUpFileDialog(ctx, QStringLiteral("Open"));
    ctx.dlgCommonDialog.ShowOpen();
    const QString path = ctx.dlgCommonDialog.state.FileName;
    if (path.isEmpty()) return;
    // Load first: a file that is no picture must not become the map's file, or the next Save
    // would overwrite it with the map.
    PictureResult loaded = LoadPicture(path);
    if (!loaded.ok()) {
        ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("The map could not be opened. ") + loaded.error, vbOKOnly, kProgramTitle);
        return;
    }
    ctx.MapFileName = path;
    ctx.Canvas.setPicture(loaded.picture);
    ctx.form.setWindowTitle(captionFor(ctx.MapFileName));
    ctx.HasFileName = true;
}

SaveResult mnuFileSave_Click(DocumentContext& ctx) {
    if (!ctx.HasFileName) return mnuFileSaveAs_Click(ctx);
    if (!writeMap(ctx, ctx.MapFileName)) return SaveResult::Failed;
    reportSaved(ctx);
    return SaveResult::Saved;
}

SaveResult mnuFileSaveAs_Click(DocumentContext& ctx) {
    ctx.dlgCommonDialog.state.FileName = ctx.MapFileName;
    setUpFileDialog(ctx, QStringLiteral("Save As"));
    ctx.dlgCommonDialog.ShowSave();
    const QString chosen = ctx.dlgCommonDialog.state.FileName;
    if (chosen.isEmpty()) return SaveResult::NotSaved;
    // Every existing file is asked about, dot-files too: here "hidden" is only a naming habit, and
    // overwriting a file unasked would lose it.
    const QFileInfo existing(chosen);
    if (existing.exists() && existing.isFile()) {
        if (ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation,
                               QStringLiteral("Warning")) != vbYes)
            return SaveResult::NotSaved;
    }
    if (!writeMap(ctx, chosen)) return SaveResult::Failed;
    ctx.MapFileName = chosen;
    ctx.HasFileName = true;
    ctx.form.setWindowTitle(captionFor(ctx.MapFileName));
    return SaveResult::Saved;
}

void mnuEditUndo_Click(DocumentContext& ctx) {
    const QCursor formPointer = ctx.form.cursor();
    const bool formHadPointer = ctx.form.testAttribute(Qt::WA_SetCursor);
    const int canvasPointer = ctx.Canvas.MousePointer();
    ctx.form.setCursor(Qt::WaitCursor);
    ctx.Canvas.setMousePointer(PointerHourglass);

    // From memory: the copy there is always this window's last snapshot, whatever another
    // editor started in the same folder wrote to the file since.
    ctx.snapshot.restore(ctx.Canvas);
    ctx.undo.setEnabled(false);

    // Put back what was there, so an armed text tool stays armed.
    if (formHadPointer) ctx.form.setCursor(formPointer);
    else ctx.form.unsetCursor();
    ctx.Canvas.setMousePointer(canvasPointer);
}

bool Form_Unload(DocumentContext& ctx) {
    const int answer = ctx.dialogs.MsgBox(&ctx.form, QStringLiteral("Do you want to save your map?"), vbYesNoCancelQuestion,
                                          QStringLiteral("Save?"));
    if (answer == vbCancel) return false;
    if (answer == vbYes) {
        // Closing goes on when the user cancels Save As, but a save that failed keeps the
        // window open so the map is not lost.
        if (mnuFileSave_Click(ctx) == SaveResult::Failed) return false;
    }
    // The other windows close in the reverse order of their opening. The top-level widgets come
    // from a hash set in no useful order; the window list keeps the order the windows were made in.
    QHash<QWindow*, QWidget*> widgetOf;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle()) widgetOf.insert(w->windowHandle(), w);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* w = widgetOf.value(*it);
        if (w && w != &ctx.form && w->isVisible() && !w->inherits("QMenu")) w->close();
    }
    ctx.snapshot.remove();
    return true;
}

}  // namespace bv
