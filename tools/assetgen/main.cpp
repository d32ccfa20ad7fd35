// assetgen: draws every picture of the program and writes them under assets/; with --sheet it
// also writes a contact sheet of them for review. The same run always writes the same bytes.
//   assetgen --out DIR [--sheet FILE.png]
//   assetgen --check DIR     exit status 1 when a file under DIR differs from what is drawn
#include "Art.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

// Draws all the pictures into one list in memory, then runs the requested jobs on it in a fixed
// order: check, write, contact sheet. The options can be combined, but a job that fails ends the
// run, so a failed check means nothing is written. Exit status is 0 for success, 1 for a failed
// job and 2 for wrong arguments.
int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString out, sheet, check;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option given last, without a value, falls through to the usage message. A repeated
        // option keeps its last value.
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (args[i] == "--sheet" && i + 1 < args.size()) sheet = args[++i];
        else if (args[i] == "--check" && i + 1 < args.size()) check = args[++i];
        else {
            std::fprintf(stderr, "usage: assetgen [--out DIR] [--sheet FILE.png] [--check DIR]\n");
            return 2;
        }
    }
    if (out.isEmpty() && sheet.isEmpty() && check.isEmpty()) {
        std::fprintf(stderr, "usage: assetgen [--out DIR] [--sheet FILE.png] [--check DIR]\n");
        return 2;
    }
    std::vector<art::Asset> assets;
    // Each group is taken by value because the elements of an initializer list are const; the copy
    // is what allows its assets to be moved out.
    for (auto group : {art::cathedralTiles(), art::dungeonTiles(), art::tsrTiles(), art::villageTiles(), art::segments(),
                       art::windowArt(), art::aboutArt()})
        for (art::Asset& a : group) assets.push_back(std::move(a));

    if (!check.isEmpty()) {
        int stale = 0;
        for (const art::Asset& a : assets) {
            QFile f(QDir(check).filePath(a.path));
            // A file that cannot be opened counts as stale too. The loop goes on after a mismatch
            // so that one run names them all; extra files in the directory are not noticed.
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != a.bytes) {
                std::fprintf(stderr, "assetgen: %s is missing or differs from what is drawn\n", qPrintable(a.path));
                ++stale;
            }
        }
        if (stale) return 1;
        std::printf("assetgen: all %zu pictures under %s are up to date\n", assets.size(), qPrintable(check));
    }
    if (!out.isEmpty()) {
        for (const art::Asset& a : assets) {
            const QString path = QDir(out).filePath(a.path);
            QDir().mkpath(QFileInfo(path).path());
            QSaveFile f(path);
            // QSaveFile replaces the target at commit, so a failure leaves the old file in place,
            // though pictures written earlier in the loop remain.
            if (!f.open(QIODevice::WriteOnly) || f.write(a.bytes) != a.bytes.size() || !f.commit()) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        std::printf("assetgen: wrote %zu pictures under %s\n", assets.size(), qPrintable(out));
    }
    if (!sheet.isEmpty()) {
        if (!art::contactSheet(assets).save(sheet, "png")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(sheet));
            return 1;
        }
        std::printf("assetgen: contact sheet %s\n", qPrintable(sheet));
    }
    return 0;
}
