// The custom-tiles browser driven as a user drives it: the folder from the settings file, the
// drive, folder and file lists, picking a picture file as the custom tile (its preview, cursor,
// size text, status and mode), stamping it, and files or folders that cannot be used.
#include "MainWindowFixture.h"
#include "platform/FileLists.h"
#include "platform/PictureButton.h"
#include "platform/PictureFiles.h"
#include "settings/IniFile.h"
#include "tiles/CustomTiles.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTransform>
#include <vector>

using namespace bv;

namespace {

// A picture with a distinct colour in every pixel, so a misplaced or mis-scaled copy cannot pass.
QImage pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7 + 13) & 255, (y * 11 + 5) & 255, (x * y + 90) & 255));
    return img;
}

QString tilesDir() { return QDir::current().absoluteFilePath(QStringLiteral("tiles")); }

// Writes a w x h picture into the tiles folder (or another): bitmaps through our own writer,
// others through Qt.
void writePicture(const QString& name, int w, int h, const QString& folder = tilesDir()) {
    const QString path = folder + QLatin1Char('/') + name;
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        ASSERT_EQ(SavePicture(Picture(pattern(w, h)), path), QString());
    } else {
        ASSERT_TRUE(pattern(w, h).save(path, name.section(QLatin1Char('.'), -1).toUpper().toLatin1().constData())) << path.toStdString();
    }
}

void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(tilesDir() + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Start-up finds a settings file in its folder naming the tiles folder.
class CustomTilesTest : public bvtest::MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("tiles/sub")));
        writeSettings(QStringLiteral("[Custom]\nDir=%1\n").arg(tilesDir()));
        MainWindowTest::SetUp();
    }

    static void writeSettings(const QString& text) {
        QFile f(QDir::current().absoluteFilePath(QStringLiteral("Brimvlt.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    // Starts the program again, as after a change of the settings file.
    void restart() {
        w.reset();
        w = std::make_unique<frmMain>(dialogs);
        w->Load();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    void chooseCustom() { w->setTileSetIndex(4); }

    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < w->File1->count(); ++i) names << w->File1->item(i)->text();
        return names;
    }

    // A real click on the entry of the file list.
    void clickFile(const QString& name) {
        const QList<QListWidgetItem*> found = w->File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w->File1->scrollToItem(found[0]);
        const QRect r = w->File1->visualItemRect(found[0]);
        QTest::mouseClick(w->File1->viewport(), Qt::LeftButton, {}, r.center());
    }

    void pick(const QString& name) {
        chooseCustom();
        clickFile(name);
    }

    // Everything a pick may change, to show that a failed one changed nothing.
    struct State {
        Picture custom, picture1;
        QSize customSize, picture1Size;
        QString label2, label5, status, lbMode;
        double cursorW, cursorH;
        bool wall, door;
    };
    State state() const {
        return {w->Custom->picture(), w->Picture1->picture(), w->Custom->size(), w->Picture1->size(), w->Label2->text(),
                w->Label5->text(), w->statusLabel->text(), w->lbMode->text(), w->Shape1->Width(), w->Shape1->Height(),
                w->mode.WallMode, w->mode.DoorMode};
    }
    static void expectSame(const State& a, const State& b) {
        EXPECT_TRUE(a.custom.sameObject(b.custom));
        EXPECT_TRUE(a.picture1.sameObject(b.picture1));
        EXPECT_EQ(a.customSize, b.customSize);
        EXPECT_EQ(a.picture1Size, b.picture1Size);
        EXPECT_EQ(a.label2, b.label2);
        EXPECT_EQ(a.label5, b.label5);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.lbMode, b.lbMode);
        EXPECT_EQ(a.cursorW, b.cursorW);
        EXPECT_EQ(a.cursorH, b.cursorH);
        EXPECT_EQ(a.wall, b.wall);
        EXPECT_EQ(a.door, b.door);
    }
};

TEST_F(CustomTilesTest, SettingsFolderIsListedWhenCustomIsChosen) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    writePicture(QStringLiteral("Boulder.JPG"), 30, 30);
    writePicture(QStringLiteral("a.ico"), 16, 16);
    writeBytes(QStringLiteral("notes.txt"), "not a tile");
    writeBytes(QStringLiteral("c.rle"), "");
    chooseCustom();
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->File1->Path(), tilesDir());
    // Only the pattern's kinds, matched without regard to case, sorted by name; no folders.
    EXPECT_EQ(listed(), QStringList({"a.ico", "Boulder.JPG", "c.rle", "wall.bmp"}));
    // A file added while another set is shown appears when "Custom" is chosen again.
    w->setTileSetIndex(0);
    writePicture(QStringLiteral("door.bmp"), 20, 20);
    chooseCustom();
    EXPECT_EQ(listed(), QStringList({"a.ico", "Boulder.JPG", "c.rle", "door.bmp", "wall.bmp"}));
}

