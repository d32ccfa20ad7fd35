// Start-up: the splash window, the main window created and loaded behind it, a fixed delay,
// then the main window shown.
#pragma once

namespace bv {

class Dialogs;
class frmMain;

// The one main window of the run.
extern frmMain* MainForm;

// Runs the start-up steps and returns the shown main window.
frmMain* Main(Dialogs& dialogs);

// The empty counting loop that keeps the splash on screen; the compiler must not remove it.
void busyDelay(long steps);

}  // namespace bv
