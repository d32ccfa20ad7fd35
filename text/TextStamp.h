// Stamping text onto the map: the Insert Text dialog is shown modally, and its confirmed text is
// drawn onto the hidden text surface and copied onto the canvas at the clicked point, with pure
// white as the transparent colour. Once stamped, the text is map pixels like any tile.
#pragma once
#include "canvas/UndoSnapshot.h"
#include "platform/Dialogs.h"
#include "text/TextState.h"
#include <QtGlobal>
#include <functional>

class QTextEdit;
class QWidget;

namespace bv {

class PictureBox;
class frmText;

struct TextContext {
    QWidget& owner;           // the main window, owner of the dialog
    Dialogs& dialogs;
    TextState& state;
    QTextEdit& RichTextBox1;  // hidden; holds the text to draw
    PictureBox& pbTempText;   // hidden; its drawing area is the text surface
    PictureBox& Canvas;
    UndoSnapshot& snapshot;
    const qint16& TextX;      // the mouse-down that asked for the text
    const qint16& TextY;
};

// Where the text surface lands relative to the click, in 16-bit arithmetic.
constexpr int kTextOffsetX = -2, kTextOffsetY = -8;

// How StampText shows the dialog: modally, returning once it is closed (exec() here). The
// tests put their own in its place, to drive the real dialog while it runs.
std::function<void(frmText&)>& textDialogShow();

// Shows the Insert Text dialog and stamps its text when it was closed with OK. Either way the
// text tool is disarmed afterwards (the canvas pointer is the crosshair again).
void StampText(TextContext& ctx);

}  // namespace bv