TEST_F(CustomTilesTest, BrowserControlsKeepTheirDesign) {
    EXPECT_EQ(w->Drive1->geometry(), QRect(8, 16, 73, 21));
    EXPECT_EQ(w->Label5->geometry(), QRect(88, 20, 57, 17));
    EXPECT_EQ(w->Dir1->geometry(), QRect(8, 40, 137, 81));
    EXPECT_EQ(w->File1->geometry(), QRect(8, 120, 137, 188));
    EXPECT_EQ(w->File1->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(w->File1->font().pixelSize(), 11);
    EXPECT_EQ(w->File1->Pattern(), QStringLiteral("*.emf;*.wmf;*.cur;*.ico;*.jpg;*.gif;*.bmp;*.rle"));
    EXPECT_EQ(w->Label5->text(), QString());
    // The folder list starts where the file list does, at the settings' folder.
    EXPECT_EQ(w->Dir1->Path(), tilesDir());
    EXPECT_EQ(w->File1->Path(), tilesDir());
}

// One picked file: its size, the preview's size and whether the preview is the picture itself.
struct Pick {
    const char* file;
    int w, h;
    int previewW, previewH;
    bool sharedPicture;  // object assignment (no scaled copy) rather than a scaled preview
    int clickX, clickY;  // where the canvas is clicked
    int cellX, cellY;    // the corner it snaps to
};

class CustomTilePick : public CustomTilesTest, public ::testing::WithParamInterface<Pick> {};

TEST_P(CustomTilePick, PickedFileBecomesTheCustomTile) {
    const Pick c = GetParam();
    const QString name = QString::fromLatin1(c.file);
    writePicture(name, c.w, c.h);
    const Picture before = w->Picture1->picture();
    pick(name);

    ASSERT_EQ(w->Custom->ScaleWidth(), c.w);
    ASSERT_EQ(w->Custom->ScaleHeight(), c.h);
    const Picture tile = w->Custom->picture();
    // The stamp source holds the file's picture (a JPEG as decoded, compared with a fresh load).
    EXPECT_EQ(tile.image().convertToFormat(QImage::Format_RGB32),
              LoadPicture(tilesDir() + QLatin1Char('/') + name).picture.image().convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(w->Picture1->size(), QSize(c.previewW, c.previewH));
    const QImage preview = w->Picture1->hDC().image();
    if (c.sharedPicture) {
        EXPECT_TRUE(w->Picture1->picture().sameObject(tile));
        EXPECT_TRUE(bvtest::sameRect(preview, 0, 0, tile.image(), 0, 0, c.w, c.h));
    } else {
        // The picture object of the tile chosen before stays; the preview is drawn on the box.
        EXPECT_TRUE(w->Picture1->picture().sameObject(before));
        Surface expected(c.previewW, c.previewH, kWhite);
        StretchBlt(expected, 0, 0, c.previewW, c.previewH, w->Custom->hDC(), 0, 0, c.w, c.h, SRCCOPY);
        EXPECT_TRUE(bvtest::sameRect(preview, 0, 0, expected.image(), 0, 0, c.previewW, c.previewH));
    }

    EXPECT_EQ(w->Shape1->Width(), c.w);
    EXPECT_EQ(w->Shape1->Height(), c.h);
    EXPECT_TRUE(w->Shape1->isHidden());
    EXPECT_EQ(w->Label2->text(), name);
    EXPECT_EQ(w->Label5->text(), QStringLiteral("%1x%2").arg(c.w).arg(c.h));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Custom tile selected: ") + name);
    EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
    EXPECT_EQ(w->focusWidget(), w->Canvas);

    // The canvas stamps the whole tile from the snapped cell's corner, nothing beyond it.
    click(1, c.clickX, c.clickY);
    const QImage img = canvasImage();
    EXPECT_TRUE(bvtest::sameRect(img, c.cellX, c.cellY, tile.image(), 0, 0, c.w, c.h));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(c.cellX + c.w, c.cellY, 20, c.h), kWhite));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(c.cellX, c.cellY + c.h, c.w, 20), kWhite));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(0, 0, c.cellX, c.cellY), kWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CustomTilePick,
    ::testing::Values(Pick{"wall.bmp", 40, 20, 40, 20, true, 45, 25, 40, 20},
                      Pick{"big.jpg", 120, 60, 60, 30, false, 205, 105, 200, 100},
                      Pick{"tall.bmp", 50, 100, 30, 60, false, 65, 45, 60, 40},
                      Pick{"square.bmp", 100, 100, 60, 60, false, 5, 5, 0, 0},
                      Pick{"sixty.bmp", 60, 60, 60, 60, true, 85, 65, 80, 60},
                      Pick{"thin.bmp", 61, 10, 60, 10, false, 25, 25, 20, 20},   // 9.84 high, held as 10
                      Pick{"half.bmp", 30, 30, 30, 30, true, 25, 45, 20, 40}));  // one and a half cells each way

