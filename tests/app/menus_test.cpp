// The menu tree, the tool bar and its dispatch, the Undo pair, the status bar, and the editing
// mode's cycle.
#include "MainWindowFixture.h"
#include "platform/PictureButton.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using namespace bv;
using bvtest::MainWindowTest;

namespace {

// Checks the main window's menus, tool bar, status bar and mode button against tables of expected
// values. The tests act on the window `w` from the fixture in three ways: real mouse and key
// events, triggered actions, and direct calls to the click handlers. They then read back widget
// state and compare canvas images. The tool bar's Undo button (index 6) and the Edit menu's Undo
// item are checked as a pair that goes on and off together. Tests that can open a file dialog
// announce it to `dialogs` before running the command.
struct MenuRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
    bool visible;
    bool enabled;
};

// Rows of one menu must stand in that menu's order, hidden items and separators included, because
// a row's position among its menu's rows is the index it is checked at. Two fields are not always
// compared: the caption of a separator, and `enabled` of a hidden item. So the `true` for
// mnuEditRedo is never tested, while the `false` for mnuEditUndo is.
const MenuRow kMenuTree[] = {
    {"mnuFile", "mnuFileNew", "&New", "Ctrl+N", true, true},
    {"mnuFile", "mnuFileOpen", "&Open...", "Ctrl+O", true, true},
    {"mnuFile", "mnuFileSave", "&Save", "Ctrl+S", true, true},
    {"mnuFile", "mnuFileSaveAs", "Save &As...", "F12", true, true},
    {"mnuFile", "mnuFileClose", "&Close", "", false, true},
    {"mnuFile", "mnuFileBar0", "", "", true, true},
    {"mnuFile", "mnuFileBar1", "", "", false, true},
    {"mnuFile", "mnuFilePageSetup", "Print Set&up...", "", true, true},
    {"mnuFile", "mnuFilePrintPreview", "Print Pre&view", "", false, true},
    {"mnuFile", "mnuFilePrint", "&Print...", "Ctrl+P", true, true},
    {"mnuFile", "mnuFileBar3", "", "", true, true},
    {"mnuFile", "mnuFileMRU(1)", "", "", false, true},
    {"mnuFile", "mnuFileMRU(2)", "", "", false, true},
    {"mnuFile", "mnuFileMRU(3)", "", "", false, true},
    {"mnuFile", "mnuFileBar5", "", "", false, true},
    {"mnuFile", "mnuFileExit", "E&xit", "", true, true},
    {"mnuEdit", "mnuEditUndo", "&Undo", "Ctrl+Z", true, false},
    {"mnuEdit", "mnuEditRedo", "&Redo", "Ctrl+R", false, true},
    {"mnuEdit", "mnuEditBar0", "", "", false, true},
    {"mnuEdit", "mnuEditCut", "Cu&t", "Ctrl+X", false, true},
    {"mnuEdit", "mnuEditCopy", "&Copy", "Ctrl+C", false, true},
    {"mnuEdit", "mnuEditPaste", "&Paste", "Ctrl+V", false, true},
    {"mnuView", "mnuViewToolbar", "&Toolbar", "", false, true},
    {"mnuView", "mnuViewStatusBar", "Status &Bar", "", true, true},
    {"mnuTools", "mnuToolsOptions", "&Options...", "", true, true},
    {"mnuTools", "mnuToolsInsertText", "Insert &Text...", "Ctrl+T", true, true},
    {"mnuHelp", "mnuHelpContents", "&Contents", "", false, true},
    {"mnuHelp", "mnuHelpSearchForHelpOn", "&Help", "F1", false, true},
    {"mnuHelp", "mnuHelpBar0", "", "", false, true},
    {"mnuHelp", "mnuHelpAbout", "&About ", "", true, true},
};

}  // namespace

TEST_F(MainWindowTest, MenuTreeInOrderWithCaptionsShortcutsAndStates) {
    const QList<QAction*> top = w->menuBar()->actions();
    ASSERT_EQ(top.size(), 5);
    const char* captions[5] = {"&File", "&Edit", "&View", "&Tools", "&Help"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(top[i]->text(), QString::fromLatin1(captions[i]));

    // Counts the rows met so far for each menu. A menu not seen yet starts at 0, so mnuFileNew is
    // looked up at index 0 of mnuFile, mnuFileOpen at 1, and mnuEditUndo at 0 again in its own
    // menu.
    std::map<QString, int> next;
    for (const MenuRow& row : kMenuTree) {
        QMenu* menu = w->menuBar()->findChild<QMenu*>(QString::fromLatin1(row.menu));
        ASSERT_NE(menu, nullptr) << row.menu;
        const QList<QAction*> items = menu->actions();
        const int at = next[QString::fromLatin1(row.menu)]++;
        // Must be fatal: with fewer actions than rows, the next line would index past the end of
        // the list.
        ASSERT_LT(at, items.size());
        QAction* a = items[at];
        EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
        if (!a->isSeparator()) {
            EXPECT_EQ(a->text(), QString::fromLatin1(row.caption)) << row.name;
        }
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(row.shortcut)) << row.name;
        EXPECT_EQ(a->isVisible(), row.visible) << row.name;
        // Qt reports a hidden action as disabled too, which is also why its shortcut does nothing.
        if (row.visible) {
            EXPECT_EQ(a->isEnabled(), row.enabled) << row.name;
        }
    }
    // The loop above looks only at as many actions as there are rows, so an extra item at the end
    // of a menu would pass unnoticed. Comparing the totals catches it; mnuFile, for instance, must
    // hold exactly 16.
    for (const auto& [menu, count] : next)
        EXPECT_EQ(w->menuBar()->findChild<QMenu*>(menu)->actions().size(), count) << menu.toStdString();
    EXPECT_TRUE(w->menuItems.value("mnuViewStatusBar")->isChecked());
    // The item is hidden, yet its check mark must still be set.
    EXPECT_TRUE(w->menuItems.value("mnuViewToolbar")->isChecked());
}

