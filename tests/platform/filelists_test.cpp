// The drive, folder and file lists on their own: pattern matching, sorting, the folder tree,
// opening folders, and folders that are missing.
#include "platform/FileLists.h"
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace bv;

namespace {

// The tests work in the process's current folder and count on finding it empty: several assert
// that mkdir succeeds, which fails for a folder that already exists, and several compare complete
// listings.
QString here(const QString& relative = {}) {
    // absoluteFilePath does not remove a trailing slash or "..", so the path tests can use this to
    // build unclean absolute paths.
    return relative.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(relative);
}

void touch(const QString& relative) {
    // The file is created empty, and an existing one is emptied. The folder it lies in must exist
    // already.
    QFile f(here(relative));
    // An ASSERT in a helper leaves the helper alone: the test that called it is marked as failed
    // but goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
}

// This takes the base class, so it reads the rows of both the file list and the folder list.
QStringList names(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

struct PatternCase {
    const char* name;
    const char* patterns;
    bool matches;
};

// A name matches if one pattern of the list covers the whole of it, which is why "wall.bmp.txt"
// does not match "*.bmp" and "wall.jpeg" does not match "*.jpg".
TEST(FileListPattern, MatchesAnyOfTheListWithoutRegardToCase) {
    const char* tiles = "*.emf;*.wmf;*.cur;*.ico;*.jpg;*.gif;*.bmp;*.rle";
    // The rows cover the edges: "*" may stand for nothing (".bmp"), "*.*" takes a name without a
    // dot ("README"), "?" stands for exactly one character ("tile10.gif" fails), spaces around a
    // pattern are ignored, and an empty list or bare semicolons match nothing.
    const PatternCase cases[] = {
        {"wall.bmp", tiles, true},       {"WALL.BMP", tiles, true},       {"photo.Jpg", tiles, true},
        {"run.rle", tiles, true},        {"drawing.emf", tiles, true},    {"notes.txt", tiles, false},
        {"bmp", tiles, false},           {"wall.bmp.txt", tiles, false},  {"wall.jpeg", tiles, false},
        {".bmp", tiles, true},           {"README", "*.*", true},         {"a.b", "*", true},
        {"tile1.gif", "tile?.gif", true}, {"tile10.gif", "tile?.gif", false}, {"a.bmp", " *.gif ; *.bmp ", true},
        {"a.bmp", "", false},            {"a.bmp", ";;", false},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(matchesPattern(QString::fromLatin1(c.name), QString::fromLatin1(c.patterns)), c.matches)
            << c.name << " against " << c.patterns;
}

TEST(FileListFolder, ListsMatchingFilesSortedByName) {
    // The files are created out of order and in mixed case. ".hidden.bmp" fits the pattern, so its
    // absence from the list shows that hidden files are left out.
    for (const char* f : {"b.bmp", "A.gif", "c.JPG", "a.bmp", "skip.txt", ".hidden.bmp"}) touch(QString::fromLatin1(f));
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("folder.bmp")));  // a folder is never listed
    FileList list;
    list.setPattern(QStringLiteral("*.bmp;*.gif;*.jpg"));
    list.setPath(here());
    // The order ignores case: "a.bmp" comes before "A.gif" because b is before g, whereas a
    // comparison by character code would put the capital first.
    EXPECT_EQ(names(list), QStringList({"a.bmp", "A.gif", "b.bmp", "c.JPG"}));
    EXPECT_EQ(list.FileName(), QString());  // nothing chosen yet
    // Refresh reads the folder again.
    touch(QStringLiteral("0.gif"));
    list.Refresh();
    // A digit sorts ahead of the letters, so the new file must take the first row.
    EXPECT_EQ(names(list).first(), QStringLiteral("0.gif"));
}

TEST(FileListFolder, PathIsReadBackCleanAndAbsolute) {
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("tiles")));
    FileList list;
    // The rows cover a relative path, a trailing slash, a ".." step, the root, whose slash must
    // stay, and the empty path, which must not turn into the current folder.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("tiles"), here(QStringLiteral("tiles"))},
        {here(QStringLiteral("tiles/")), here(QStringLiteral("tiles"))},
        {here(QStringLiteral("tiles/../tiles")), here(QStringLiteral("tiles"))},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QString(), QString()},
    };
    for (const auto& [given, read] : cases) {
        list.setPath(given);
        EXPECT_EQ(list.Path(), read) << given.toStdString();
    }
}

