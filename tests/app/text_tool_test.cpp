// The text tool through the main window: Tools > Insert Text arms it, the next mouse-down opens
// the real Insert Text dialog, which the tests drive with QTest while it runs modally, and the
// confirmed text lands on the map with white left out.
#include "MainWindowFixture.h"
#include "platform/FontDialog.h"
#include "support/RealDialogs.h"
#include "text/TextStamp.h"
#include "text/frmText.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <deque>
#include <functional>

namespace bvtest {

using bv::Color;
using bv::frmText;
using bv::PointerCrosshair;
using bv::PointerIBeam;

namespace {

// The plain text of the formatted text the tool keeps.
QString plainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Types into the dialog's text box as a user does, replacing what was there.
void typeText(frmText& d, const QString& text) {
    QTest::keyClick(d.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(d.RichTextBox1, Qt::Key_Delete);
    else QTest::keyClicks(d.RichTextBox1, text);
}

// The character format of the character at `pos` of the dialog's text.
QTextCharFormat formatAt(frmText& d, int pos) {
    QTextCursor c(d.RichTextBox1->document());
    c.setPosition(pos + 1);
    return c.charFormat();
}

// The font name, size, weight and colour of a character.
void expectFormat(const QTextCharFormat& f, const QString& family, double points, bool bold, Color colour) {
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), family);
    EXPECT_DOUBLE_EQ(f.fontPointSize(), points);
    EXPECT_EQ(f.fontWeight(), bold ? QFont::Bold : QFont::Normal);
    EXPECT_EQ(f.foreground().color(), bv::toQColor(colour));
}

bool isWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

// The smallest rectangle holding every pixel that is not white.
QRect ink(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!isWhite(img.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// The canvas as it should be after the stamp: `before` with every non-white pixel of the text
// surface placed at (x, y), clipped to the canvas.
QImage keyedOnto(const QImage& before, const QImage& text, int x, int y) {
    QImage out = before.copy();
    for (int j = 0; j < text.height(); ++j)
        for (int i = 0; i < text.width(); ++i)
            if (!isWhite(text.pixel(i, j)) && out.rect().contains(x + i, y + j)) out.setPixel(x + i, y + j, text.pixel(i, j));
    return out;
}

bool sameImage(const QImage& a, const QImage& b) {
    return a.size() == b.size() && sameRect(a, 0, 0, b, 0, 0, a.width(), a.height());
}

int countPixels(const QImage& img, const std::function<bool(Color)>& test) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += test(bv::fromQRgb(img.pixel(x, y))) ? 1 : 0;
    return n;
}

}  // namespace

// In this test program no Insert Text dialog opens unless a test is waiting for it: one that
// does fails the test and is taken as closed by its close box.
const bool kUnexpectedTextDialogsFail = [] {
    bv::textDialogShow() = [](frmText&) { ADD_FAILURE() << "unexpected Insert Text dialog (answer it through bv::textDialogShow())"; };
    return true;
}();

class TextToolTest : public MainWindowTest {
protected:
    using Answer = std::function<void(frmText&)>;

    void SetUp() override {
        MainWindowTest::SetUp();
        // The dialog runs modally, as in the program; the answer drives it from inside its loop.
        bv::textDialogShow() = [this](frmText& d) {
            if (answers_.empty()) {
                ADD_FAILURE() << "unexpected Insert Text dialog (answer it through bv::textDialogShow())";
                return;
            }
            Answer a = std::move(answers_.front());
            answers_.pop_front();
            QTimer::singleShot(0, &d, [&d, a] {
                a(d);
                if (d.isVisible()) {
                    ADD_FAILURE() << "the answer left the Insert Text dialog open";
                    d.close();
                }
            });
            d.exec();
        };
    }

    void TearDown() override {
        bv::textDialogShow() = [](frmText&) { ADD_FAILURE() << "unexpected Insert Text dialog (answer it through bv::textDialogShow())"; };
        EXPECT_TRUE(answers_.empty()) << "an Insert Text dialog the test waited for never opened";
        MainWindowTest::TearDown();
    }

    // The next Insert Text dialog gets this answer; it must close the dialog.
    void whenAsked(Answer a) { answers_.push_back(std::move(a)); }
    static Answer typeAndConfirm(const QString& text) {
        return [text](frmText& d) {
            typeText(d, text);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        };
    }

    void arm() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
        ASSERT_EQ(canvas().MousePointer(), PointerIBeam);
    }