TEST_F(CustomTilesTest, PickingInWallOrDoorModeReturnsToTileWithoutShowingTheCursor) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    for (int presses : {1, 2}) {  // Wall, then Door
        SCOPED_TRACE(presses);
        w->setTileSetIndex(0);
        for (int i = 0; i < presses; ++i) QTest::mouseClick(w->WallButton, Qt::LeftButton);
        ASSERT_FALSE(w->mode.isTile());
        pick(QStringLiteral("wall.bmp"));
        EXPECT_TRUE(w->mode.isTile());
        EXPECT_EQ(w->lbMode->text(), QStringLiteral("Tile"));
        EXPECT_TRUE(w->WallButton->picture().sameObject(w->pbTilemode->picture()));
        EXPECT_TRUE(w->Shape1->isHidden());
        EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Custom tile selected: wall.bmp"));
        // The next move over the canvas shows it at the tile's full size.
        move(0, 105, 105);
        EXPECT_TRUE(w->Shape1->isVisible());
        EXPECT_EQ(QSize(int(w->Shape1->Width()), int(w->Shape1->Height())), QSize(40, 20));
    }
}

TEST_F(CustomTilesTest, PaletteTileAfterwardsEmptiesTheSizeText) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    pick(QStringLiteral("wall.bmp"));
    ASSERT_EQ(w->Label5->text(), QStringLiteral("40x20"));
    w->setTileSetIndex(0);
    clickPalette(QStringLiteral("pbfloor"));
    EXPECT_EQ(w->Label5->text(), QString());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Floor"));
}

TEST_F(CustomTilesTest, SmallCustomTileStaysTheStampAcrossSets) {
    writePicture(QStringLiteral("half.bmp"), 30, 30);
    pick(QStringLiteral("half.bmp"));
    const Picture tile = w->Custom->picture();
    w->setTileSetIndex(1);
    chooseCustom();
    EXPECT_TRUE(w->Custom->picture().sameObject(tile));
    click(1, 5, 5);
    EXPECT_TRUE(bvtest::sameRect(canvasImage(), 0, 0, tile.image(), 0, 0, 30, 30));
}

// What happens between picking a 100 x 80 file (larger than the preview) and the next stamp.
enum class Step { OtherSet, Custom, RotateRight, FlipOutsideCustom, PaletteTile };
// What that stamp must be.
enum class Stamped { File, FileTurnedRight, PaletteFloor, TurnedPreview };

struct AfterLargeFile {
    const char* name;
    std::vector<Step> steps;
    Stamped stamped;
};
void PrintTo(const AfterLargeFile& c, std::ostream* os) { *os << c.name; }

class LargeCustomTile : public CustomTilesTest, public ::testing::WithParamInterface<AfterLargeFile> {
protected:
    void run(Step s) {
        switch (s) {
        case Step::OtherSet: w->setTileSetIndex(1); break;
        case Step::Custom: chooseCustom(); break;
        case Step::RotateRight: QTest::mouseClick(w->Rotate, Qt::LeftButton); break;
        case Step::FlipOutsideCustom:
            w->setTileSetIndex(0);
            QTest::mouseClick(w->FlipHorizontal, Qt::LeftButton);
            break;
        case Step::PaletteTile:
            w->setTileSetIndex(0);
            clickPalette(QStringLiteral("pbfloor"));
            break;
        }
    }
};

