// File > New: after a confirmation, the canvas and the blank map take the background colour and,
// when the settings ask for them, grid lines on the last pixel column and row of every cell.
#pragma once
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include <functional>

class QWidget;

namespace bv {

class PictureBox;

// The settings New uses, copied from the settings file at each New.
struct NewMapSettings {
    bool ShowGrid = false;
    Color CanvasColor = 0;
    Color GridLineColor = 0;
};

struct NewMapContext {
    QWidget& form;  // the main window: caption, owner of the question, its height and width
    PictureBox& Canvas;
    PictureBox& pbclear;
    Dialogs& dialogs;
    bool& HasFileName;
    bool& HasGrid;
    NewMapSettings& settings;
};

void mnuFileNew_Click(NewMapContext& ctx);

}  // namespace bv
