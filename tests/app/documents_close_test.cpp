// Closing the editor: the question, the save it may run, when the window stays open, the other
// windows closed in reverse order of opening, and the snapshot file deleted at the end.
#include "documents_fixture.h"
#include <QCloseEvent>
#include <QWindow>
#include <functional>

using namespace bv;
using docs::Documents;
using docs::here;

namespace {

const QString kQuestion = QStringLiteral("Do you want to save your map?");

// The enumerators' order must match the name list in closeRouteName, which uses their values as
// indexes.
enum class CloseRoute { Close, ExitMenuItem, ExitHandler, WindowSystem };

// One way of answering the closing dialogs and what must be true afterwards. The table rows fill
// the members by position, so a new member belongs at the end with a default, as fileUnwritable
// has.
struct CloseCase {
    const char* name;
    bool withFile;  // the map belongs to own.bmp
    // The dialogs the closing shows, given the map's own file and another file's path.
    std::function<void(bvtest::ScriptedDialogs&, const QString& own, const QString& other)> script;
    bool closes;
    // Which file must hold the drawn map afterwards. With Nothing, own.bmp must keep its earlier
    // bytes if the map had a file, and other.bmp must not exist.
    enum Written { Nothing, Own, Other } written;
    bool fileUnwritable = false;  // the map's own file lies in a folder that is gone
};

// Relative, so the test passes it through here(). Nothing in this test creates the folder, which
// is what makes the save fail.
const QString kFailing = QStringLiteral("no/such/folder/map.bmp");

void question(bvtest::ScriptedDialogs& d, int answer) {
    d.expectMessage(kQuestion, vbYesNoCancelQuestion, answer, QStringLiteral("Save?"));
}

// Whether the map has a file decides what Yes leads to: a direct save with a "Map saved as"
// message, or the Save As dialog. Cancelling that dialog or declining to overwrite still closes
// the window with the map unsaved. Only Cancel at the question itself, or a write that fails,
// keeps it open.
const CloseCase kCases[] = {
    {"yes_with_a_file", true,
     [](auto& d, const QString& own, const QString&) {
         question(d, vbYes);
         d.expectMessage(QStringLiteral("Map saved as ") + own, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
     },
     true, CloseCase::Own},
    {"yes_without_a_file_saved_as", false,
     [](auto& d, const QString&, const QString& other) {
         question(d, vbYes);
         d.expectSave(other);
     },
     true, CloseCase::Other},
    {"yes_without_a_file_save_as_cancelled", false,
     [](auto& d, const QString&, const QString&) {
         question(d, vbYes);
         d.expectSaveCancel();
     },
     true, CloseCase::Nothing},
    {"yes_without_a_file_overwrite_declined", false,
     [](auto& d, const QString&, const QString&) {
         question(d, vbYes);
         // The test body creates taken.bmp beforehand, so choosing it brings up the overwrite
         // question.
         d.expectSave(here(QStringLiteral("taken.bmp")));
         d.expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbNo, QStringLiteral("Warning"));
     },
     true, CloseCase::Nothing},
    {"no_with_a_file", true, [](auto& d, const QString&, const QString&) { question(d, vbNo); }, true, CloseCase::Nothing},
    {"no_without_a_file", false, [](auto& d, const QString&, const QString&) { question(d, vbNo); }, true, CloseCase::Nothing},
    {"cancel_with_a_file", true, [](auto& d, const QString&, const QString&) { question(d, vbCancel); }, false,
     CloseCase::Nothing},
    {"cancel_without_a_file", false, [](auto& d, const QString&, const QString&) { question(d, vbCancel); }, false,
     CloseCase::Nothing},
    // A save that fails keeps the window open, so the map is not lost.
    {"yes_with_a_file_that_cannot_be_written", true,
     [](auto& d, const QString&, const QString&) {
         question(d, vbYes);
         d.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
     },
     false, CloseCase::Nothing, true},
    {"yes_save_as_onto_a_folder", false,
     [](auto& d, const QString&, const QString&) {
         question(d, vbYes);
         // The test body makes a directory of this name, so the path cannot be written as a file.
         d.expectSave(here(QStringLiteral("a folder")));
         d.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
     },
     false, CloseCase::Nothing},
};

std::string closeRouteName(CloseRoute r) {
    const char* names[] = {"Close", "ExitMenuItem", "ExitHandler", "WindowSystem"};
    return names[int(r)];
}

}  // namespace

