// Open, Save and Save As through the main window: the file name, the file flag and the caption
// they keep, the dialogs they show, and what a file that cannot be read or written leaves alone.
#include "documents_fixture.h"
#include <QAction>
#include <QFileInfo>
#include <QSet>

using namespace bv;
using docs::DocState;
using docs::Documents;
using docs::here;
using docs::writeMapFile;
using docs::kOpen;
using docs::kRoutes;
using docs::kSave;
using docs::Route;
using docs::routeName;

TEST_F(Documents, SaveWithoutAFileRunsSaveAsThenWritesAtOnceAndReports) {
    for (Route r : kRoutes) {
        SCOPED_TRACE(routeName(r));
        w->HasFileName = false;
        w->MapFileName.clear();
        docs::drawMarks(surface(), int(r));
        const QString path = here(QStringLiteral("route%1.bmp").arg(int(r)));

        // No file yet: the Save As dialog, and no message of its own.
        dialogs.expectSave(path);
        run(kSave, r);
        EXPECT_EQ(lastDialog().kind, bvtest::Expected::Save);
        EXPECT_EQ(lastDialog().title, QStringLiteral("Save As"));
        EXPECT_EQ(docs::mapFile(path), canvasImage());
        EXPECT_EQ(w->MapFileName, path);
        EXPECT_TRUE(w->HasFileName);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - route%1.bmp").arg(int(r)));

        // With a file: written without a dialog, then reported with the full path.
        click(1, 5, 5);
        dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
        run(kSave, r);
        EXPECT_FALSE(dialogs.pending());
        EXPECT_EQ(docs::mapFile(path), canvasImage());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - route%1.bmp").arg(int(r)));
    }
}

TEST_F(Documents, SaveAsOntoAnExistingFileAnsweredNoThenYes) {
    const QString existing = here(QStringLiteral("existing.bmp"));
    writeMapFile(existing, RGB(1, 2, 3));
    const QByteArray oldBytes = docs::readFile(existing);

    // First without a file of its own: No leaves everything, and Save asks for a name again.
    docs::drawMarks(surface());
    const DocState before = state();
    dialogs.expectSave(existing).expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbNo,
                                               QStringLiteral("Warning"));
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(docs::readFile(existing), oldBytes);
    EXPECT_EQ(state(), before);
    dialogs.expectSaveCancel();
    w->mnuFileSave_Click();
    EXPECT_EQ(state(), before);

    // With a file of its own: No, and a later Save still writes the map's own file.
    const QString own = here(QStringLiteral("own.bmp"));
    saveAs(own);
    dialogs.expectSave(existing).expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbNo,
                                               QStringLiteral("Warning"));
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(docs::readFile(existing), oldBytes);
    EXPECT_EQ(w->MapFileName, own);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - own.bmp"));
    click(1, 25, 5);
    dialogs.expectMessage(QStringLiteral("Map saved as ") + own, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    EXPECT_EQ(docs::mapFile(own), canvasImage());
    EXPECT_EQ(docs::readFile(existing), oldBytes);

    // Yes: the existing file takes the map, and the map takes its name.
    dialogs.expectSave(existing).expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbYes,
                                               QStringLiteral("Warning"));
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(docs::mapFile(existing), canvasImage());
    EXPECT_EQ(w->MapFileName, existing);
    EXPECT_TRUE(w->HasFileName);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - existing.bmp"));
}

TEST_F(Documents, FileNamePresetAfterOpenAndAfterNew) {
    const QString opened = here(QStringLiteral("maps/opened.bmp"));
    writeMapFile(opened, RGB(40, 80, 120));
    openMap(opened);

    // Save As offers the opened file's full path.
    dialogs.expectSaveCancel();
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(lastDialog().state.FileName, opened);

    // After New the map has no file, but Save (running Save As) still offers that path.
    asAfterNew();
    dialogs.expectSaveCancel();
    w->mnuFileSave_Click();
    EXPECT_EQ(lastDialog().kind, bvtest::Expected::Save);
    EXPECT_EQ(lastDialog().state.FileName, opened);
    EXPECT_FALSE(w->HasFileName);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault"));

    // Open presets nothing: its file-name box holds what the dialog last returned.
    const QString saved = here(QStringLiteral("maps/saved.bmp"));
    saveAs(saved);
    dialogs.expectOpenCancel();
    w->mnuFileOpen_Click();
    EXPECT_EQ(lastDialog().state.FileName, saved);
    EXPECT_EQ(w->MapFileName, saved);  // the cancel changed nothing
}

