// Names that are not regular files, picked as a user picks them: typed into File > Open or
// clicked in the custom-tiles browser after the listed file was swapped for one. A fifo must not
// block the window and a link to /dev/zero must not be read without end; each is refused with
// the message for a file that is no picture, and the map, its file name, the caption and the
// custom tile stay as they were.
#include "documents_fixture.h"
#include "platform/FileLists.h"
#include "platform/PictureBox.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <sys/stat.h>

using namespace bv;
using docs::here;

namespace {

// What takes the place of the picked name.
struct Special {
    const char* name;
    std::function<void(const QString& path)> make;  // creates `path` as this kind of file
};

void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }
void linkTo(const QString& target, const QString& path) { ASSERT_TRUE(QFile::link(target, path)); }

const Special kSpecials[] = {
    {"fifo", makeFifo},
    {"link_to_dev_zero", [](const QString& p) { linkTo(QStringLiteral("/dev/zero"), p); }},
    {"link_to_a_fifo",
     [](const QString& p) {
         makeFifo(p + QStringLiteral(".fifo"));
         linkTo(p + QStringLiteral(".fifo"), p);
     }},
    {"link_to_dev_null", [](const QString& p) { linkTo(QStringLiteral("/dev/null"), p); }},
};

std::string specialName(const ::testing::TestParamInfo<Special>& info) { return info.param.name; }

QString notAPicture(const QString& path) {
    return QStringLiteral("The file “%1” is not a picture this program can read.").arg(QDir::toNativeSeparators(path));
}

}  // namespace

class OpenSpecialFile : public docs::Documents, public ::testing::WithParamInterface<Special> {};

TEST_P(OpenSpecialFile, IsRefusedAndChangesNothing) {
    const QString good = here(QStringLiteral("good.bmp"));
    docs::writeMapFile(good, RGB(200, 100, 50));
    openMap(good);
    docs::drawMarks(surface());
    const docs::DocState before = state();

    const QString bad = here(QStringLiteral("picked.bmp"));
    GetParam().make(bad);
    dialogs.expectOpen(bad).expectMessage(QStringLiteral("The map could not be opened. ") + notAPicture(bad), vbOKOnly, vbOK,
                                          QStringLiteral("Brimvlt"));
    run(docs::kOpen, docs::Route::MenuItem);
    dialogs.verifyAllShown();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(w->MapFileName, good);
    EXPECT_TRUE(w->HasFileName);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenSpecialFile, ::testing::ValuesIn(kSpecials), specialName);

using docs::Documents;

// A character device typed by its own name is no picture either; the map without a file stays so.
TEST_F(Documents, OpeningADeviceIsRefused) {
    const docs::DocState before = state();
    dialogs.expectOpen(QStringLiteral("/dev/zero"))
        .expectMessage(QStringLiteral("The map could not be opened. ") + notAPicture(QStringLiteral("/dev/zero")), vbOKOnly, vbOK,
                       QStringLiteral("Brimvlt"));
    w->mnuFileOpen_Click();
    dialogs.verifyAllShown();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(w->HasFileName);
}

// The custom-tiles browser lists regular files only; a listed file swapped for a fifo or a link
// to a device before it is clicked is refused when clicked.
class CustomTileSpecialFile : public bvtest::MainWindowTest, public ::testing::WithParamInterface<Special> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("tiles")));
        docs::writeSettings(QStringLiteral("[Custom]\nDir=%1\n").arg(tilesDir()).toUtf8());
        MainWindowTest::SetUp();
    }
    static QString tilesDir() { return QDir::current().absoluteFilePath(QStringLiteral("tiles")); }

    void clickFile(const QString& name) {
        const QList<QListWidgetItem*> found = w->File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w->File1->scrollToItem(found[0]);
        QTest::mouseClick(w->File1->viewport(), Qt::LeftButton, {}, w->File1->visualItemRect(found[0]).center());
    }
};

TEST_P(CustomTileSpecialFile, ClickedAfterASwapIsRefusedAndChangesNothing) {
    QImage tile(20, 10, QImage::Format_RGB32);
    tile.fill(qRgb(1, 2, 3));
    ASSERT_EQ(SavePicture(Picture(tile), tilesDir() + QStringLiteral("/first.bmp")), QString());
    ASSERT_EQ(SavePicture(Picture(tile), tilesDir() + QStringLiteral("/swapped.bmp")), QString());
    w->setTileSetIndex(4);  // Custom
    clickFile(QStringLiteral("first.bmp"));
    ASSERT_EQ(w->Label2->text(), QStringLiteral("first.bmp"));
    const Picture custom = w->Custom->picture(), preview = w->Picture1->picture();
    const QString label5 = w->Label5->text(), status = w->statusLabel->text();
    const docs::DocState before{w->MapFileName, w->HasFileName, w->windowTitle(), canvasImage()};

    const QString swapped = tilesDir() + QStringLiteral("/swapped.bmp");
    ASSERT_TRUE(QFile::remove(swapped));
    GetParam().make(swapped);
    dialogs.expectMessage(notAPicture(swapped), vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    clickFile(QStringLiteral("swapped.bmp"));
    dialogs.verifyAllShown();
    EXPECT_TRUE(w->Custom->picture().sameObject(custom));
    EXPECT_TRUE(w->Picture1->picture().sameObject(preview));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("first.bmp"));
    EXPECT_EQ(w->Label5->text(), label5);
    EXPECT_EQ(w->statusLabel->text(), status);
    EXPECT_EQ((docs::DocState{w->MapFileName, w->HasFileName, w->windowTitle(), canvasImage()}), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CustomTileSpecialFile, ::testing::ValuesIn(kSpecials), specialName);