TEST(FileListFolder, MissingOrEmptyFolderListsNothing) {
    touch(QStringLiteral("a.bmp"));
    FileList list;
    list.setPattern(QStringLiteral("*.bmp"));
    // The three paths are a folder that does not exist, no path at all, and a file where a folder
    // is wanted.
    for (const QString& p : {here(QStringLiteral("gone")), QString(), here(QStringLiteral("a.bmp"))}) {
        // The list is filled again before each path, so a count of zero proves that the old
        // entries were removed.
        list.setPath(here());
        ASSERT_EQ(list.count(), 1);
        list.setPath(p);
        EXPECT_EQ(list.count(), 0) << p.toStdString();
    }
    // A folder that appears later shows once the list is refreshed.
    list.setPath(here(QStringLiteral("later")));
    // The file list keeps a path that did not exist when it was set, so a plain Refresh finds the
    // folder. DirList differs: it moves to an existing ancestor instead.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("later")));
    touch(QStringLiteral("later/x.bmp"));
    list.Refresh();
    EXPECT_EQ(names(list), QStringList({"x.bmp"}));
}

TEST(FileListClick, ClickAndArrowKeysChooseAnEntry) {
    for (const char* f : {"a.bmp", "b.bmp", "c.bmp"}) touch(QString::fromLatin1(f));
    FileList list;
    list.resize(137, 188);
    list.setPattern(QStringLiteral("*.bmp"));
    list.setPath(here());
    list.show();
    // The list must be on screen before the clicks, which are aimed at item positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QStringList clicked;
    // The handler reads FileName, so the new choice must already be in place when onClick is
    // raised.
    list.onClick = [&] { clicked << list.FileName(); };
    // Mouse events go to the viewport because visualItemRect gives positions in its coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());  // again: again
    // Moving from b.bmp to c.bmp with the key raises onClick just as the mouse does.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);  // already at the end: no click
    EXPECT_EQ(clicked, QStringList({"b.bmp", "b.bmp", "c.bmp"}));
}

TEST(DirListTree, ShowsAncestorsThenSubfolders) {
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("top/Beta")));
    // "deep" lies two levels down and must not appear, as the tree shows just the direct
    // subfolders of the current folder.
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("top/alpha/deep")));
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("top/.hidden")));
    touch(QStringLiteral("top/file.bmp"));
    DirList dir;
    EXPECT_EQ(dir.Path(), here());  // starts at the process's folder
    dir.setPath(here(QStringLiteral("top")));
    QStringList ancestors;
    // The expected rows are found by walking up from "top" and putting each parent in front, so
    // the root ends up first. The loop ends at "/", whose parent is itself.
    for (QString p = here(QStringLiteral("top"));; p = QFileInfo(p).path()) {
        ancestors.prepend(p);
        if (p == QStringLiteral("/")) break;
    }
    // The current folder is the last of the ancestors. If "top" were /work/top, the rows would be
    // /, /work and /work/top, and its row would be 2.
    ASSERT_EQ(dir.currentFolderRow(), ancestors.size() - 1);
    for (int i = 0; i < ancestors.size(); ++i) EXPECT_EQ(dir.entryPath(i), ancestors[i]);
    EXPECT_EQ(dir.item(0)->text(), QStringLiteral("/"));
    EXPECT_EQ(dir.item(dir.currentFolderRow())->text(), QStringLiteral("top"));
    // The two extra rows are alpha and Beta. The hidden folder and the file are not counted.
    EXPECT_EQ(dir.count(), ancestors.size() + 2);
    // The order ignores case, as in the file list: alpha comes before Beta.
    EXPECT_EQ(dir.entryPath(ancestors.size()), here(QStringLiteral("top/alpha")));
    EXPECT_EQ(dir.entryPath(ancestors.size() + 1), here(QStringLiteral("top/Beta")));
    // The row one past the end gives an empty path instead of failing.
    EXPECT_EQ(dir.entryPath(dir.count()), QString());
}

// nearestExistingFolder climbs from the given path until it meets a folder. DirList::Refresh is
// then checked to end up at the same place when its folder has gone.
TEST(DirListTree, MissingFolderGoesToItsNearestExistingAncestor) {
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("kept")));
    touch(QStringLiteral("kept/plain"));
    // A relative path comes back absolute, and where nothing on the way exists the climb ends at
    // the root.
    const std::pair<QString, QString> cases[] = {
        {here(QStringLiteral("kept/gone/deeper")), here(QStringLiteral("kept"))},
        {here(QStringLiteral("kept/plain")), here(QStringLiteral("kept"))},  // a file, not a folder
        {QStringLiteral("kept"), here(QStringLiteral("kept"))},
        {QStringLiteral("/no/such/place"), QStringLiteral("/")},
        {QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const auto& [given, reached] : cases) EXPECT_EQ(nearestExistingFolder(given), reached) << given.toStdString();
    // The empty path stays empty and does not become the root or the current folder.
    EXPECT_EQ(nearestExistingFolder(QString()), QString());

    // A folder removed while shown: Refresh shows what is left of it.
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("kept/brief")));
    DirList dir;
    dir.setPath(here(QStringLiteral("kept/brief")));
    ASSERT_TRUE(QDir(here(QStringLiteral("kept/brief"))).removeRecursively());
    dir.Refresh();
    EXPECT_EQ(dir.Path(), here(QStringLiteral("kept")));
}

