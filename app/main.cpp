#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setObjectName("frmMain");
    w.setWindowTitle("Brimvault");
    w.resize(787, 537);
    w.show();
    return app.exec();
}
