// Tools > Options: the Options dialog, its loading rules, the folder and colour pickers, what
// OK writes and what Cancel does not, and the custom-tiles browser pointed at the stored folder.
#include "MainWindowFixture.h"
#include "modal_driver.h"
#include "settings/IniFile.h"
#include "settings/frmOptions.h"
#include "platform/Profile.h"
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <unistd.h>

using namespace bv;
using bvtest::MainWindowTest;
using bvtest::whileModal;

namespace {

// The same colour as 12632256 in the settings file. Its three bytes are equal, so it reads the
// same in either byte order.
constexpr Color kSilver = 0xC0C0C0;
const QString kMapPrompt = QStringLiteral("Select the directory where Brimvault maps will be saved.");
const QString kCustomPrompt = QStringLiteral("Select the directory with your collection of Brimvault custom tiles.");

// Replaces the whole file with exactly these bytes, line ends included. The file is closed on
// return, so a dialog opened next reads the complete text.
void writeSettings(const QByteArray& text) {
    QFile f(settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Gives the raw bytes, so comparisons also catch changed line ends or order. A missing file and an
// empty one both give an empty array; where the difference matters, the tests ask QFile::exists.
QByteArray settingsBytes() {
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What OK writes into a file that had none of the five entries, the dialog left as it opened.
const QByteArray kDefaultEntries = "[Map]\nDir=\nGrid=0\n[Custom]\nDir=\n[Color]\nCanvas=16777215\nGrid=12632256\n";

// Both arguments go into one arg call, so a percent sign in the path is not taken for a second
// placeholder.
QString notSaved(const QString& reason) {
    return QStringLiteral("The settings were not saved: “%1” cannot be written (%2).").arg(settingsPath(), reason);
}

// The fallback text tells a missing entry from one that is stored but empty.
QString entry(const char* section, const char* key) {
    return GetINIFileString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<absent>"));
}

}  // namespace

class OptionsTest : public MainWindowTest {
protected:
    // Opens the dialog through its menu action, as a user would, and runs drive while it is open.
    // The drive has to close the dialog itself. What OK or Cancel left behind is checked after
    // this returns.
    void options(const std::function<void(frmOptions&)>& drive) {
        whileModal<frmOptions>(*w, [this] { w->menuItems.value(QStringLiteral("mnuToolsOptions"))->trigger(); }, drive);
    }
    // Where the custom-tiles browser was pointed: File1's folder and the folder list's.
    void expectBrowserAt(const QString& folder) {
        // Compared even when the folder does not exist, since File1 keeps the path it was given,
        // such as "/my tiles".
        EXPECT_EQ(w->File1->Path(), folder);
        // The folder list can only show a folder that exists.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            EXPECT_EQ(w->Dir1->Path(), folder);
        }
    }
};

TEST_F(OptionsTest, DialogLayoutInPixels) {
    options([](frmOptions& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmOptions"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(d.size(), QSize(409, 230));
        // Equal minimum and maximum sizes mean that the dialog cannot be resized.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        // Positions are relative to the parent, so those of the controls inside a frame count from
        // that frame's corner. A null text is not checked, while the empty one of GridCheck
        // demands a box without a caption.
        struct Row { const char* name; QRect at; const char* text; };
        const Row rows[] = {
            {"Frame1", {8, 8, 393, 81}, "File Locations "},      {"Label1", {8, 24, 113, 17}, "Map Directory:"},
            {"TextMapDir", {96, 24, 265, 19}, nullptr},          {"ButtonMapDir", {368, 24, 17, 17}, "..."},
            {"Label2", {8, 48, 129, 17}, "Custom Directory:"},   {"TextCustomDir", {96, 48, 265, 19}, nullptr},
            {"ButtonCustomDir", {368, 48, 17, 17}, "..."},       {"Frame2", {8, 96, 393, 97}, "New Map Options "},
            {"Label3", {8, 32, 105, 17}, "Background Color:"},   {"ColorBox", {104, 24, 25, 25}, nullptr},
            {"PaletteButton", {136, 24, 73, 25}, "Palette..."},  {"Label4", {8, 64, 73, 17}, "Grid Color:"},
            {"GridColorBox", {104, 56, 25, 25}, nullptr},        {"GridPaletteButton", {136, 56, 73, 25}, "Palette..."},
            {"Label5", {224, 64, 49, 17}, "Gridlines:"},          {"GridCheck", {272, 64, 17, 17}, ""},
            {"cmdOK", {246, 201, 73, 25}, "OK"},                 {"cmdCancel", {328, 201, 73, 25}, "Cancel"},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            QWidget* c = d.findChild<QWidget*>(QString::fromLatin1(r.name));
            // Has to stop here on a missing control, because c is dereferenced next.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->geometry(), r.at);
            if (!r.text) continue;
            QString text;
            // QWidget has no text of its own, so the caption is fetched by kind. QAbstractButton
            // covers both the push buttons and the check box.
            if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c)) text = g->title();
            EXPECT_EQ(text, QString::fromLatin1(r.text));
        }
        EXPECT_TRUE(d.TextMapDir->isReadOnly());
        EXPECT_TRUE(d.TextCustomDir->isReadOnly());
        // OK is not the default button but starts with the focus, and that focus is what lets
        // Enter confirm the dialog.
        EXPECT_FALSE(d.cmdOK->isDefault());
        EXPECT_EQ(d.focusWidget(), d.cmdOK);
        // The focus order of the design; labels and frames are never in it.
        const QWidget* order[] = {d.cmdOK,         d.cmdCancel,    d.TextCustomDir, d.GridCheck,  d.GridPaletteButton, d.GridColorBox,
                                  d.PaletteButton, d.ColorBox,     d.ButtonMapDir,  d.ButtonCustomDir, d.TextMapDir};
        QWidget* at = d.cmdOK;
        for (size_t i = 1; i < std::size(order); ++i) {
            // Steps over what Tab would not stop at: widgets without a focus policy and hidden
            // ones. The chain is a ring that contains the focusable OK button, so the loop ends.
            do at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isVisible());
            EXPECT_EQ(at, order[i]) << i;
        }
        d.cmdCancel->click();
    });
}