class Closing : public Documents {
protected:
    // A failed ASSERT in here ends only this function; the calling test goes on to its own checks.
    void closeBy(CloseRoute r) {
        switch (r) {
        case CloseRoute::Close: w->close(); break;
        case CloseRoute::ExitMenuItem: w->menuItems.value(QStringLiteral("mnuFileExit"))->trigger(); break;
        case CloseRoute::ExitHandler: w->mnuFileExit_Click(); break;
        case CloseRoute::WindowSystem: {
            // The close box: the window system asks the window's handle to close.
            ASSERT_NE(w->windowHandle(), nullptr);
            w->windowHandle()->close();
            break;
        }
        }
        // Lets events that the closing has queued run before the caller looks at the window and
        // the files.
        QApplication::processEvents();
    }
    // The snapshot file, once the writes under way are done.
    QString snapshotFile() {
        // Without the wait, a caller could read a half-written file, or remove one that a late
        // write then puts back.
        w->snapshot.waitForWrites();
        return w->snapshot.filePath();
    }
};

// Each parameter pairs a table row with a route, so the 10 rows and 4 routes give 40 tests.
class ClosingCases : public Closing, public ::testing::WithParamInterface<std::tuple<CloseCase, CloseRoute>> {};

TEST_P(ClosingCases, AskSaveAndEndOrStay) {
    const auto& [c, route] = GetParam();
    const QString own = here(QStringLiteral("own.bmp"));
    const QString other = here(QStringLiteral("other.bmp"));
    // This file and the folder below are made for every case, not just the rows that use them, so
    // the last check can demand unchanged bytes whatever the row.
    docs::writeMapFile(here(QStringLiteral("taken.bmp")), RGB(5, 5, 5));
    QDir().mkdir(QStringLiteral("a folder"));
    if (c.withFile) {
        saveAs(own);
        // Only the name is redirected, after a real save to own.bmp. The closing then tries the
        // missing folder, while own.bmp must stay as it was saved.
        if (c.fileUnwritable) w->MapFileName = here(kFailing);
    }
    // Read before the marks are drawn, so an unwanted save of the changed canvas would show as
    // different bytes.
    const QByteArray ownBytes = docs::readFile(own);
    const QByteArray takenBytes = docs::readFile(here(QStringLiteral("taken.bmp")));
    docs::drawMarks(surface());
    click(1, 5, 5);  // Undo available, a snapshot on disk
    const QByteArray snapshotBytes = docs::readFile(snapshotFile());
    ASSERT_FALSE(snapshotBytes.isEmpty());
    // Serves two purposes: the state a window that stays open must still have, and the canvas that
    // a written file must hold.
    const docs::DocState before = state();

    // Passes the window's current file name instead of own, so the script gets the redirected path
    // when the file is unwritable.
    c.script(dialogs, w->MapFileName, other);
    closeBy(route);
    // Dialogs still pending mean the closing did not go through the scripted steps, so the checks
    // below would tell nothing.
    ASSERT_FALSE(dialogs.pending());

    EXPECT_EQ(w->isVisible(), !c.closes);
    // The window is hidden, not destroyed, by closing, so its snapshot object can still give the
    // path.
    EXPECT_EQ(QFile::exists(snapshotFile()), !c.closes);
    if (!c.closes) {
        // Everything as it was: the map, its file, the snapshot, the Undo pair.
        EXPECT_EQ(state(), before);
        EXPECT_EQ(docs::readFile(snapshotFile()), snapshotBytes);
        EXPECT_TRUE(w->toolbarButtons[6]->isEnabled());
        EXPECT_TRUE(w->menuItems.value(QStringLiteral("mnuEditUndo"))->isEnabled());
    }
    // A written file is compared as a decoded image with the canvas, an untouched one byte by
    // byte.
    if (c.written == CloseCase::Own) {
        EXPECT_EQ(docs::mapFile(own), before.canvas);
    } else if (c.withFile) {
        EXPECT_EQ(docs::readFile(own), ownBytes);
    }
    if (c.written == CloseCase::Other) {
        EXPECT_EQ(docs::mapFile(other), before.canvas);
    } else {
        EXPECT_FALSE(QFile::exists(other));
    }
    EXPECT_EQ(docs::readFile(here(QStringLiteral("taken.bmp"))), takenBytes);
}

