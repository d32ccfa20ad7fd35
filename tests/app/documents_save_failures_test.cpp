// Saves that fail: the message names the file and the reason, "Map saved as" never shows, the
// document keeps its file name, flag and caption, and an earlier file of that name stays whole.
#include "documents_fixture.h"
#include <QSet>
#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace bv;
using docs::DocState;
using docs::Documents;
using docs::here;
using docs::writeMapFile;

namespace {

// Writes beyond a few kilobytes fail while it lives, as on a full disk; unlike rights, this
// binds root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 4096;
        armed_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool armed() const { return armed_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool armed_ = false;
};

// A folder on a disk of 64 KiB, full once a map is half written; only where the test may mount.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

struct FailCase {
    const char* name;
    // Makes the obstacle and gives the path the map is saved to.
    std::function<QString()> prepare;
    const char* reason;   // a part of the message that tells why
    bool needsRights;     // only meaningful when not running as root
    bool fullDisk;        // the write itself fails
    bool earlierFile;     // a map file of that name exists before
};

QString existingMap(const QString& relative) {
    const QString path = here(relative);
    writeMapFile(path, RGB(77, 66, 55));
    return path;
}

const FailCase kCases[] = {
    {"folder_of_that_name", [] { QDir().mkpath(here("maps/taken.bmp")); return here("maps/taken.bmp"); },
     "a folder of that name exists", false, false, false},
    {"missing_folder", [] { return here("no/such/folder/map.bmp"); }, "does not exist", false, false, false},
    {"parent_is_a_file",
     [] {
         docs::writeFile(here("notes.txt"), "a file, not a folder");
         return here("notes.txt/map.bmp");
     },
     "does not exist", false, false, false},
    // The system's own words for the reason, not "Unknown error".
    {"full_disk_over_an_earlier_file", [] { return existingMap("maps/full.bmp"); }, "File too large", false, true, true},
    {"read_only_folder",
     [] {
         QDir().mkpath(here("locked"));
         QFile::setPermissions(here("locked"), QFile::ReadOwner | QFile::ExeOwner);
         return here("locked/map.bmp");
     },
     "Permission denied", true, false, false},
    {"read_only_file_in_a_read_only_folder",
     [] {
         const QString path = existingMap("locked2/map.bmp");
         QFile::setPermissions(path, QFile::ReadOwner);
         QFile::setPermissions(here("locked2"), QFile::ReadOwner | QFile::ExeOwner);
         return path;
     },
     "Permission denied", true, false, true},
};

enum class Command { SaveAs, Save };

}  // namespace

class SaveFailures : public Documents, public ::testing::WithParamInterface<std::tuple<FailCase, Command>> {
protected:
    void SetUp() override {
        Documents::SetUp();
        if (std::get<0>(GetParam()).needsRights && docs::runningAsRoot())
            GTEST_SKIP() << "running as root: rights do not stop root's writes, so this case says nothing";
    }
};

TEST_P(SaveFailures, AreReportedAndChangeNothing) {
    const auto& [c, command] = GetParam();
    docs::drawMarks(surface());
    click(1, 5, 5);
    const QString own = here(QStringLiteral("own.bmp"));
    saveAs(own);
    const QByteArray ownBytes = docs::readFile(own);

    const QString target = c.prepare();
    if (command == Command::Save) {
        // The map belongs to the target, as after an Open of it.
        w->MapFileName = target;
        w->setWindowTitle(captionFor(target));
    }
    docs::drawMarks(surface(), 5);  // unsaved changes
    const DocState before = state();
    const QByteArray earlier = docs::readFile(target);
    const QString folder = QFileInfo(target).absolutePath();
    const QStringList folderBefore = docs::entries(folder);

    if (command == Command::SaveAs) dialogs.expectSave(target);
    if (c.earlierFile && command == Command::SaveAs)
        dialogs.expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbYes,
                              QStringLiteral("Warning"));
    dialogs.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
    {
        std::unique_ptr<FullDisk> full;
        if (c.fullDisk) {
            full = std::make_unique<FullDisk>();
            ASSERT_TRUE(full->armed());
        }
        if (command == Command::SaveAs) w->mnuFileSaveAs_Click();
        else w->mnuFileSave_Click();
    }
    ASSERT_FALSE(dialogs.pending());

    const bvtest::Seen& told = lastDialog();
    EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(target))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QString::fromUtf8(c.reason))) << told.text.toStdString();
    EXPECT_GT(told.text.size(), QStringLiteral("The map was not saved. ").size() + target.size() + 4)
        << "no reason given: " << told.text.toStdString();
    EXPECT_EQ(told.title, QStringLiteral("Brimvlt"));

    EXPECT_EQ(state(), before);
    if (c.earlierFile) {
        EXPECT_EQ(docs::readFile(target), earlier) << "the earlier file was damaged";
    } else {
        EXPECT_FALSE(QFileInfo(target).isFile());
    }
    // No half-written or temporary file is left beside it.
    EXPECT_EQ(docs::entries(folder), folderBefore);
    // The map's own file is untouched by a Save As that failed.
    EXPECT_EQ(docs::readFile(own), ownBytes);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveFailures,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Command::SaveAs, Command::Save)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Command::Save ? "_Save" : "_SaveAs");
                         });

TEST_F(Documents, AfterAFailedSaveTheNextOneWritesTheWholeFile) {
    const QString path = existingMap(QStringLiteral("maps/retry.bmp"));
    openMap(path);
    docs::drawMarks(surface(), 9);
    dialogs.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
    {
        FullDisk full;
        ASSERT_TRUE(full.armed());
        w->mnuFileSave_Click();
    }
    ASSERT_FALSE(dialogs.pending());
    dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    EXPECT_EQ(docs::mapFile(path), canvasImage());
}

// A folder that lets the user make no new file, holding a map the user may write (a shared
// folder of someone else's, say): Save rewrites the map where it stands instead of refusing.
TEST_F(Documents, SaveRewritesAMapInAFolderThatForbidsNewFiles) {
    if (docs::runningAsRoot()) GTEST_SKIP() << "running as root: rights do not stop root's writes, so this case says nothing";
    const QString path = existingMap(QStringLiteral("shared/map.bmp"));
    openMap(path);
    QFile::setPermissions(here(QStringLiteral("shared")), QFile::ReadOwner | QFile::ExeOwner);
    docs::drawMarks(surface(), 3);
    dialogs.expectMessage(QStringLiteral("Map saved as ") + path, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    w->mnuFileSave_Click();
    ASSERT_FALSE(dialogs.pending());
    EXPECT_EQ(docs::mapFile(path), canvasImage());
    EXPECT_EQ(docs::entries(here(QStringLiteral("shared"))), QStringList{QStringLiteral("map.bmp")});
}

// A real full disk: the message gives the system's reason, the earlier map stays whole, and no
// part of the new one is left beside it.
TEST_F(Documents, SaveOnAFullDiskSaysTheDiskIsFull) {
    SmallDisk disk(here(QStringLiteral("small")));
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here (needs the right to mount)";
    const QString path = here(QStringLiteral("small/map.bmp"));
    docs::writeFile(path, QByteArray("an earlier map"));
    w->MapFileName = path;
    w->HasFileName = true;
    docs::drawMarks(surface(), 4);
    dialogs.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
    w->mnuFileSave_Click();
    ASSERT_FALSE(dialogs.pending());
    const QString told = lastDialog().text;
    EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_EQ(docs::readFile(path), QByteArray("an earlier map"));
    EXPECT_EQ(docs::entries(here(QStringLiteral("small"))), QStringList{QStringLiteral("map.bmp")});
}
