// Help > About: the About window, its secret tile and the ways of closing it.
#include "MainWindowFixture.h"
#include "about/frmAbout.h"
#include "assets/assets.h"
#include "modal_driver.h"
#include "platform/PictureFiles.h"
#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace bv;
using bvtest::MainWindowTest;
using bvtest::whileModal;

namespace {

const QString kSecret = QStringLiteral("You found the secret tile!!");

// A left click at a point of the artwork, delivered to whatever widget lies under it there.
void clickArtwork(frmAbout& about, QPoint inArtwork) {
    // The point goes from artwork to window coordinates to find the widget there, then into that
    // widget's own. Over the tile childAt returns Picture1, the child of picIcon, so the click
    // lands where a user's would.
    const QPoint inWindow = about.picIcon->mapTo(&about, inArtwork);
    QWidget* under = about.childAt(inWindow);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&about, inWindow));
}

// A file that fails to load is not reported here; the tests assert the size of the result before
// they compare with it.
QImage assetImage(const char* path) {
    return LoadPicture(assetPath(QString::fromLatin1(path))).picture.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Opens the window through its menu action, as a user would, and hands it to the test's function.
// Each function passed in closes the window itself, so that the modal run can end.
class AboutTest : public MainWindowTest {
protected:
    void about(const std::function<void(frmAbout&)>& drive) {
        whileModal<frmAbout>(*w, [this] { w->menuItems.value(QStringLiteral("mnuHelpAbout"))->trigger(); }, drive);
    }
};

TEST_F(AboutTest, WindowShowsTheArtworkTheRuleTheNoticeAndOk) {
    about([](frmAbout& a) {
        EXPECT_EQ(a.objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(a.windowTitle(), QStringLiteral("About Brimvault"));
        EXPECT_EQ(a.size(), QSize(391, 230));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(a.minimumSize(), a.maximumSize());
        EXPECT_FALSE(a.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(a.palette().color(QPalette::Window), QColor(Qt::white));

        EXPECT_EQ(a.picIcon->geometry(), QRect(3, 1, 383, 154));
        EXPECT_FALSE(a.picIcon->hasBorder());
        const QImage art = assetImage("app/about.jpg");
        // Stops the test if the asset is missing, as two null images would compare equal.
        ASSERT_EQ(art.size(), QSize(383, 154));
        EXPECT_EQ(a.picIcon->picture().image().convertToFormat(QImage::Format_RGB32), art);

        EXPECT_EQ(a.Picture1->parentWidget(), a.picIcon);
        // Relative to picIcon, the tile covers x 343 to 362 and y 114 to 133; the click test below
        // takes its points from these bounds.
        EXPECT_EQ(a.Picture1->geometry(), QRect(343, 114, 20, 20));
        const QImage tile = assetImage("app/secret.gif");
        ASSERT_EQ(tile.size(), QSize(20, 20));
        EXPECT_EQ(a.Picture1->picture().image().convertToFormat(QImage::Format_RGB32), tile);

        // The engraved rule: a grey line over a white one.
        QWidget* upper = a.findChild<QWidget*>(QStringLiteral("Line1(1)"));
        QWidget* lower = a.findChild<QWidget*>(QStringLiteral("Line1(0)"));
        ASSERT_TRUE(upper && lower);
        EXPECT_EQ(upper->geometry(), QRect(15, 162, 362, 1));
        EXPECT_EQ(upper->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        // Starts one pixel further right and directly below the upper line; both end at x 376,
        // since 15 + 362 and 16 + 361 are both 377.
        EXPECT_EQ(lower->geometry(), QRect(16, 163, 361, 2));
        EXPECT_EQ(lower->palette().color(QPalette::Window), QColor(Qt::white));

        // The notice: three sentences that fit their label.
        EXPECT_EQ(a.lblDisclaimer->geometry(), QRect(12, 168, 279, 55));
        // Two sentence ends are followed by a blank and the last one closes the text: 2 + 1 = 3.
        EXPECT_EQ(a.lblDisclaimer->text().count(QLatin1String(". ")) + a.lblDisclaimer->text().endsWith('.'), 3);
        // The wrapped text may need no more height than the label has, or its last line would be
        // cut off.
        EXPECT_LE(a.lblDisclaimer->heightForWidth(279), 55);
        EXPECT_EQ(a.lblDisclaimer->focusPolicy(), Qt::NoFocus);

        EXPECT_EQ(a.cmdOK->text(), QStringLiteral("OK"));
        EXPECT_EQ(a.cmdOK->geometry(), QRect(299, 200, 82, 23));
        EXPECT_TRUE(a.cmdOK->isDefault());
        EXPECT_EQ(a.focusWidget(), a.cmdOK);
        a.cmdOK->click();
    });
}

TEST_F(AboutTest, TheSecretTileAnswersEachClickAndTheRestOfTheArtworkNothing) {
    // Three clicks on the tile, each answered once; the window stays open throughout.
    for (int i = 0; i < 3; ++i) dialogs.expectMessage(kSecret, vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    about([this](frmAbout& a) {
        // Two opposite corners of the tile and a point within it.
        const QPoint tile[] = {{343, 114}, {362, 133}, {352, 124}};
        // Four of these points lie one pixel outside the tile, left, above, right and below; the
        // others are two corners of the artwork and a point near its middle.
        const QPoint elsewhere[] = {{0, 0}, {342, 114}, {343, 113}, {363, 133}, {362, 134}, {382, 153}, {190, 77}};
        // These go first, while no message has been seen, so that the count of 0 holds for each of
        // them.
        for (QPoint p : elsewhere) {
            clickArtwork(a, p);
            EXPECT_EQ(dialogs.seen().size(), 0u) << p.x() << "," << p.y();
        }
        for (QPoint p : tile) {
            clickArtwork(a, p);
            EXPECT_TRUE(a.isVisible());
        }
        EXPECT_EQ(dialogs.seen().size(), 3u);
        a.cmdOK->click();
    });
}

TEST_F(AboutTest, EnterEscOkAndTheCloseBoxCloseIt) {
    const std::pair<const char*, std::function<void(frmAbout&)>> ways[] = {
        {"Enter", [](frmAbout& a) { bvtest::pressKey(a, Qt::Key_Return); }},
        {"Esc", [](frmAbout& a) { bvtest::pressKey(a, Qt::Key_Escape); }},
        {"OK", [](frmAbout& a) { QTest::mouseClick(a.cmdOK, Qt::LeftButton); }},
        {"close box", [](frmAbout& a) { a.close(); }},
    };
    for (const auto& [name, close] : ways) {
        // Names the way of closing in a failure message, since all four share the same check.
        SCOPED_TRACE(name);
        // Each Help > About makes the window anew.
        about([&](frmAbout& a) {
            close(a);
            // Checked inside the function, while the window object still exists.
            EXPECT_FALSE(a.isVisible());
        });
    }
}

TEST_F(AboutTest, F1DoesNothing) {
    const QImage before = canvasImage();
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_F1);
    // Sent to the canvas as well as the window, since either could handle the key itself.
    QTest::keyClick(w->Canvas, Qt::Key_F1);
    // Lets anything the key may have queued happen before the checks look for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Also catches a dialog that is not modal, which the check above would miss.
    EXPECT_EQ(w->findChild<QDialog*>(), nullptr);
    EXPECT_EQ(canvasImage(), before);
    // Both Help entries exist in the menu table but must stay hidden.
    EXPECT_FALSE(w->menuItems.value(QStringLiteral("mnuHelpContents"))->isVisible());
    EXPECT_FALSE(w->menuItems.value(QStringLiteral("mnuHelpSearchForHelpOn"))->isVisible());
}