// The comparison is made with the folder finally reached, not with the text passed in, so
// different paths that lead to the folder already shown raise nothing.
TEST(DirListChange, RaisedOnlyWhenTheFolderChanges) {
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("a/b")));
    DirList dir;
    int changes = 0;
    dir.onChange = [&] { ++changes; };
    // A new DirList already shows the current folder, so setting it is no change.
    dir.setPath(here());
    EXPECT_EQ(changes, 0);
    dir.setPath(QString());  // the empty text changes nothing
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dir.Path(), here());
    dir.setPath(here(QStringLiteral("a/b")));
    EXPECT_EQ(changes, 1);
    dir.setPath(here(QStringLiteral("a/b/missing")));  // reaches a/b again: no change
    EXPECT_EQ(changes, 1);
}

TEST(DirListChange, DoubleClickOrEnterOpensAnEntry) {
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("sub/inner")));
    DirList dir;
    dir.resize(137, 400);
    dir.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dir));
    QStringList seen;
    dir.onChange = [&] { seen << dir.Path(); };
    // Subfolders follow directly below the current folder, and "sub" is the one that exists here.
    const int subRow = dir.currentFolderRow() + 1;
    ASSERT_EQ(dir.entryPath(subRow), here(QStringLiteral("sub")));
    // A single click only chooses the entry.
    const QPoint at = dir.visualItemRect(dir.item(subRow)).center();
    QTest::mouseClick(dir.viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(seen.isEmpty());
    // The double-click lands on the row chosen by the single click, so the first change must come
    // from opening it.
    QTest::mouseDClick(dir.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(seen, QStringList({here(QStringLiteral("sub"))}));
    // Enter on an ancestor goes back up.
    dir.setCurrentRow(dir.currentFolderRow() - 1);
    QTest::keyClick(&dir, Qt::Key_Return);
    // The parent of "sub" is the starting folder, so going up one row and pressing Enter returns
    // there.
    EXPECT_EQ(seen, QStringList({here(QStringLiteral("sub")), here()}));
}

// Opening an entry by hand and setting the path from code differ for the folder already shown: the
// first reads it again and raises onChange, the second raises nothing.
TEST(DirListChange, OpeningTheFolderShownReadsItAgain) {
    DirList dir;
    dir.resize(137, 400);
    dir.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dir));
    int changes = 0;
    dir.onChange = [&] { ++changes; };
    ASSERT_EQ(dir.currentRow(), dir.currentFolderRow());
    // Enter on the highlighted folder, the one shown: it is read again, and the change is raised
    // so that a file list follows.
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("made")));
    // The new folder exists on disk but is not listed yet, so finding it after the key press
    // proves that the folder was read again.
    ASSERT_FALSE(names(dir).contains(QStringLiteral("made")));
    QTest::keyClick(&dir, Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dir.Path(), here());
    EXPECT_TRUE(names(dir).contains(QStringLiteral("made")));
    // A double-click on it does the same.
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("made later")));
    // The position is computed after the list has been rebuilt by the key press.
    const QPoint at = dir.visualItemRect(dir.item(dir.currentFolderRow())).center();
    QTest::mouseClick(dir.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dir.viewport(), Qt::LeftButton, {}, at);
    // The click and the double-click together add one change, from 1 to 2, so the single click
    // raised nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dir.Path(), here());
    EXPECT_TRUE(names(dir).contains(QStringLiteral("made later")));
    // Setting the same folder from code is still no change.
    dir.setPath(here());
    EXPECT_EQ(changes, 2);
}

// A path belongs to the home folder's drive if it lies inside that folder and otherwise to the
// root.
TEST(DriveListDrives, RootFirstAndTheDriveOfAPath) {
    DriveList drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.itemText(0), QStringLiteral("/"));
    int changes = 0;
    drives.onChange = [&] { ++changes; };
    drives.setDrive(QStringLiteral("/usr/share"));
    const bool homeIsRoot = QDir::cleanPath(QDir::homePath()) == QStringLiteral("/");
    // The checks need a home folder apart from both the root and /usr/share, because otherwise the
    // paths below would belong to other drives than expected.
    if (!homeIsRoot && !QDir::cleanPath(QDir::homePath()).startsWith(QStringLiteral("/usr/share"))) {
        EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
        drives.setDrive(QDir::homePath() + QStringLiteral("/tiles"));
        EXPECT_EQ(drives.Drive(), QDir::cleanPath(QDir::homePath()));
        // With a home of /home/me this is /home/mexyz: it begins with the same characters but is
        // another folder, so the comparison has to respect the path separator.
        drives.setDrive(QDir::homePath() + QStringLiteral("xyz"));  // a sibling is not inside it
        EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
        EXPECT_GE(changes, 1);
    }
}

}  // namespace