// The click first puts something on the map and turns Undo on, so a shortcut that did run would
// have both a picture and an Undo state to disturb. The window is activated because Qt delivers
// window shortcuts only to the active window.
TEST_F(MainWindowTest, ShortcutsOfHiddenItemsDoNothing) {
    click(1, 5, 5);
    const QImage before = canvasImage();
    w->activateWindow();
    for (QKeySequence key : {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_X),
                             QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_F1)})
        QTest::keySequence(w.get(), key);
    EXPECT_EQ(canvasImage(), before);
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
}

TEST_F(MainWindowTest, ToolBarButtonsInOrder) {
    struct B { const char* key; bool separator; bool visible; bool enabled; };
    // Undo, at index 6, starts disabled because nothing has been pressed yet. For the five hidden
    // entries `enabled` is not compared. Failure messages print i + 1, so button 7 in a message is
    // index 6 here.
    const B expected[12] = {{"New", false, true, true},   {"Open", false, true, true}, {"Save", false, true, true},
                            {"", true, true, true},       {"Print", false, true, true}, {"", true, true, true},
                            {"Undo", false, true, false}, {"Redo", false, false, true}, {"sep", true, false, true},
                            {"Cut", false, false, true},  {"Copy", false, false, true}, {"Paste", false, false, true}};
    ASSERT_EQ(w->toolbarButtons.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        QAction* a = w->toolbarButtons[i];
        EXPECT_EQ(a->property("Key").toString(), QString::fromLatin1(expected[i].key)) << i + 1;
        EXPECT_EQ(a->isSeparator(), expected[i].separator) << i + 1;
        EXPECT_EQ(a->isVisible(), expected[i].visible) << i + 1;
        if (expected[i].visible) {
            EXPECT_EQ(a->isEnabled(), expected[i].enabled) << i + 1;
        }
        if (!a->isSeparator()) {
            EXPECT_EQ(a->toolTip(), QString::fromLatin1(expected[i].key));
        }
    }
    // Covers the nine keys that are not separators, hidden buttons included: each needs a 16 x 16
    // picture in the image list.
    for (const char* key : {"New", "Open", "Save", "Print", "Undo", "Redo", "Cut", "Copy", "Paste"}) {
        const Picture& p = w->ImageList1.value(QString::fromLatin1(key));
        EXPECT_EQ(p.width(), 16) << key;
        EXPECT_EQ(p.height(), 16) << key;
    }
}

TEST_F(MainWindowTest, ToolBarKeysRunTheMenuItemsCommands) {
    // Undo from the tool bar does what Edit > Undo does: brings back the snapshot.
    const QImage white = canvasImage();
    click(1, 5, 5);
    w->tbToolBar_ButtonClick(QStringLiteral("Undo"));
    EXPECT_EQ(canvasImage(), white);
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());
    EXPECT_FALSE(w->menuItems.value("mnuEditUndo")->isEnabled());

    // Open and Save from the tool bar open the same dialogs as the menu items.
    dialogs.expectOpenCancel();
    w->tbToolBar_ButtonClick(QStringLiteral("Open"));
    dialogs.expectOpenCancel();
    w->menuItems.value("mnuFileOpen")->trigger();
    dialogs.expectSaveCancel();
    w->tbToolBar_ButtonClick(QStringLiteral("Save"));
    dialogs.expectSaveCancel();
    w->menuItems.value("mnuFileSave")->trigger();
    // The dialogs are recorded in the order they opened: tool bar Open, menu Open, tool bar Save,
    // menu Save. That is why 0 is compared with 1 and 2 with 3. The size check is fatal because
    // the lines below index up to 3.
    ASSERT_EQ(dialogs.seen().size(), 4u);
    EXPECT_EQ(dialogs.seen()[0].title, dialogs.seen()[1].title);
    EXPECT_EQ(dialogs.seen()[2].title, dialogs.seen()[3].title);

    // Keys compare exactly: anything else runs nothing (no dialog is expected here).
    for (const char* key : {"new", "OPEN", "Save ", "sep", "", "Redo", "Cut", "Copy", "Paste"})
        w->tbToolBar_ButtonClick(QString::fromLatin1(key));
}