    // Arms the tool and clicks, the dialog answered; true when the dialog opened.
    bool stampAt(int button, int x, int y, Answer a) {
        arm();
        whenAsked(std::move(a));
        click(button, x, y);
        return answers_.empty();
    }

    // The drawing area of pbTempText, where the text was drawn.
    QImage textSurface() {
        return w->pbTempText->hDC().image().copy(0, 0, w->pbTempText->ScaleWidth(), w->pbTempText->ScaleHeight());
    }

private:
    std::deque<Answer> answers_;
};

TEST_F(TextToolTest, DoorOneLandsTwoLeftAndEightAboveTheClickAndOneUndoTakesItBack) {
    const QImage before = canvasImage();
    arm();
    EXPECT_TRUE(canvas().hasFocus());
    whenAsked(typeAndConfirm(QStringLiteral("Door 1")));
    click(1, 100, 50);

    EXPECT_EQ(w->TextX, 100);
    EXPECT_EQ(w->TextY, 50);
    EXPECT_EQ(plainText(w->textState.TextRtf), QStringLiteral("Door 1"));
    // The first line begins at the surface's top-left corner, in the box's 9.75 pt letters.
    const QImage text = textSurface();
    const QRect letters = ink(text);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_LE(letters.left(), 2);
    EXPECT_LE(letters.top(), 5);
    EXPECT_GE(letters.height(), 7);
    EXPECT_LE(letters.height(), 14);
    EXPECT_TRUE(sameImage(canvasImage(), keyedOnto(before, text, 98, 42)));
    EXPECT_FALSE(sameImage(canvasImage(), before));

    EXPECT_EQ(canvas().MousePointer(), PointerCrosshair);
    EXPECT_TRUE(w->undo.enabled());
    EXPECT_TRUE(sameImage(snapshotImage(), before));
    w->mnuEditUndo_Click();
    EXPECT_TRUE(sameImage(canvasImage(), before));
}

struct ButtonCase {
    int button;
    int modeClicks;  // presses of the mode button first: 0 Tile, 1 Wall, 2 Door
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << "button " << c.button << ", mode " << c.modeClicks; }

class TextToolButtons : public TextToolTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TextToolButtons, AnyButtonInAnyModeAsksForTheTextAndDrawsNothingElse) {
    for (int i = 0; i < GetParam().modeClicks; ++i) w->WallButton_Click();
    const QString mode = w->lbMode->text();
    const QImage before = canvasImage();
    // (100, 50) lies on a cell and near a grid line, so a tile, wall or door would show.
    ASSERT_TRUE(stampAt(GetParam().button, 100, 60, typeAndConfirm(QStringLiteral("Door 1"))));
    EXPECT_TRUE(sameImage(canvasImage(), keyedOnto(before, textSurface(), 98, 52)));
    EXPECT_EQ(canvas().MousePointer(), PointerCrosshair);
    EXPECT_EQ(w->lbMode->text(), mode);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TextToolButtons,
                         ::testing::Values(ButtonCase{1, 0}, ButtonCase{2, 0}, ButtonCase{4, 0}, ButtonCase{1, 1},
                                           ButtonCase{2, 1}, ButtonCase{4, 2}, ButtonCase{1, 2}),
                         [](const auto& info) {
                             return "Button" + std::to_string(info.param.button) + "Mode" +
                                    std::to_string(info.param.modeClicks);
                         });

TEST_F(TextToolTest, TheCloseBoxStampsNothingAndTheNextDialogShowsTheLastConfirmedText) {
    ASSERT_TRUE(stampAt(1, 100, 50, typeAndConfirm(QStringLiteral("Keep me"))));
    const QImage stamped = canvasImage();
    w->snapshot.remove();

    ASSERT_TRUE(stampAt(1, 300, 200, [](frmText& d) {
        EXPECT_EQ(d.RichTextBox1->toPlainText(), QStringLiteral("Keep me"));
        typeText(d, QStringLiteral("Discarded"));
        d.close();  // the close box
    }));
    EXPECT_TRUE(sameImage(canvasImage(), stamped));
    EXPECT_FALSE(QFile::exists(w->snapshot.filePath()));
    EXPECT_EQ(canvas().MousePointer(), PointerCrosshair);
    EXPECT_FALSE(w->textState.TextConfirmed);
    EXPECT_EQ(plainText(w->textState.TextRtf), QStringLiteral("Keep me"));

    ASSERT_TRUE(stampAt(2, 300, 200, [](frmText& d) {
        EXPECT_EQ(d.RichTextBox1->toPlainText(), QStringLiteral("Keep me"));
        d.close();
    }));
    EXPECT_TRUE(sameImage(canvasImage(), stamped));
}