TEST_F(Documents, StartUpSaveAsOffersNoName) {
    dialogs.expectSaveCancel();
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(lastDialog().state.FileName, QString());
}

// A typed name is used as it is: no extension is added, and the caption shows it.
class TypedNames : public Documents, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedNames, WrittenUnderExactlyThatName) {
    const QString name = QString::fromUtf8(GetParam());
    const QString path = here(name);
    docs::drawMarks(surface());
    saveAs(path);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bmp")));
    // Nothing else was written beside it: the folder holds the map and the snapshot only.
    const QStringList names = docs::entries(QDir::currentPath());
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>({name, QStringLiteral("bvtmp.~mp")}));
    EXPECT_TRUE(docs::readFile(path).startsWith("BM"));
    EXPECT_EQ(docs::mapFile(path), canvasImage());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - ") + name);
    EXPECT_EQ(w->MapFileName, path);

    // Saved again under the same name, not under one with an extension.
    dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bmp")));
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNames,
                         ::testing::Values("plainmap", "map.png", "my map.v2", "dungeon.BMP", ".hiddenmap", "Kärte ü"));

// The caption shows what follows the last separator, however deep the folder.
struct CaptionCase {
    const char* relative;
    const char* caption;
};

class OpenCaptions : public Documents, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(OpenCaptions, ShowOnlyTheFileName) {
    const CaptionCase c = GetParam();
    const QString path = here(QString::fromUtf8(c.relative));
    writeMapFile(path, RGB(9, 99, 199));
    openMap(path);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->MapFileName, path);
    EXPECT_TRUE(w->HasFileName);
    EXPECT_EQ(canvasImage().pixel(10, 10) & 0xFFFFFF, toQRgb(RGB(9, 99, 199)) & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenCaptions,
                         ::testing::Values(CaptionCase{"top.bmp", "Brimvault - top.bmp"},
                                           CaptionCase{"a/b/c/d/deep.bmp", "Brimvault - deep.bmp"},
                                           CaptionCase{"dots.in.folder/map", "Brimvault - map"},
                                           CaptionCase{"with space/Ünïcode Map.BMP", "Brimvault - Ünïcode Map.BMP"},
                                           CaptionCase{"x/y.bmp/z.jpeg.bmp", "Brimvault - z.jpeg.bmp"}));

TEST_F(Documents, EveryDialogReadsTheMapFolderAgain) {
    // No settings file: no initial folder.
    dialogs.expectOpenCancel();
    run(kOpen, Route::MenuItem);
    EXPECT_EQ(lastDialog().state.InitDir, QString());

    docs::writeSettings("[Map]\nDir=/srv/maps/first\n");
    dialogs.expectOpenCancel();
    run(kOpen, Route::ToolBarButton);
    EXPECT_EQ(lastDialog().title, QStringLiteral("Open"));
    EXPECT_EQ(lastDialog().state.Filter, QStringLiteral("Map files (*.bmp)|*.bmp"));
    EXPECT_EQ(lastDialog().state.InitDir, QStringLiteral("/srv/maps/first"));
    EXPECT_FALSE(lastDialog().state.CancelError);

    // Changed between two dialogs: the next one shows the new folder.
    docs::writeSettings("[Map]\nDir=/srv/maps/second\n");
    dialogs.expectSaveCancel();
    w->menuItems.value(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_EQ(lastDialog().title, QStringLiteral("Save As"));
    EXPECT_EQ(lastDialog().state.Filter, QStringLiteral("Map files (*.bmp)|*.bmp"));
    EXPECT_EQ(lastDialog().state.InitDir, QStringLiteral("/srv/maps/second"));
    EXPECT_FALSE(lastDialog().state.CancelError);

    // The file read is the one in the start-up folder, wherever the current directory went.
    QDir().mkdir(QStringLiteral("elsewhere"));
    docs::writeFile(here(QStringLiteral("elsewhere/Brimvlt.ini")), "[Map]\nDir=/wrong\n");
    const QString start = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("elsewhere"));
    dialogs.expectOpenCancel();
    w->mnuFileOpen_Click();
    QDir::setCurrent(start);
    EXPECT_EQ(lastDialog().state.InitDir, QStringLiteral("/srv/maps/second"));
}

// Settings files edited by hand: the map folder still comes through.
struct SettingsCase {
    const char* name;
    const char* text;
    const char* mapDir;
};

