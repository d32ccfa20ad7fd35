#include "Main.h"
#include "frmMain.h"
#include "frmSplash.h"
#include <QCoreApplication>

namespace bv {

frmMain* MainForm = nullptr;

void busyDelay(long steps) {
    // volatile keeps every step: the loop's only effect is the time it takes.
    volatile long i = 1;
    while (i <= steps) i = i + 1;
}

frmMain* Main(Dialogs& dialogs) {
    auto* splash = new frmSplash();
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Form_Load();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    MainForm = new frmMain(dialogs);
    MainForm->setAttribute(Qt::WA_DeleteOnClose);
    MainForm->Load();

    busyDelay(3000000);

    splash->close();
    MainForm->show();
    return MainForm;
}

}  // namespace bv