TEST_F(TextToolTest, OkWithAnEmptyBoxWritesTheSnapshotAndLeavesTheMapAsItWas) {
    ASSERT_TRUE(stampAt(1, 100, 50, typeAndConfirm(QStringLiteral("Door 1"))));
    const QImage stamped = canvasImage();
    w->snapshot.remove();

    ASSERT_TRUE(stampAt(1, 300, 200, typeAndConfirm(QString())));
    EXPECT_TRUE(sameImage(canvasImage(), stamped));
    EXPECT_TRUE(sameImage(snapshotImage(), stamped));
    EXPECT_TRUE(ink(textSurface()).isEmpty());
    EXPECT_TRUE(plainText(w->textState.TextRtf).isEmpty());

    ASSERT_TRUE(stampAt(1, 300, 200, [](frmText& d) {
        EXPECT_TRUE(d.RichTextBox1->toPlainText().isEmpty());
        d.close();
    }));
}

struct ColourCase {
    const char* name;
    Color colour;
    bool stamped;
    bool smoothed;  // far enough from white for its edges to show shades
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class TextToolColours : public TextToolTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TextToolColours, OnlyPureWhiteIsLeftOut) {
    const Color colour = GetParam().colour;
    bv::FillBox(surface(), 0, 0, surface().width() - 1, surface().height() - 1, bv::RGB(90, 100, 110));
    canvas().Refresh();
    const QImage before = canvasImage();
    dialogs.expectFont(fontValues(QStringLiteral("Liberation Sans"), 20, true, colour));
    ASSERT_TRUE(stampAt(1, 100, 50, [](frmText& d) {
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("Ghost"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));

    const QImage text = textSurface();
    const QImage after = canvasImage();
    EXPECT_TRUE(sameImage(after, keyedOnto(before, text, 98, 42)));
    EXPECT_TRUE(sameImage(snapshotImage(), before));
    if (!GetParam().stamped) {
        EXPECT_TRUE(ink(text).isEmpty());
        EXPECT_TRUE(sameImage(after, before));
        return;
    }
    // The letters in their colour; their smoothed edges, near-white ones too, were copied as
    // they are (the comparison with keyedOnto above covers every pixel).
    EXPECT_GT(countPixels(after, [&](Color c) { return c == colour; }), 20);
    if (GetParam().smoothed) {
        EXPECT_GT(countPixels(text, [&](Color c) { return c != colour && c != bv::kWhite; }), 0);
        const auto nearWhite = [](Color c) { return c != bv::kWhite && (c & 0xFF) > 0xE0 && (c >> 8 & 0xFF) > 0xE0; };
        EXPECT_GT(countPixels(text, nearWhite), 0);
        EXPECT_GT(countPixels(after, nearWhite), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, TextToolColours,
                         ::testing::Values(ColourCase{"PureWhite", 0xFFFFFF, false, false},
                                           ColourCase{"NearWhite", 0xFEFEFE, true, false},
                                           ColourCase{"Red", bv::RGB(255, 0, 0), true, true},
                                           ColourCase{"Black", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same through the real font dialog: the colour picked in its list colours the selection,
// and what the list calls White is not stamped at all.
struct ListColour {
    const char* name;
    Color colour;
};

void PrintTo(const ListColour& c, std::ostream* os) { *os << c.name; }

class TextToolFontDialog : public TextToolTest, public ::testing::WithParamInterface<ListColour> {};

TEST_P(TextToolFontDialog, TheColourPickedColoursTheSelection) {
    const ListColour c = GetParam();
    bv::FillBox(surface(), 0, 0, surface().width() - 1, surface().height() - 1, bv::RGB(90, 100, 110));
    canvas().Refresh();
    const QImage before = canvasImage();
    bv::QtDialogs real;
    ASSERT_TRUE(stampAt(1, 100, 50, [&](frmText& d) {
        d.CommonDialog1 = bv::CommonDialog(real, &d);  // the dialog the program shows
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("Ghost"));
        QTest::keyClick(d.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
        bool picked = false;
        QTimer::singleShot(0, &d, [&] {
            auto* font = qobject_cast<bv::FontDialog*>(QApplication::activeModalWidget());
            if (!font) {
                ADD_FAILURE() << "no font dialog showed";
                if (QWidget* other = QApplication::activeModalWidget(); other && other != &d) other->close();
                return;
            }
            font->cboSize->lineEdit()->selectAll();
            QTest::keyClicks(font->cboSize->lineEdit(), QStringLiteral("20"));
            bvtest::chooseRow(*font->lstStyle, QStringLiteral("Bold"));
            bvtest::chooseText(*font->cboColor, QString::fromLatin1(c.name));
            picked = true;
            bvtest::pressDialogButton(*font, QDialogButtonBox::Ok);
            if (font->isVisible()) font->reject();
        });
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        EXPECT_TRUE(picked);
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(formatAt(d, pos).foreground().color(), bv::toQColor(c.colour)) << pos;
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    const QImage text = textSurface();
    const QImage after = canvasImage();
    EXPECT_TRUE(sameImage(after, keyedOnto(before, text, 98, 42)));
    if (c.colour == bv::kWhite) {
        EXPECT_TRUE(ink(text).isEmpty());
        EXPECT_TRUE(sameImage(after, before)) << "white text is not stamped";
    } else {
        EXPECT_GT(countPixels(after, [&](Color p) { return p == c.colour; }), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheList, TextToolFontDialog,
                         ::testing::Values(ListColour{"Red", bv::RGB(255, 0, 0)}, ListColour{"Navy", bv::RGB(0, 0, 128)},
                                           ListColour{"White", bv::kWhite}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
    const char* name;
    int x, y;  // a negative value counts from the canvas's far edge
    int lines;
    QString line;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class TextToolEdges : public TextToolTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TextToolEdges, WhatFallsOutsideTheCanvasOrTheSurfaceIsNotDrawn) {
    const EdgeCase& c = GetParam();
    const int x = c.x < 0 ? canvas().ScaleWidth() + c.x : c.x;
    const int y = c.y < 0 ? canvas().ScaleHeight() + c.y : c.y;
    const QImage before = canvasImage();
    ASSERT_TRUE(stampAt(1, x, y, [&c](frmText& d) {
        for (int i = 0; i < c.lines; ++i) {
            if (i) QTest::keyClick(d.RichTextBox1, Qt::Key_Return);
            QTest::keyClicks(d.RichTextBox1, c.line);
        }
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    const QImage text = textSurface();
    const QRect letters = ink(text);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_TRUE(sameImage(canvasImage(), keyedOnto(before, text, x - 2, y - 8)));
    EXPECT_FALSE(sameImage(canvasImage(), before));
    if (c.lines > 1) {
        EXPECT_GE(letters.bottom(), text.height() - 12) << "the lines reach the surface's bottom edge";
    }
    // Long lines wrap at the surface's width.
    if (c.line.size() > 100) {
        EXPECT_GT(letters.height(), 3 * 13);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, TextToolEdges,
                         ::testing::Values(EdgeCase{"TopLeftCorner", 0, 0, 1, QStringLiteral("Gate")},
                                           EdgeCase{"NearTopLeft", 1, 2, 1, QStringLiteral("Gate")},
                                           EdgeCase{"NearBottomRight", -5, -3, 1, QStringLiteral("Gate")},
                                           EdgeCase{"MoreLinesThanTheSurfaceHolds", 100, 50, 40, QStringLiteral("Crypt")},
                                           EdgeCase{"LongLineWraps", 40, 300, 1, QStringLiteral("Crypt ").repeated(60)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextToolTest, TheSecondDialogOpensWithTheFirstTextFormattedAndOkStampsItAgain) {
    dialogs.expectFont(fontValues(QStringLiteral("Liberation Serif"), 14, true, bv::RGB(200, 0, 0)));
    ASSERT_TRUE(stampAt(1, 100, 50, [](frmText& d) {
        typeText(d, QStringLiteral("Door 1"));
        QTest::keyClick(d.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    const QRect letters = ink(textSurface());
    ASSERT_FALSE(letters.isEmpty());

    ASSERT_TRUE(stampAt(1, 300, 200, [](frmText& d) {
        EXPECT_EQ(d.RichTextBox1->toPlainText(), QStringLiteral("Door 1"));
        expectFormat(formatAt(d, 3), QStringLiteral("Liberation Serif"), 14, true, bv::RGB(200, 0, 0));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    const QImage after = canvasImage();
    EXPECT_TRUE(sameRect(after, 98 + letters.x(), 42 + letters.y(), after, 298 + letters.x(), 192 + letters.y(),
                         letters.width(), letters.height()));
}

TEST_F(TextToolTest, EnterAddsALineAndEscDoesNotCloseTheDialog) {
    ASSERT_TRUE(stampAt(1, 100, 50, [](frmText& d) {
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("Door"));
        QTest::keyClick(d.RichTextBox1, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.RichTextBox1, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("1"));
        // Tab leaves the text for OK, and Enter there presses it.
        QTest::keyClick(d.RichTextBox1, Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), d.cmdOK);
        QTest::keyClick(d.cmdOK, Qt::Key_Return);
    }));
    EXPECT_EQ(plainText(w->textState.TextRtf), QStringLiteral("Door\n1"));
    // Two bands of letters with an empty row between them.
    const QImage text = textSurface();
    const QRect letters = ink(text);
    int bands = 0;
    bool inBand = false;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        const bool rowInk = !ink(text.copy(0, y, text.width(), 1)).isEmpty();
        if (rowInk && !inBand) ++bands;
        inBand = rowInk;
    }
    EXPECT_EQ(bands, 2);
}

TEST_F(TextToolTest, FontDialogAppliesToTheSelectionOrTheNextTypingAndCancelChangesNothing) {
    ASSERT_TRUE(stampAt(1, 100, 50, [this](frmText& d) {
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("ab"));
        QTest::keyClick(d.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
        const QTextCharFormat designed = formatAt(d, 0);

        dialogs.expectFontCancel();
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        ASSERT_FALSE(dialogs.seen().empty());
        EXPECT_EQ(dialogs.seen().back().state.Flags, 0x103);
        EXPECT_TRUE(dialogs.seen().back().state.CancelError);
        EXPECT_EQ(formatAt(d, 0), designed);
        EXPECT_EQ(formatAt(d, 1), designed);

        bv::CommonDialogState all = fontValues(QStringLiteral("Liberation Serif"), 16.5, true, bv::RGB(0, 128, 0));
        all.FontItalic = all.FontStrikethru = all.FontUnderline = true;
        dialogs.expectFont(all);
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        for (int pos : {0, 1}) {
            const QTextCharFormat f = formatAt(d, pos);
            expectFormat(f, QStringLiteral("Liberation Serif"), 16.5, true, bv::RGB(0, 128, 0));
            EXPECT_TRUE(f.fontItalic());
            EXPECT_TRUE(f.fontStrikeOut());
            EXPECT_TRUE(f.fontUnderline());
        }

        // A size the box refuses stops there: the name before it is applied, nothing after it.
        dialogs.expectFont(fontValues(QStringLiteral("Liberation Mono"), 0, false, bv::RGB(0, 0, 255)));
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        // The dialog started from the component's last values, not from the text.
        EXPECT_EQ(dialogs.seen().back().state.FontName, QStringLiteral("Liberation Serif"));
        expectFormat(formatAt(d, 0), QStringLiteral("Liberation Mono"), 16.5, true, bv::RGB(0, 128, 0));

        // With nothing selected the choice applies to what is typed next.
        QTest::keyClick(d.RichTextBox1, Qt::Key_End);
        dialogs.expectFont(fontValues(QStringLiteral("Liberation Sans"), 12, false, bv::RGB(0, 0, 255)));
        QTest::mouseClick(d.cmdFont, Qt::LeftButton);
        QTest::keyClicks(d.RichTextBox1, QStringLiteral("c"));
        EXPECT_EQ(d.RichTextBox1->toPlainText(), QStringLiteral("abc"));
        expectFormat(formatAt(d, 2), QStringLiteral("Liberation Sans"), 12, false, bv::RGB(0, 0, 255));
        EXPECT_EQ(formatAt(d, 1).fontFamilies().toStringList().value(0), QStringLiteral("Liberation Mono"));
        d.close();
    }));
}

TEST_F(TextToolTest, EscOnTheCanvasDisarmsAndTheNextClickDraws) {
    arm();
    QTest::keyClick(w->Canvas, Qt::Key_Escape);
    EXPECT_EQ(canvas().MousePointer(), PointerCrosshair);
    click(1, 5, 5);  // no dialog: the watcher would fail on one
    EXPECT_TRUE(sameRect(canvasImage(), 0, 0, w->Picture1->hDC().image(), 0, 0, 20, 20));
    EXPECT_FALSE(allPixels(canvasImage(), QRect(0, 0, 20, 20), bv::kWhite));
}

TEST_F(TextToolTest, MovesWhileArmedNeitherShowTheCursorNorDraw) {
    const QImage before = canvasImage();
    arm();
    move(0, 100, 50);
    EXPECT_FALSE(w->Shape1->isVisible());
    move(1, 110, 50);
    move(2, 150, 90);
    EXPECT_TRUE(sameImage(canvasImage(), before));
    EXPECT_FALSE(w->undo.enabled());
    EXPECT_EQ(canvas().MousePointer(), PointerIBeam);
}

}  // namespace bvtest
