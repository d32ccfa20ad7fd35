/*
 * Runs bv::Main before the event loop, with a dialogs object that outlives both.
 */
#include "Main.h"
#include "platform/Dialogs.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimvault"));
    bv::QtDialogs dialogs;
    bv::Main(dialogs);
    return app.exec();
}