// Undo is tied to the mouse press, not to a change in the picture. Running it after a press that
// drew nothing must still switch the button and the menu item off together.
TEST_F(MainWindowTest, UndoPairIsEnabledByEveryMouseDownAlsoOneThatDrawsNothing) {
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());
    click(1, 59, 59);  // on no cell: draws nothing
    EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
    EXPECT_TRUE(w->menuItems.value("mnuEditUndo")->isEnabled());
    w->mnuEditUndo_Click();
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());
    EXPECT_FALSE(w->menuItems.value("mnuEditUndo")->isEnabled());
}

TEST_F(MainWindowTest, StatusBarHideAndShow) {
    // The canvas gains 18 pixels of height while the bar is hidden and must return to exactly this
    // value, so hiding and showing leaves no drift.
    const int height = canvas().height();
    w->status.set(QStringLiteral("before"));
    w->menuItems.value("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(w->menuItems.value("mnuViewStatusBar")->isChecked());
    EXPECT_TRUE(w->sbStatusBar->isHidden());
    EXPECT_EQ(canvas().height(), height + 18);
    // Text set while the bar is hidden must still reach the label, since it is expected there once
    // the bar is back.
    w->status.set(QStringLiteral("written while hidden"));
    // The bar was hidden by triggering the action and is shown again by calling the handler
    // directly. Both routes must flip the check mark and the bar together.
    w->mnuViewStatusBar_Click();
    EXPECT_TRUE(w->menuItems.value("mnuViewStatusBar")->isChecked());
    EXPECT_FALSE(w->sbStatusBar->isHidden());
    EXPECT_EQ(canvas().height(), height);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("written while hidden"));
}

TEST_F(MainWindowTest, StatusBarShowsTheProductAtStart) {
    EXPECT_TRUE(w->statusLabel->text().contains(QStringLiteral("Brimvault")));
}

TEST_F(MainWindowTest, ModeCycleThreeTimesFromTile) {
    w->Shape1->setLeft(40);
    w->Shape1->setTop(60);
    w->Shape1->setVisible(true);
    struct Step { const char* label; PictureBox* icon; bool wall, door, cursor; const char* status; };
    // One row per click, starting from Tile mode. Tile has no flag of its own: it is the state
    // where both `wall` and `door` are false, and the only row in which the cursor shows.
    const Step steps[3] = {
        {"Wall", w->pbWallmode, true, false, false, "Wall Mode selected"},
        {"Door", w->pbDoormode, false, true, false,
         "Door Mode selected - left mouse button for normal doors, right mouse button for secret doors"},
        {"Tile", w->pbTilemode, false, false, true, "Tile Mode selected"}};
    for (const Step& s : steps) {
        QTest::mouseClick(w->WallButton, Qt::LeftButton);
        EXPECT_EQ(w->lbMode->text(), QString::fromLatin1(s.label));
        EXPECT_TRUE(w->WallButton->picture().sameObject(s.icon->picture())) << s.label;
        EXPECT_EQ(w->mode.WallMode, s.wall);
        EXPECT_EQ(w->mode.DoorMode, s.door);
        EXPECT_EQ(!w->Shape1->isHidden(), s.cursor) << s.label;
        EXPECT_EQ(w->statusLabel->text(), QString::fromLatin1(s.status));
    }
    // Back in Tile mode the cursor shows where it last stood.
    EXPECT_EQ(w->Shape1->Left(), 40);
    EXPECT_EQ(w->Shape1->Top(), 60);
}

// Only set 3 gets the short text, without the hint about mouse buttons; set 4 keeps the long one.
// The text is read right after the second click, the one that enters Door mode. The third click
// returns to Tile, so each pass changes the tile set and starts its count from the same mode.
TEST_F(MainWindowTest, DoorTextFollowsTheTileSetAtTheSwitch) {
    const QString longText =
        QStringLiteral("Door Mode selected - left mouse button for normal doors, right mouse button for secret doors");
    for (int set = 0; set <= 4; ++set) {
        w->setTileSetIndex(set);
        w->WallButton_Click();  // Tile to Wall
        w->WallButton_Click();  // Wall to Door
        EXPECT_EQ(w->statusLabel->text(), set == 3 ? QStringLiteral("Door Mode selected") : longText) << set;
        w->WallButton_Click();  // back to Tile
    }
}

// The click puts a stamp on the map first, so the comparison is made on a map that has content to
// lose. `Qt::NoFocus` keeps a click on the mode button from taking the keyboard focus away from
// another control.
TEST_F(MainWindowTest, ModeSwitchLeavesFocusPointerTileAndMapAlone) {
    click(1, 5, 5);
    const QImage map = canvasImage();
    const QString tile = w->Label2->text();
    w->WallButton_Click();
    EXPECT_EQ(w->Canvas->MousePointer(), PointerCrosshair);
    EXPECT_EQ(w->Label2->text(), tile);
    EXPECT_EQ(canvasImage(), map);
    EXPECT_EQ(w->TileSetSelector->currentIndex(), 0);
    EXPECT_EQ(w->WallButton->focusPolicy(), Qt::NoFocus);
}
