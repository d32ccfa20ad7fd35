// The map as a document: Open, Save and Save As move the canvas picture between the canvas and
// bitmap files; Undo brings back the snapshot; closing asks to save and removes the snapshot.
//
// A failure to read or write a file is reported with a message naming the file and the reason,
// and changes nothing: not the canvas, not the file name, the file flag or the caption, and a
// failed save leaves any earlier file of that name whole.
#pragma once
#include "canvas/UndoSnapshot.h"
#include "platform/Dialogs.h"
#include <QString>

class QWidget;

namespace bv {

class PictureBox;

struct DocumentContext {
    QWidget& form;          // the main window: owner of the dialogs, its caption and pointer
    PictureBox& Canvas;
    Dialogs& dialogs;
    CommonDialog& dlgCommonDialog;
    QString& MapFileName;
    bool& HasFileName;
    UndoSnapshot& snapshot;
    UndoAvailability& undo;
};

inline const QString kMapFilter = QStringLiteral("Map files (*.bmp)|*.bmp");

// "Brimvault - " and everything after the path's last separator.
QString captionFor(const QString& path);

void mnuFileOpen_Click(DocumentContext& ctx);

// The outcome of a save: written, nothing done (cancelled or declined), or a write that failed.
enum class SaveResult { Saved, NotSaved, Failed };

SaveResult mnuFileSave_Click(DocumentContext& ctx);
SaveResult mnuFileSaveAs_Click(DocumentContext& ctx);

void mnuEditUndo_Click(DocumentContext& ctx);

// The closing question. Returns true when the window may close (the snapshot file is then
// deleted); false when the user cancelled, or answered Yes and the save failed.
bool Form_Unload(DocumentContext& ctx);

}  // namespace bv