TEST_P(LargeCustomTile, ChoosingCustomAgainStampsWhatTheWindowDescribes) {
    const AfterLargeFile c = GetParam();
    writePicture(QStringLiteral("big.bmp"), 100, 80);
    pick(QStringLiteral("big.bmp"));
    const QImage file = LoadPicture(tilesDir() + QStringLiteral("/big.bmp")).picture.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(file.size(), QSize(100, 80));
    for (Step s : c.steps) run(s);
    ASSERT_EQ(w->tileSetIndex(), 4) << "every case ends with \"Custom\" chosen";

    QImage expected;
    switch (c.stamped) {
    case Stamped::File: expected = file; break;
    case Stamped::FileTurnedRight: expected = file.transformed(QTransform().rotate(90)); break;
    case Stamped::PaletteFloor: expected = w->findChild<PictureBox*>(QStringLiteral("pbfloor"))->picture().image(); break;
    case Stamped::TurnedPreview: expected = w->Picture1->picture().image(); break;
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (c.stamped == Stamped::File || c.stamped == Stamped::FileTurnedRight) {
        // The window still describes the file, and the stamp is the file at its full size.
        EXPECT_EQ(w->Label2->text(), QStringLiteral("big.bmp"));
        EXPECT_EQ(w->Label5->text(), QStringLiteral("100x80"));
        EXPECT_EQ(QSize(int(w->Shape1->Width()), int(w->Shape1->Height())), expected.size());
    }
    click(1, 5, 5);
    const QImage img = canvasImage();
    EXPECT_TRUE(bvtest::sameRect(img, 0, 0, expected, 0, 0, expected.width(), expected.height()));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(expected.width(), 0, 20, expected.height()), kWhite));
    EXPECT_TRUE(bvtest::allPixels(img, QRect(0, expected.height(), expected.width(), 20), kWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LargeCustomTile,
    ::testing::Values(AfterLargeFile{"AnotherSetAndBack", {Step::OtherSet, Step::Custom}, Stamped::File},
                      AfterLargeFile{"CustomChosenAgain", {Step::Custom}, Stamped::File},
                      AfterLargeFile{"TwiceAway", {Step::OtherSet, Step::Custom, Step::OtherSet, Step::Custom}, Stamped::File},
                      AfterLargeFile{"TurnedInCustomThenAway", {Step::RotateRight, Step::OtherSet, Step::Custom}, Stamped::FileTurnedRight},
                      // A palette tile, or a turn while a built-in set stamps the preview, gives
                      // Picture1 a picture of its own: that is what "Custom" takes then.
                      AfterLargeFile{"PaletteTileBetween", {Step::PaletteTile, Step::Custom}, Stamped::PaletteFloor},
                      AfterLargeFile{"TurnedOutsideCustom", {Step::FlipOutsideCustom, Step::Custom}, Stamped::TurnedPreview}),
    [](const ::testing::TestParamInfo<AfterLargeFile>& info) { return std::string(info.param.name); });

TEST_F(CustomTilesTest, OpeningAFolderUpdatesTheFileList) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    chooseCustom();
    // The folder list is at the start-up folder; its subfolder "tiles" opens on a double-click.
    DirList& dir = *w->Dir1;
    int row = -1;
    for (int i = 0; i < dir.count(); ++i)
        if (dir.entryPath(i) == tilesDir()) row = i;
    ASSERT_GE(row, 0);
    dir.scrollToItem(dir.item(row));
    const QRect r = dir.visualItemRect(dir.item(row));
    // The first click of a double-click, then the second, as the window system delivers them.
    QTest::mouseClick(dir.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(dir.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dir.Path(), tilesDir());
    EXPECT_EQ(w->File1->Path(), tilesDir());
    EXPECT_EQ(listed(), QStringList({"wall.bmp"}));
    // Its own subfolder is listed below it; opening it empties the file list.
    dir.setPath(tilesDir() + QStringLiteral("/sub"));
    EXPECT_EQ(w->File1->Path(), tilesDir() + QStringLiteral("/sub"));
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(CustomTilesTest, ChoosingADriveUpdatesTheFolderListThenTheFileList) {
    chooseCustom();
    DriveList& drive = *w->Drive1;
    ASSERT_EQ(drive.itemText(0), QStringLiteral("/"));
    if (drive.count() < 2) GTEST_SKIP() << "no home folder apart from the root: only one drive to choose";
    // Every drive in turn, each picked as the user picks it from the drop-down.
    for (int i = drive.count() - 1; i >= 0; --i) {
        if (drive.currentIndex() == i) drive.setCurrentIndex((i + 1) % drive.count());
        drive.setCurrentIndex(i);
        SCOPED_TRACE(drive.Drive().toStdString());
        EXPECT_EQ(w->Dir1->Path(), drive.Drive());
        EXPECT_EQ(w->File1->Path(), drive.Drive());
        const QStringList subfolders = QDir(drive.Drive()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(w->Dir1->count(), w->Dir1->currentFolderRow() + 1 + subfolders.size());
    }
}

// A file that cannot be loaded: the loader's message, and nothing of the tile changes.
struct Broken {
    const char* file;
    QByteArray (*bytes)();  // made in the test's own folder
};

class BrokenCustomTile : public CustomTilesTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenCustomTile, ReportsTheLoadersMessageAndChangesNothing) {
    const Broken c = GetParam();
    const QString name = QString::fromLatin1(c.file);
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    writeBytes(name, c.bytes());
    pick(QStringLiteral("wall.bmp"));
    QTest::mouseClick(w->WallButton, Qt::LeftButton);  // Wall mode: a failed pick keeps it
    const State before = state();
    const QString expected = LoadPicture(tilesDir() + QLatin1Char('/') + name).error;
    ASSERT_FALSE(expected.isEmpty());
    dialogs.expectMessage(expected, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    clickFile(name);
    dialogs.verifyAllShown();
    expectSame(state(), before);
    // The browser stays usable: the good file can be picked again.
    clickFile(QStringLiteral("wall.bmp"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Custom tile selected: wall.bmp"));
}

QByteArray truncatedBitmap() {
    QByteArray b;
    QFile f(QDir::current().absoluteFilePath(QStringLiteral("tmp.bmp")));
    if (SavePicture(Picture(pattern(30, 30)), f.fileName()).isEmpty() && f.open(QIODevice::ReadOnly)) b = f.readAll();
    return b.left(b.size() / 2);
}

QByteArray placeableMetafile() {
    QByteArray b(64, '\0');
    const char magic[4] = {char(0xD7), char(0xCD), char(0xC6), char(0x9A)};
    b.replace(0, 4, QByteArray(magic, 4));
    return b;
}

QByteArray hugeBitmapHeader() {
    // A header claiming 100000 x 100000 pixels, and no pixels.
    QByteArray b(54, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    b[26] = 1;
    b[28] = 24;
    return b;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenCustomTile,
                         ::testing::Values(Broken{"notapicture.bmp", [] { return QByteArray("this is plain text, not a bitmap"); }},
                                           Broken{"empty.gif", [] { return QByteArray(); }},
                                           Broken{"truncated.bmp", truncatedBitmap},
                                           Broken{"huge.bmp", hugeBitmapHeader},
                                           Broken{"drawing.wmf", placeableMetafile},
                                           Broken{"garbage.jpg", [] { return QByteArray("\xFF\xD8\xFF\x00 broken", 11); }}));

TEST_F(CustomTilesTest, FileGoneSinceListingIsReported) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    chooseCustom();
    const State before = state();
    ASSERT_TRUE(QFile::remove(tilesDir() + QStringLiteral("/wall.bmp")));
    const QString expected = LoadPicture(tilesDir() + QStringLiteral("/wall.bmp")).error;
    dialogs.expectMessage(expected, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    clickFile(QStringLiteral("wall.bmp"));
    dialogs.verifyAllShown();
    expectSame(state(), before);
}

// Settings that name no usable folder: start-up succeeds, no message, and both lists show the
// start-up folder, which holds no pictures here.
class UnusableFolder : public CustomTilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableFolder, FileListShowsTheStartFolder) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    writeSettings(QString::fromUtf8(GetParam()));
    restart();
    chooseCustom();
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(w->File1->Path(), QDir::currentPath());
    // The folder list shows the same folder and still works.
    EXPECT_EQ(w->Dir1->Path(), QDir::currentPath());
    w->Dir1->setPath(tilesDir());
    EXPECT_EQ(listed(), QStringList({"wall.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(Settings, UnusableFolder,
                         ::testing::Values("[Custom]\nDir=/no/such/folder/anywhere\n", "[Custom]\nDir=\n", "[Map]\nDir=/tmp\n",
                                           "", "[Custom]\nDir=tiles/wall.bmp\n"));

// At start-up the file list shows the folder the folder list shows, whatever the settings say.
struct StartFolder {
    const char* name;
    const char* settings;  // nullptr: no settings file
    const char* shown;     // relative to the start-up folder
    QStringList pictures;  // what the file list shows
};
void PrintTo(const StartFolder& c, std::ostream* os) { *os << c.name; }

class BrowserAtStart : public CustomTilesTest, public ::testing::WithParamInterface<StartFolder> {};

TEST_P(BrowserAtStart, BothListsShowOneFolder) {
    const StartFolder c = GetParam();
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    writePicture(QStringLiteral("rock.ico"), 16, 16, QDir::currentPath());
    writePicture(QStringLiteral("Tree.jpg"), 40, 40, QDir::currentPath());
    if (c.settings) writeSettings(QString::fromUtf8(c.settings).replace(QStringLiteral("%1"), tilesDir()));
    else ASSERT_TRUE(QFile::remove(settingsPath()));
    restart();
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromLatin1(c.shown)));
    EXPECT_EQ(w->File1->Path(), folder);
    EXPECT_EQ(w->Dir1->Path(), folder);
    EXPECT_EQ(w->Dir1->currentRow(), w->Dir1->currentFolderRow()) << "the shown folder is the highlighted one";
    chooseCustom();
    EXPECT_EQ(listed(), c.pictures);
    // Enter on the highlighted folder reads it again: a file added since appears.
    writePicture(QStringLiteral("added.bmp"), 20, 20, folder);
    QTest::keyClick(w->Dir1, Qt::Key_Return);
    EXPECT_TRUE(listed().contains(QStringLiteral("added.bmp"))) << listed().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w->Dir1->Path(), folder);
    // So does a double-click on it.
    writePicture(QStringLiteral("later.bmp"), 20, 20, folder);
    const QRect r = w->Dir1->visualItemRect(w->Dir1->item(w->Dir1->currentFolderRow()));
    QTest::mouseClick(w->Dir1->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(w->Dir1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(listed().contains(QStringLiteral("later.bmp"))) << listed().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w->File1->Path(), folder);
    EXPECT_EQ(w->Dir1->Path(), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BrowserAtStart,
    ::testing::Values(StartFolder{"NoSettingsFile", nullptr, ".", {"rock.ico", "Tree.jpg"}},
                      StartFolder{"SettingsNameTheTilesFolder", "[Custom]\nDir=%1\n", "tiles", {"wall.bmp"}},
                      StartFolder{"SettingsNameItRelatively", "[Custom]\nDir=tiles\n", "tiles", {"wall.bmp"}},
                      StartFolder{"SettingsNameAMissingFolder", "[Custom]\nDir=%1/gone\n", ".", {"rock.ico", "Tree.jpg"}}),
    [](const ::testing::TestParamInfo<StartFolder>& info) { return std::string(info.param.name); });

TEST_F(CustomTilesTest, FolderThatCannotBeReadListsNothing) {
    writePicture(QStringLiteral("wall.bmp"), 40, 20);
    ASSERT_TRUE(QFile::setPermissions(tilesDir(), QFile::WriteOwner));
    if (QDir(tilesDir()).entryList(QDir::Files).contains(QStringLiteral("wall.bmp"))) {
        QFile::setPermissions(tilesDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with rights that read any folder";
    }
    chooseCustom();
    EXPECT_TRUE(listed().isEmpty());
    w->Dir1->setPath(tilesDir());
    EXPECT_EQ(w->Dir1->Path(), tilesDir());
    EXPECT_EQ(w->Dir1->count(), w->Dir1->currentFolderRow() + 1);  // no subfolders shown
    QFile::setPermissions(tilesDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The root folder ends with the separator and takes the name directly.
TEST(CustomTilePath, JoinsFolderAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/a.gif"}, {"/tiles", "/tiles/a.gif"}, {"/home/ann/my tiles", "/home/ann/my tiles/a.gif"}};
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(customTilePath(QString::fromLatin1(folder), QStringLiteral("a.gif")), QString::fromLatin1(path)) << folder;
}

}  // namespace