// Map/Grid is written last, yet it stands right below Map/Dir in the file, because a new key joins
// its section when that section already exists.
TEST_F(OptionsTest, WithoutSettingsFileOkCreatesTheFiveEntries) {
    // None of these three values is a default, so the checks at the end prove that OK replaced
    // them all.
    w->settings = NewMapSettings{true, 0x123456, 0x654321};
    options([](frmOptions& d) {
        EXPECT_EQ(d.TextMapDir->text(), QString());
        EXPECT_EQ(d.TextCustomDir->text(), QString());
        EXPECT_EQ(d.ColorBox->BackColor(), kWhite);
        EXPECT_EQ(d.GridColorBox->BackColor(), kSilver);
        EXPECT_EQ(d.GridCheck->checkState(), Qt::Unchecked);
        // Loading the dialog must not create the file; that is left to OK.
        EXPECT_FALSE(QFile::exists(settingsPath()));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // Written in the order Map/Dir, Custom/Dir, Color/Canvas, Color/Grid, Map/Grid.
    EXPECT_EQ(settingsBytes(), QByteArray("[Map]\nDir=\nGrid=0\n[Custom]\nDir=\n[Color]\nCanvas=16777215\nGrid=12632256\n"));
    EXPECT_EQ(w->settings.CanvasColor, kWhite);
    EXPECT_EQ(w->settings.GridLineColor, kSilver);
    EXPECT_FALSE(w->settings.ShowGrid);
    // Custom/Dir is stored empty, so the browser gets an empty path.
    expectBrowserAt(QString());
}

TEST_F(OptionsTest, StoredValuesAsShownAndAsOkStoresThem) {
    // The first three strings are the file's text before the dialog opens, the middle group is
    // what the dialog shows, and the last three strings are the text OK leaves in the file.
    struct Case {
        const char* canvas; const char* grid; const char* flag;
        Color shownCanvas, shownGrid; Qt::CheckState check;
        const char* storedCanvas; const char* storedGrid; const char* storedFlag;
    };
    // Colours are judged after they are read as numbers, so an empty text counts as 0 just as "0"
    // does, and only a pair of zeros turns into white and silver. -16777216 is 0xFF000000: its
    // lower three bytes are 0, which gives black, and black stays because the grid colour is 1. Of
    // the flags, 1 ticks the box, 2 greys it and the others clear it.
    const Case cases[] = {
        {"0", "0", "1", kWhite, kSilver, Qt::Checked, "16777215", "12632256", "1"},       // both black: white and silver
        {"", "", "", kWhite, kSilver, Qt::Unchecked, "16777215", "12632256", "0"},        // no entries read as black
        {"0", "255", "0", kBlack, 0x0000FF, Qt::Unchecked, "0", "255", "0"},              // one black alone stays black
        {"65280", "0", "1", 0x00FF00, kBlack, Qt::Checked, "65280", "0", "1"},
        {"  4210752", "8421504.5", "2", 0x404040, 0x808080, Qt::PartiallyChecked, "4210752", "8421504", "0"},  // greyed stores 0
        {"16777215", "x", "1.5", kWhite, kBlack, Qt::PartiallyChecked, "16777215", "0", "0"},                  // 1.5 rounds to 2
        {"255", "65535", "7", 0x0000FF, 0x00FFFF, Qt::Unchecked, "255", "65535", "0"},    // any other flag shows clear
        {"-16777216", "1", "-1", kBlack, 0x000001, Qt::Unchecked, "0", "1", "0"},         // held to the colour bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.canvas) + " / " + c.grid + " / " + c.flag);
        // Starts each case without a file, so no entry of the case before can show through.
        QFile::remove(settingsPath());
        WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QStringLiteral("/maps/here"));
        WriteINIFileString(QStringLiteral("Custom"), QStringLiteral("Dir"), QStringLiteral("/my tiles"));
        WriteINIFileString(QStringLiteral("Color"), QStringLiteral("Canvas"), QString::fromLatin1(c.canvas));
        WriteINIFileString(QStringLiteral("Color"), QStringLiteral("Grid"), QString::fromLatin1(c.grid));
        WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Grid"), QString::fromLatin1(c.flag));
        options([&](frmOptions& d) {
            EXPECT_EQ(d.TextMapDir->text(), QStringLiteral("/maps/here"));
            EXPECT_EQ(d.TextCustomDir->text(), QStringLiteral("/my tiles"));
            EXPECT_EQ(d.ColorBox->BackColor(), c.shownCanvas);
            EXPECT_EQ(d.GridColorBox->BackColor(), c.shownGrid);
            EXPECT_EQ(d.GridCheck->checkState(), c.check);
            // Enter confirms: OK has the focus when the dialog opens.
            bvtest::pressKey(d, Qt::Key_Return);
        });
        EXPECT_EQ(entry("Map", "Dir"), QStringLiteral("/maps/here"));
        EXPECT_EQ(entry("Custom", "Dir"), QStringLiteral("/my tiles"));
        // The stored text is the plain number of the colour shown, not the text that was read:
        // "8421504.5" comes back as "8421504".
        EXPECT_EQ(entry("Color", "Canvas"), QString::fromLatin1(c.storedCanvas));
        EXPECT_EQ(entry("Color", "Grid"), QString::fromLatin1(c.storedGrid));
        EXPECT_EQ(entry("Map", "Grid"), QString::fromLatin1(c.storedFlag));
        EXPECT_EQ(w->settings.CanvasColor, c.shownCanvas);
        EXPECT_EQ(w->settings.GridLineColor, c.shownGrid);
        // A greyed box counts as no grid, in line with the 0 stored for it.
        EXPECT_EQ(w->settings.ShowGrid, c.check == Qt::Checked);
        expectBrowserAt(QStringLiteral("/my tiles"));
    }
}

TEST_F(OptionsTest, TheGridBoxTicksAndClearsFromGreyed) {
    writeSettings("[Map]\r\nGrid=2\r\n");
    options([](frmOptions& d) {
        ASSERT_EQ(d.GridCheck->checkState(), Qt::PartiallyChecked);
        // Greyed is a state the box can load with but not be clicked into: the clicks go greyed,
        // ticked, clear, ticked. The point (8, 8) is the middle of the 17 by 17 box.
        QTest::mouseClick(d.GridCheck, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(d.GridCheck->checkState(), Qt::Checked);
        QTest::mouseClick(d.GridCheck, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(d.GridCheck->checkState(), Qt::Unchecked);
        QTest::mouseClick(d.GridCheck, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(d.GridCheck->checkState(), Qt::Checked);
        d.cmdOK->click();
    });
    EXPECT_EQ(entry("Map", "Grid"), QStringLiteral("1"));
    EXPECT_TRUE(w->settings.ShowGrid);
}

TEST_F(OptionsTest, FolderAndColourPickersFillTheDialog) {
    // The answers are used up in the order of the clicks below, so the two lists have to change
    // together.
    dialogs.expectFolder(QStringLiteral("/srv/maps"))
        .expectFolder(QStringLiteral("/home/me/tiles"))
        .expectFolder(QString())  // cancelled: the box keeps its folder
        .expectColor(RGB(10, 20, 30))
        .expectColorCancel()      // cancelled: the swatch keeps its colour
        .expectColor(RGB(200, 0, 100));
    options([](frmOptions& d) {
        QTest::mouseClick(d.ButtonMapDir, Qt::LeftButton);
        EXPECT_EQ(d.TextMapDir->text(), QStringLiteral("/srv/maps"));
        QTest::mouseClick(d.ButtonCustomDir, Qt::LeftButton);
        EXPECT_EQ(d.TextCustomDir->text(), QStringLiteral("/home/me/tiles"));
        QTest::mouseClick(d.ButtonCustomDir, Qt::LeftButton);
        EXPECT_EQ(d.TextCustomDir->text(), QStringLiteral("/home/me/tiles"));
        QTest::mouseClick(d.PaletteButton, Qt::LeftButton);
        EXPECT_EQ(d.ColorBox->BackColor(), RGB(10, 20, 30));
        QTest::mouseClick(d.GridPaletteButton, Qt::LeftButton);
        // This click met the cancelled colour dialog, so the swatch still has the silver it was
        // loaded with.
        EXPECT_EQ(d.GridColorBox->BackColor(), kSilver);
        QTest::mouseClick(d.GridPaletteButton, Qt::LeftButton);
        EXPECT_EQ(d.GridColorBox->BackColor(), RGB(200, 0, 100));
        // A click on a swatch does nothing.
        QTest::mouseClick(d.ColorBox, Qt::LeftButton);
        QTest::mouseClick(d.GridColorBox, Qt::LeftButton);
        // The folder boxes take no typing.
        d.TextMapDir->setFocus();
        // The box is given the focus first, so that the keys fail because it is read-only and not
        // because they went elsewhere.
        QTest::keyClicks(d.TextMapDir, QStringLiteral("typed"));
        EXPECT_EQ(d.TextMapDir->text(), QStringLiteral("/srv/maps"));
        d.cmdOK->click();
    });
    const auto& seen = dialogs.seen();
    // Three folder and three colour requests. A dialog opened by one of the swatch clicks would
    // make a seventh.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].text, kMapPrompt);
    EXPECT_EQ(seen[1].text, kCustomPrompt);
    EXPECT_EQ(seen[2].text, kCustomPrompt);
    // The colour dialog has no flags and is not preset with the swatch's colour: it shows the
    // last colour it gave, black in a freshly loaded dialog.
    EXPECT_EQ(seen[3].state.Flags, 0);
    EXPECT_EQ(seen[3].state.color, kBlack);
    // The last colour request starts with the first one's answer: the cancelled request between
    // them left the remembered colour alone, and both Palette buttons share it.
    EXPECT_EQ(seen[5].state.color, RGB(10, 20, 30));
    EXPECT_EQ(entry("Map", "Dir"), QStringLiteral("/srv/maps"));
    EXPECT_EQ(entry("Custom", "Dir"), QStringLiteral("/home/me/tiles"));
    // Red is the lowest byte, so RGB(10, 20, 30) is stored as 10 + 20 * 256 + 30 * 65536 =
    // 1971210.
    EXPECT_EQ(entry("Color", "Canvas"), QString::number(RGB(10, 20, 30)));
    EXPECT_EQ(entry("Color", "Grid"), QString::number(RGB(200, 0, 100)));
    EXPECT_EQ(w->settings.CanvasColor, RGB(10, 20, 30));
    EXPECT_EQ(w->settings.GridLineColor, RGB(200, 0, 100));
    expectBrowserAt(QStringLiteral("/home/me/tiles"));
}

TEST_F(OptionsTest, CancelEscAndTheCloseBoxWriteNothing) {
    // The CR LF line ends and the missing [Color] section matter here: a cancelled dialog that
    // rewrote the file or added its defaults would change these bytes.
    const QByteArray stored = "[Custom]\r\nDir=/stored/tiles\r\n[Map]\r\nGrid=1\r\n";
    const std::pair<const char*, std::function<void(frmOptions&)>> ways[] = {
        {"Cancel", [](frmOptions& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"Esc", [](frmOptions& d) { bvtest::pressKey(d, Qt::Key_Escape); }},
        {"close box", [](frmOptions& d) { d.close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        writeSettings(stored);
        w->settings = NewMapSettings{false, 0x010203, 0x040506};
        // Moves the browser away, so the later check proves that closing the dialog points it back
        // at the stored folder.
        w->File1->setPath(QStringLiteral("/elsewhere"));
        // Every way of closing gets changes to throw away: two folders, a colour and, by the click
        // on GridCheck, a cleared grid box.
        dialogs.expectFolder(QStringLiteral("/picked/maps")).expectFolder(QStringLiteral("/picked/tiles")).expectColor(RGB(1, 1, 1));
        options([&](frmOptions& d) {
            d.ButtonMapDir->click();
            d.ButtonCustomDir->click();
            d.PaletteButton->click();
            d.GridCheck->click();
            close(d);
        });
        EXPECT_EQ(settingsBytes(), stored);
        EXPECT_EQ(w->settings.CanvasColor, 0x010203u);
        EXPECT_EQ(w->settings.GridLineColor, 0x040506u);
        EXPECT_FALSE(w->settings.ShowGrid);
        // The browser is still pointed at the stored folder, cancelled or not.
        expectBrowserAt(QStringLiteral("/stored/tiles"));
        // Nothing of the cancelled dialog survives: the next one loads from the file again.
        options([](frmOptions& d) {
            EXPECT_EQ(d.TextMapDir->text(), QString());
            EXPECT_EQ(d.TextCustomDir->text(), QStringLiteral("/stored/tiles"));
            EXPECT_EQ(d.ColorBox->BackColor(), kWhite);
            // Ticked again from the stored Grid=1, although the cancelled dialog had cleared it.
            EXPECT_EQ(d.GridCheck->checkState(), Qt::Checked);
            d.cmdCancel->click();
        });
    }
}

TEST_F(OptionsTest, ClosingPointsBothListsAtAStoredFolderThatExists) {
    // The folder must really exist, because Dir1 cannot show one that does not.
    QDir().mkpath(QStringLiteral("tiles/sub"));
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("tiles"));
    // A single picture next to a subfolder: a count of 1 shows that File1 read the new folder and
    // does not list "sub" as a file.
    QImage(20, 20, QImage::Format_RGB32).save(folder + QStringLiteral("/wall.bmp"), "BMP");
    writeSettings("[Custom]\nDir=" + folder.toUtf8() + "\n");
    options([](frmOptions& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    EXPECT_EQ(w->File1->Path(), folder);
    EXPECT_EQ(w->Dir1->Path(), folder);
    ASSERT_EQ(w->File1->count(), 1);
    EXPECT_EQ(w->File1->item(0)->text(), QStringLiteral("wall.bmp"));
}

// OK on a file it cannot write: one notice naming the file and the reason, then the dialog
// closes as usual, with the program's copies taken from the dialog.
class OptionsNotSaved : public OptionsTest {
protected:
    // The caller first makes the settings file impossible to write. What can be read of it must
    // load as a clear grid box and two black colours, since one click has to tick the box and the
    // grid colour has to come out silver. The colour answer is queued ahead of the notice, because
    // the notice comes with OK.
    void okTellsTheSettingsWereNotSaved(const QString& reason) {
        w->settings = NewMapSettings{false, 0x010203, 0x040506};
        dialogs.expectColor(RGB(10, 20, 30)).expectMessage(notSaved(reason), vbOKOnly, vbOK, kProgramTitle);
        bool closed = false;
        options([&](frmOptions& d) {
            d.PaletteButton->click();
            d.GridCheck->click();
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            // Read inside the drive, while the dialog object still exists, to show that the OK
            // click itself closed it.
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
        // An answer still waiting here would mean that the notice did not appear.
        EXPECT_FALSE(dialogs.pending());
        EXPECT_EQ(w->settings.CanvasColor, RGB(10, 20, 30));
        EXPECT_EQ(w->settings.GridLineColor, kSilver);
        EXPECT_TRUE(w->settings.ShowGrid);
    }
};

TEST_F(OptionsNotSaved, AFolderWhereTheFileShouldBe) {
    ASSERT_TRUE(QDir().mkdir(settingsPath()));
    okTellsTheSettingsWereNotSaved(QStringLiteral("it is a folder"));
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
    // A folder gives no entries to read, so the stored custom folder counts as empty.
    expectBrowserAt(QString());
}

TEST_F(OptionsNotSaved, AFileOverTheSizeCap) {
    // The section and its entry take 24 bytes, so the file is 24 bytes over the cap. It is then
    // not read at all, which is why the browser gets an empty path and not "/far/tiles".
    const QByteArray big = QByteArray(kMaxProfileBytes, '\n') + "[Custom]\nDir=/far/tiles\n";
    writeSettings(big);
    okTellsTheSettingsWereNotSaved(QStringLiteral("it is larger than the 32 MiB a settings file may hold"));
    EXPECT_EQ(settingsBytes(), big);
    expectBrowserAt(QString());
}

TEST_F(OptionsNotSaved, AFileTheEntriesWouldGrowOverTheSizeCap) {
    // Taking off those 24 bytes makes the file exactly as large as the cap. It can still be read,
    // so the browser finds "/far/tiles", but the first entry added would push it over.
    const QByteArray full = QByteArray(kMaxProfileBytes - 24, '\n') + "[Custom]\nDir=/far/tiles\n";
    writeSettings(full);
    okTellsTheSettingsWereNotSaved(QStringLiteral("it would grow larger than the 32 MiB a settings file may hold"));
    EXPECT_EQ(settingsBytes(), full);
    expectBrowserAt(QStringLiteral("/far/tiles"));
}

TEST_F(OptionsNotSaved, AReadOnlyFolder) {
    // For the superuser the write would succeed despite the permissions, and no notice would come.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    // The folder can still be searched and listed, but no file can be created in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    okTellsTheSettingsWereNotSaved(QStringLiteral("Permission denied"));
    // Gives the write permission back, so that the folder can be used and emptied again.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(OptionsNotSaved, AReadOnlyFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    // Only the file is locked, not its folder, so putting a new file in its place would be
    // possible; OK must refuse all the same. Grid=0 loads the clear box that the helper needs.
    writeSettings("[Map]\nGrid=0\n");
    QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner);
    okTellsTheSettingsWereNotSaved(QStringLiteral("it is read-only"));
    QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(settingsBytes(), "[Map]\nGrid=0\n");
}

TEST_F(OptionsTest, AFileOfBlankLinesOpensAsNoFileAndKeepsEveryByte) {
    // 1,048,576 line feeds, or 1 MiB, well below the 32 MiB cap, so the file is read and written
    // as usual.
    const QByteArray blank = QByteArray("\n").repeated(1 << 20);
    writeSettings(blank);
    options([](frmOptions& d) {
        EXPECT_EQ(d.ColorBox->BackColor(), kWhite);
        EXPECT_EQ(d.GridColorBox->BackColor(), kSilver);
        EXPECT_EQ(d.GridCheck->checkState(), Qt::Unchecked);
        d.cmdOK->click();
    });
    // The entries follow the last blank line, and no blank line is trimmed or joined.
    EXPECT_EQ(settingsBytes(), blank + kDefaultEntries);
}

TEST_F(OptionsTest, ALongMapSectionTakesItsEntriesAtItsEnd) {
    QByteArray keys;
    // Dir comes after these 100,000 keys, so finding it means going through the whole section.
    for (int i = 0; i < 100000; ++i) keys += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    writeSettings("[Map]\n" + keys + "Dir=/maps\n\n[Color]\nCanvas=255\n");
    dialogs.expectFolder(QStringLiteral("/new maps"));
    options([](frmOptions& d) {
        EXPECT_EQ(d.TextMapDir->text(), QStringLiteral("/maps"));
        EXPECT_EQ(d.ColorBox->BackColor(), 0x0000FFu);
        d.ButtonMapDir->click();
        d.cmdOK->click();
    });
    // Dir changes in place, and the new Map/Grid goes after the last key of its section, ahead of
    // the blank line. Color/Grid is stored as 0, not as silver, because Canvas=255 means that the
    // two colours were not both black. [Custom] did not exist, so it is added at the end of the
    // file.
    EXPECT_EQ(settingsBytes(), "[Map]\n" + keys + "Dir=/new maps\nGrid=0\n\n[Color]\nCanvas=255\nGrid=0\n[Custom]\nDir=\n");
}