class HandWrittenSettings : public Documents, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(HandWrittenSettings, GiveTheMapFolderAsInitialFolder) {
    const SettingsCase c = GetParam();
    docs::writeSettings(c.text);
    dialogs.expectOpenCancel().expectSaveCancel();
    w->mnuFileOpen_Click();
    EXPECT_EQ(lastDialog().state.InitDir, QString::fromUtf8(c.mapDir)) << c.name;
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(lastDialog().state.InitDir, QString::fromUtf8(c.mapDir)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandWrittenSettings,
    ::testing::Values(
        SettingsCase{"blanks and case", "  [ map ]  \r\n   DIR   =   /home/ann/maps  \r\n", "/home/ann/maps"},
        SettingsCase{"comments and other sections",
                     "; my settings\n\n[Custom]\nDir=/home/ann/tiles\n[Color]\nCanvas=16777215\n\n[MAP]\nGrid=1\ndir=/data/my maps\n"
                     "Unknown=x\n",
                     "/data/my maps"},
        SettingsCase{"tabs and a duplicate key", "[Map]\n\tDir\t=\t/first\t\nDir=/second\n", "/first"},
        SettingsCase{"quoted", "[Map]\nDir=\" /with blanks/ \"\n", " /with blanks/ "},
        SettingsCase{"no map section", "[Custom]\nDir=/home/ann/tiles\n", ""},
        SettingsCase{"empty value", "[Map]\nDir=\n", ""},
        SettingsCase{"relative folder", "[Map]\nDir=maps\n", "maps"},
        SettingsCase{"no newline at the end", "[Map]\nDir=/last/line", "/last/line"}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// Files that cannot become the map: a clear message naming the file, and nothing changes, so
// the next Save cannot overwrite the wrongly picked file.
struct BadOpen {
    const char* name;
    std::function<void(const QString& path)> make;
};

class OpenRefused : public Documents, public ::testing::WithParamInterface<BadOpen> {};

TEST_P(OpenRefused, LeavesTheMapItsFileAndTheCaption) {
    const BadOpen c = GetParam();
    const QString good = here(QStringLiteral("good.bmp"));
    writeMapFile(good, RGB(200, 100, 50));
    openMap(good);
    docs::drawMarks(surface());
    click(1, 5, 5);
    const bool undoOn = w->toolbarButtons[6]->isEnabled();
    const QByteArray snapshotBefore = snapshotBytes();
    const DocState before = state();

    const QString bad = here(QStringLiteral("picked/bad.bmp"));
    QDir().mkpath(here(QStringLiteral("picked")));
    c.make(bad);
    const QByteArray badBytes = docs::readFile(bad);
    dialogs.expectOpen(bad).expectMessageStartingWith(QStringLiteral("The map could not be opened."), vbOKOnly);
    w->mnuFileOpen_Click();
    ASSERT_FALSE(dialogs.pending());
    EXPECT_TRUE(lastDialog().text.contains(QStringLiteral("bad.bmp"))) << lastDialog().text.toStdString();
    EXPECT_EQ(lastDialog().title, QStringLiteral("Brimvlt"));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(w->toolbarButtons[6]->isEnabled(), undoOn);
    EXPECT_EQ(snapshotBytes(), snapshotBefore);

    // Save still writes the map's own file, and the picked file stays as it was.
    dialogs.expectMessage(QStringLiteral("Map saved as ") + good, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    EXPECT_EQ(docs::mapFile(good), canvasImage());
    EXPECT_EQ(docs::readFile(bad), badBytes);
}

QByteArray validBmp() {
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    const QString tmp = QDir::current().absoluteFilePath(QStringLiteral("valid-source.bmp"));
    SavePicture(Picture(img), tmp);
    const QByteArray bytes = docs::readFile(tmp);
    QFile::remove(tmp);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenRefused,
    ::testing::Values(
        BadOpen{"text", [](const QString& p) { docs::writeFile(p, "These are my notes, not a map.\n"); }},
        BadOpen{"empty", [](const QString& p) { docs::writeFile(p, QByteArray()); }},
        BadOpen{"truncated", [](const QString& p) { docs::writeFile(p, validBmp().left(validBmp().size() / 2)); }},
        BadOpen{"header only", [](const QString& p) { docs::writeFile(p, validBmp().left(54)); }},
        BadOpen{"damaged header",
                [](const QString& p) {
                    QByteArray b = validBmp();
                    b[28] = 7;  // seven bits a pixel
                    docs::writeFile(p, b);
                }},
        BadOpen{"missing", [](const QString&) {}},
        BadOpen{"folder", [](const QString& p) { QDir().mkpath(p); }}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(Documents, RefusedOpenAtStartUpKeepsTheMapWithoutAFile) {
    const QString bad = here(QStringLiteral("notes.bmp"));
    docs::writeFile(bad, "plain text");
    const DocState before = state();
    dialogs.expectOpen(bad).expectMessageStartingWith(QStringLiteral("The map could not be opened."), vbOKOnly);
    w->mnuFileOpen_Click();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(w->MapFileName, QString());
    EXPECT_FALSE(w->HasFileName);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault"));
    // Save still asks for a name, offering none.
    dialogs.expectSaveCancel();
    w->mnuFileSave_Click();
    EXPECT_EQ(lastDialog().state.FileName, QString());
}

TEST_F(Documents, CancelledOpenAndSaveAsChangeNothing) {
    const QString good = here(QStringLiteral("good.bmp"));
    writeMapFile(good, RGB(3, 4, 5));
    openMap(good);
    docs::drawMarks(surface());
    const DocState before = state();
    const QByteArray bytes = docs::readFile(good);
    dialogs.expectOpenCancel().expectSaveCancel();
    w->mnuFileOpen_Click();
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(docs::readFile(good), bytes);
}

TEST_F(Documents, AMapFolderLongerThanTheBufferIsCutTo2047Characters) {
    const QByteArray folder = "/" + QByteArray(2999, 'm');
    docs::writeSettings("[Map]\nDir=" + folder + "\n");
    dialogs.expectOpenCancel();
    w->mnuFileOpen_Click();
    EXPECT_EQ(lastDialog().state.InitDir, QString::fromLatin1(folder.left(2047)));
}

TEST_F(Documents, OpenTakesAnyPictureWhateverItsExtension) {
    // A JPEG under a name of its own: it becomes the map, and Save writes a bitmap there.
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(qRgb(250, 250, 250));
    const QString path = here(QStringLiteral("scan.map"));
    ASSERT_TRUE(photo.save(path, "JPEG", 100));
    const QByteArray snapshotBefore = snapshotBytes();
    openMap(path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brimvault - scan.map"));
    EXPECT_TRUE(w->HasFileName);
    const QImage shown = canvasImage();
    EXPECT_NEAR(qRed(shown.pixel(60, 40)), 250, 3);
    // Open writes no snapshot and leaves Undo as it was.
    EXPECT_EQ(snapshotBytes(), snapshotBefore);
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());

    dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    EXPECT_TRUE(docs::readFile(path).startsWith("BM"));
    EXPECT_EQ(docs::mapFile(path), canvasImage());
}

namespace {
// Scripted dialogs that, when the program reports a saved map, look at the file right then.
class DialogsCheckingTheFile : public bvtest::ScriptedDialogs {
public:
    QImage canvasAtSave;
    QImage fileWhenTold;
    int MsgBox(QWidget* owner, const QString& text, int style, const QString& title) override {
        const QString prefix = QStringLiteral("Map saved as ");
        if (text.startsWith(prefix)) fileWhenTold = docs::mapFile(text.mid(prefix.size()));
        return ScriptedDialogs::MsgBox(owner, text, style, title);
    }
};
}  // namespace

TEST(DocumentsSavedNotice, ComesOnlyOnceTheFileIsWhole) {
    DialogsCheckingTheFile checking;
    frmMain win(checking);
    win.Load();
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    docs::drawMarks(win.Canvas->hDC());
    const QString path = here(QStringLiteral("whole.bmp"));
    docs::writeMapFile(path, RGB(1, 1, 1));  // an earlier file of that name
    win.MapFileName = path;
    win.HasFileName = true;
    checking.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    win.mnuFileSave_Click();
    checking.verifyAllShown();
    EXPECT_EQ(checking.fileWhenTold, win.Canvas->hDC().image());
}

// A dot-file is only hidden by name here: saving over it still asks first.
TEST_F(Documents, SaveAsOntoADotFileAsksFirst) {
    const QString path = QDir::current().filePath(QStringLiteral(".hidden-map.bmp"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dialogs.expectSave(path);
    dialogs.expectMessage(QStringLiteral("File already exists. Are you sure?"), bv::vbYesNoExclamation, bv::vbNo,
                          QStringLiteral("Warning"));
    w->mnuFileSaveAs_Click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}