// The name generator joins row and route, for example "no_with_a_file_WindowSystem". Test names
// must be unique and may hold only letters, digits and underscores, so row names must too.
INSTANTIATE_TEST_SUITE_P(Answers, ClosingCases,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(CloseRoute::Close, CloseRoute::ExitMenuItem,
                                                              CloseRoute::ExitHandler, CloseRoute::WindowSystem)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    closeRouteName(std::get<1>(info.param));
                         });

// The counterpart of the Cancel rows above, which start with Undo available: here nothing was
// drawn, and Cancel must not enable it.
TEST_F(Closing, CancelKeepsUndoUnavailableWhenItWas) {
    ASSERT_FALSE(w->toolbarButtons[6]->isEnabled());
    question(dialogs, vbCancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->toolbarButtons[6]->isEnabled());
    EXPECT_FALSE(w->menuItems.value(QStringLiteral("mnuEditUndo"))->isEnabled());
    EXPECT_TRUE(QFile::exists(snapshotFile()));
}

// The question does not depend on unsaved changes: nothing is drawn after the save, yet each of
// the three closes asks.
TEST_F(Closing, AsksEveryTimeEvenRightAfterASave) {
    const QString own = here(QStringLiteral("own.bmp"));
    saveAs(own);
    question(dialogs, vbCancel);
    w->close();
    question(dialogs, vbCancel);
    w->close();
    question(dialogs, vbNo);
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Closing, DeletesTheSnapshotOfTheStartUpFolderWhereverTheCurrentDirectoryWent) {
    const QString ours = snapshotFile();
    QDir().mkdir(QStringLiteral("moved"));
    // Made absolute before the directory changes, because here() resolves against the current
    // directory.
    const QString foreign = here(QStringLiteral("moved/bvtmp.~mp"));
    docs::writeFile(foreign, "someone else's");
    const QString start = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("moved"));
    question(dialogs, vbNo);
    w->close();
    // The current directory belongs to the whole process, so it is put back before the checks and
    // whatever runs next.
    QDir::setCurrent(start);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_TRUE(QFile::exists(foreign));
}

TEST_F(Closing, ASnapshotAlreadyGoneIsNoError) {
    QFile::remove(snapshotFile());
    question(dialogs, vbNo);
    w->close();
    EXPECT_FALSE(w->isVisible());
}

namespace {
// A window of the program that notes when it is closed.
class NotingWindow : public QWidget {
public:
    // Keeps a reference to the log, so the list must outlive the window.
    NotingWindow(QString name, QStringList& log) : log_(log) { setObjectName(std::move(name)); }

protected:
    void closeEvent(QCloseEvent* e) override {
        log_ << objectName();
        e->accept();
    }

private:
    QStringList& log_;
};
}  // namespace

TEST_F(Closing, OtherWindowsCloseInReverseOrderOfOpening) {
    // Declared before the windows, so it is destroyed after them.
    QStringList closed;
    std::vector<std::unique_ptr<NotingWindow>> windows;
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
        windows.push_back(std::make_unique<NotingWindow>(QString::fromLatin1(name), closed));
        windows.back()->show();
    }
    QApplication::processEvents();

    // Cancel closes nothing.
    question(dialogs, vbCancel);
    w->close();
    EXPECT_TRUE(closed.isEmpty());
    for (auto& win : windows) EXPECT_TRUE(win->isVisible());

    question(dialogs, vbNo);
    w->close();
    // Comparing the whole list checks the order and also that each window got exactly one close
    // event.
    EXPECT_EQ(closed, QStringList({"fifth", "fourth", "third", "second", "first"}));
    for (auto& win : windows) EXPECT_FALSE(win->isVisible());
    EXPECT_FALSE(w->isVisible());
}
