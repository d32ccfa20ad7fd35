// The map-document tests' fixture and helpers: the main window with the document's state at
// hand, the ways a command starts, files in the test's folder, the settings file written by
// hand, marks drawn on the canvas, and map files read back.
#pragma once
#include "MainWindowFixture.h"
#include "platform/PictureFiles.h"
#include "platform/Raster.h"
#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <gtest/gtest.h>
#include <unistd.h>

namespace docs {

// The full path of a name in the test's folder (StartDir).
inline QString here(const QString& name) { return QDir::current().absoluteFilePath(name); }

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The settings file Brimvlt.ini, written as a user would edit it.
inline void writeSettings(const QByteArray& text) { writeFile(here(QStringLiteral("Brimvlt.ini")), text); }

// A map file as the program reads it, RGB32; null when it cannot be read.
inline QImage mapFile(const QString& path) {
    const bv::PictureResult r = bv::LoadPicture(path);
    return r.ok() ? r.picture.image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Draws content that no blank or tile-only canvas has: blocks in the primary colours and a strip
// where every pixel differs, so a swapped channel, a flipped row or a lost column shows.
inline void drawMarks(bv::Surface& s, int seed = 0) {
    bv::FillBox(s, 100, 100, 139, 119, bv::RGB(255, 0, 0));
    bv::FillBox(s, 140, 100, 179, 119, bv::RGB(0, 255, 0));
    bv::FillBox(s, 180, 100, 219, 119, bv::RGB(0, 0, 255));
    for (int y = 200; y < 216; ++y)
        for (int x = 0; x < s.width(); ++x)
            bv::SetPixelV(s, x, y, bv::RGB((x * 7 + seed) & 255, (y * 13 + x) & 255, (x * y + seed * 31) & 255));
}

// Names in a folder, for checks that a failed save left no temporary file behind.
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Rights are no obstacle to root: tests that rely on them say so and skip.
inline bool runningAsRoot() { return geteuid() == 0; }

// A valid map file on disk, one colour, different from the blank canvas.
inline void writeMapFile(const QString& path, bv::Color fill) {
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(bv::toQRgb(fill));
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(bv::SavePicture(bv::Picture(img), path), QString());
}

// The document as the user sees it.
struct DocState {
    QString MapFileName;
    bool HasFileName;
    QString caption;
    QImage canvas;
    bool operator==(const DocState&) const = default;
};

// The ways a command starts: its handler, its menu item, its tool-bar button, the tool bar's
// own click handler with the button's key, and the menu item's shortcut.
enum class Route { Handler, MenuItem, ToolBarButton, ToolBarKey, Shortcut };
inline const Route kRoutes[] = {Route::Handler, Route::MenuItem, Route::ToolBarButton, Route::ToolBarKey, Route::Shortcut};
inline std::string routeName(Route r) {
    const char* names[] = {"Handler", "MenuItem", "ToolBarButton", "ToolBarKey", "Shortcut"};
    return names[int(r)];
}

// A command of the File and Edit menus that has a tool-bar button.
struct Command {
    const char* item;  // the menu item's name
    int button;        // index into toolbarButtons
    const char* key;   // the button's key
    void (bv::frmMain::*handler)();
};
inline const Command kOpen{"mnuFileOpen", 1, "Open", &bv::frmMain::mnuFileOpen_Click};
inline const Command kSave{"mnuFileSave", 2, "Save", &bv::frmMain::mnuFileSave_Click};
inline const Command kUndo{"mnuEditUndo", 6, "Undo", &bv::frmMain::mnuEditUndo_Click};

class Documents : public bvtest::MainWindowTest {
protected:
    DocState state() { return {w->MapFileName, w->HasFileName, w->windowTitle(), canvasImage()}; }

    void run(const Command& c, Route r) {
        QAction* item = w->menuItems.value(QString::fromLatin1(c.item));
        switch (r) {
        case Route::Handler: (w.get()->*c.handler)(); break;
        case Route::MenuItem: item->trigger(); break;
        case Route::ToolBarButton: w->toolbarButtons[c.button]->trigger(); break;
        case Route::ToolBarKey: w->tbToolBar_ButtonClick(QString::fromLatin1(c.key)); break;
        case Route::Shortcut: QTest::keySequence(w.get(), item->shortcut()); break;
        }
    }
    void openMap(const QString& path) {
        dialogs.expectOpen(path);
        w->mnuFileOpen_Click();
        ASSERT_FALSE(dialogs.pending());
    }
    void saveAs(const QString& path) {
        dialogs.expectSave(path);
        w->mnuFileSaveAs_Click();
        ASSERT_FALSE(dialogs.pending());
    }
    // What New leaves: no file, the caption without a name, the file name kept.
    void asAfterNew() {
        w->HasFileName = false;
        w->setWindowTitle(QStringLiteral("Brimvault"));
    }
    const bvtest::Seen& lastDialog() { return dialogs.seen().back(); }
    // The snapshot file's bytes, once the writes under way are done.
    QByteArray snapshotBytes() {
        w->snapshot.waitForWrites();
        return readFile(w->snapshot.filePath());
    }
};

}  // namespace docs
