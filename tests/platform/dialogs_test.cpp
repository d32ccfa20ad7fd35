// The dialog layer: the tests' scripted dialogs (which must catch every dialog a test did not
// expect), the real message boxes and the filter conversion of the real file dialogs.
#include "platform/Dialogs.h"
#include "platform/FontDialog.h"
#include "support/RealDialogs.h"
#include "support/ScriptedDialogs.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>

using namespace bv;
using bvtest::ScriptedDialogs;

namespace {

// Runs the steps with failures caught instead of reported; gives what was caught.
std::vector<testing::TestPartResult> failuresOf(const std::function<void()>& steps) {
    // The array is declared outside the inner block because the reporter writes into it. The
    // reporter has to be destroyed before the results are read, since its destructor puts the
    // previous reporter back.
    testing::TestPartResultArray caught;
    {
        // Interception covers the current thread, so a failure raised on another thread would
        // still go to the normal reporter and fail the test directly.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        steps();
    }
    std::vector<testing::TestPartResult> out;
    // The results are copied into a vector because the gtest array cannot be copied and so cannot
    // be returned by value.
    for (int i = 0; i < caught.size(); ++i) out.push_back(caught.GetTestPartResult(i));
    return out;
}

}  // namespace

// Each case opens one dialog on a ScriptedDialogs that was given no expectations. Two things are
// checked: the dialog is reported as one non-fatal failure, and the caller still gets the answer a
// cancel would give, so the program under test can carry on to its end.
TEST(ScriptedDialogs, EveryUnexpectedDialogFailsTheTest) {
    struct Case {
        const char* what;
        // The EXPECT lines inside these lambdas run under failuresOf, so a wrong answer does not
        // show as a failure of its own. It adds a second entry to the caught list and is noticed
        // by the size check in the loop.
        std::function<void(ScriptedDialogs&, CommonDialogState&)> open;
    };
    const Case cases[] = {
        {"unexpected message box", [](ScriptedDialogs& d, CommonDialogState&) {
             // An unexpected box answers vbCancel, the answer by which a save question changes
             // nothing.
             EXPECT_EQ(d.MsgBox(nullptr, QStringLiteral("Do you want to save your map?"), vbYesNoCancelQuestion, {}),
                       vbCancel);
         }},
        {"unexpected open dialog", [](ScriptedDialogs& d, CommonDialogState& cd) {
             EXPECT_FALSE(d.ShowOpen(nullptr, cd));
             EXPECT_TRUE(cd.FileName.isEmpty());
         }},
        {"unexpected save dialog", [](ScriptedDialogs& d, CommonDialogState& cd) {
             EXPECT_FALSE(d.ShowSave(nullptr, cd));
             EXPECT_TRUE(cd.FileName.isEmpty());
         }},
        {"unexpected colour dialog", [](ScriptedDialogs& d, CommonDialogState& cd) { EXPECT_FALSE(d.ShowColor(nullptr, cd)); }},
        {"unexpected font dialog", [](ScriptedDialogs& d, CommonDialogState& cd) { EXPECT_FALSE(d.ShowFont(nullptr, cd)); }},
        {"unexpected printer dialog", [](ScriptedDialogs& d, CommonDialogState& cd) { EXPECT_FALSE(d.ShowPrinter(nullptr, cd)); }},
        {"unexpected folder picker", [](ScriptedDialogs& d, CommonDialogState&) {
             EXPECT_TRUE(d.BrowseForFolder(nullptr, QStringLiteral("Pick")).isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonDialogState cd;
        // The name starts filled, so the isEmpty checks in the open and save cases prove that the
        // call cleared it.
        cd.FileName = QStringLiteral("/maps/old.bmp");
        const auto caught = failuresOf([&] {
            // The object lives inside the steps so that whatever its destructor reports is caught
            // as well and counted.
            ScriptedDialogs dialogs;
            c.open(dialogs, cd);
        });
        // Exactly one failure means that neither the destructor nor an EXPECT in the lambda added
        // another. It is an ASSERT because the next lines read caught[0].
        ASSERT_EQ(caught.size(), 1u);
        // A non-fatal failure lets the code that opened the dialog go on with the cancel answer.
        EXPECT_TRUE(caught[0].nonfatally_failed());
        EXPECT_NE(std::string(caught[0].message()).find(c.what), std::string::npos) << caught[0].message();
    }
}

// Expectations form one queue across the different kinds of dialog: the calls below must come in
// the order in which they were scripted. CommonDialog passes its state through the same object, so
// messages, file dialogs and the folder picker share that queue.
TEST(ScriptedDialogs, ExpectedDialogsGiveTheirAnswersInOrder) {
    ScriptedDialogs dialogs;
    // Each expect call returns the object, which allows the chain. The message expected by its
    // start names no answer, and the matching call below gets vbOK.
    dialogs.expectMessage(QStringLiteral("Do you want to save your map?"), vbYesNoCancelQuestion, vbNo)
        .expectMessage(QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, vbYes)
        .expectMessageStartingWith(QStringLiteral("The map could not be opened."), vbOKOnly)
        .expectOpen(QStringLiteral("/maps/keep.bmp"))
        .expectSaveCancel()
        .expectColor(RGB(1, 2, 3))
        .expectPrinter(true)
        .expectFolder(QStringLiteral("/tiles/custom"));
    // The state belongs to the component and outlives each single dialog, which is why the title
    // and filter are set once here and are still there for later calls.
    CommonDialog cd(dialogs, nullptr);
    cd.state.DialogTitle = QStringLiteral("Open");
    cd.state.Filter = QStringLiteral("Map files (*.bmp)|*.bmp");

    EXPECT_EQ(dialogs.MsgBox(nullptr, QStringLiteral("Do you want to save your map?"), vbYesNoCancelQuestion, {}), vbNo);
    EXPECT_EQ(dialogs.MsgBox(nullptr, QStringLiteral("File already exists. Are you sure?"), vbYesNoExclamation, {}), vbYes);
    // The text goes on after the expected start, so this passes by prefix where expectMessage
    // would compare the whole text.
    EXPECT_EQ(dialogs.MsgBox(nullptr, QStringLiteral("The map could not be opened. Not a picture."), vbOKOnly, {}), vbOK);
    EXPECT_TRUE(cd.ShowOpen());
    EXPECT_EQ(cd.state.FileName, QStringLiteral("/maps/keep.bmp"));
    // The title alone changes between the two file dialogs. The filter and the file name are left
    // as the open dialog had them, which the checks on seen() at the end rely on.
    cd.state.DialogTitle = QStringLiteral("Save As");
    // The cancelled save clears the name that the open dialog had set. The record of this dialog
    // still holds /maps/keep.bmp, so seen() keeps the state as it was on entry, not as it was
    // left.
    EXPECT_FALSE(cd.ShowSave());
    EXPECT_TRUE(cd.state.FileName.isEmpty()) << "a cancel leaves the empty name";
    EXPECT_TRUE(cd.ShowColor());
    EXPECT_EQ(cd.state.color, RGB(1, 2, 3));
    EXPECT_TRUE(cd.ShowPrinter());
    EXPECT_EQ(dialogs.BrowseForFolder(nullptr, QStringLiteral("Custom tiles")), QStringLiteral("/tiles/custom"));
    EXPECT_FALSE(dialogs.pending());

    // The component's settings persist from one use to the next.
    ASSERT_EQ(dialogs.seen().size(), 8u);
    // Records are numbered from 0 in the order shown: three messages take 0 to 2, the open dialog
    // is 3 and the save dialog 4.
    EXPECT_EQ(dialogs.seen()[3].state.Filter, QStringLiteral("Map files (*.bmp)|*.bmp"));
    EXPECT_EQ(dialogs.seen()[4].state.Filter, QStringLiteral("Map files (*.bmp)|*.bmp"));
    EXPECT_EQ(dialogs.seen()[4].state.FileName, QStringLiteral("/maps/keep.bmp")) << "the name of the last use shows";
    EXPECT_EQ(dialogs.seen()[4].title, QStringLiteral("Save As"));
}

// One accepted and one cancelled font dialog run on the same state, so the second call shows that
// a cancel leaves the values of the first in place.
TEST(ScriptedDialogs, FontAnswerSetsEveryFontValue) {
    ScriptedDialogs dialogs;
    CommonDialogState choice;
    choice.FontName = QStringLiteral("Liberation Serif");
    choice.FontSize = 14;
    // The four switches start false in a fresh state only if its defaults say so; setting them
    // true here makes the check below depend on the answer being copied.
    choice.FontBold = choice.FontItalic = choice.FontStrikethru = choice.FontUnderline = true;
    choice.color = RGB(200, 0, 0);
    dialogs.expectFont(choice).expectFontCancel();
    CommonDialogState cd;
    cd.Flags = 0x103;
    // Even with CancelError set, a cancel is expected to come back as a plain false from ShowFont.
    cd.CancelError = true;
    ASSERT_TRUE(dialogs.ShowFont(nullptr, cd));
    EXPECT_EQ(cd.FontName, choice.FontName);
    EXPECT_EQ(cd.FontSize, 14);
    EXPECT_TRUE(cd.FontBold && cd.FontItalic && cd.FontStrikethru && cd.FontUnderline);
    EXPECT_EQ(cd.color, RGB(200, 0, 0));
    EXPECT_FALSE(dialogs.ShowFont(nullptr, cd));
    EXPECT_EQ(cd.FontName, choice.FontName) << "a cancel keeps the values";
    // The record holds the flags the caller passed in, so a test can check how the program
    // prepared the dialog.
    EXPECT_EQ(dialogs.seen()[0].state.Flags, 0x103);
}

// An expected dialog that does not appear must be reported either by an explicit verifyAllShown
// or, without that call, when the object is destroyed. The blocks below take these two ways in
// turn, and the last one takes both at once.
TEST(ScriptedDialogs, MissingDialogIsReported) {
    // The macro requires exactly one non-fatal failure containing the given text. The object is
    // destroyed inside the block, so a repeated report from the destructor would make two and fail
    // here.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Map saved as /maps/a.bmp"), vbOKOnly, vbOK);
            dialogs.verifyAllShown();
        },
        "was never shown: Map saved as /maps/a.bmp");
    // There is no explicit check in this block, so the report has to come from the destructor at
    // the closing brace.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectSave(QStringLiteral("/maps/b.bmp"));
        },
        "save dialog was never shown");
    // Reported once: the check on destruction finds nothing left after an explicit one.
    const auto caught = failuresOf([] {
        ScriptedDialogs dialogs;
        dialogs.expectOpenCancel();
        dialogs.verifyAllShown();
    });
    // One expectation and two checks, the call and the destructor, must still give one failure.
    EXPECT_EQ(caught.size(), 1u);
}

// Each case scripts one dialog and shows another that differs in a single respect. The failure
// text has to name that respect, so that the reader of a failing test sees what went wrong.
TEST(ScriptedDialogs, ADifferentDialogTextStyleOrTitleFails) {
    struct Case {
        const char* what;
        std::function<void(ScriptedDialogs&)> run;
        const char* says;
    };
    const Case cases[] = {
        {"other text", [](ScriptedDialogs& d) {
             // The two texts differ in their last letter, so the comparison must cover the whole
             // text. The failure has to quote the text that was shown.
             d.expectMessage(QStringLiteral("Map saved as a"), vbOKOnly, vbOK);
             d.MsgBox(nullptr, QStringLiteral("Map saved as b"), vbOKOnly, {});
         }, "Map saved as b"},
        {"other style", [](ScriptedDialogs& d) {
             // Both styles have the buttons Yes and No and differ just in their icon, so comparing
             // buttons alone would miss this.
             d.expectMessage(QStringLiteral("Sure?"), vbYesNoQuestion, vbYes);
             d.MsgBox(nullptr, QStringLiteral("Sure?"), vbYesNoExclamation, {});
         }, "style of message"},
        {"other title", [](ScriptedDialogs& d) {
             d.expectMessage(QStringLiteral("Sure?"), vbYesNoQuestion, vbYes, QStringLiteral("Brimvlt"));
             d.MsgBox(nullptr, QStringLiteral("Sure?"), vbYesNoQuestion, QStringLiteral("Text"));
         }, "title of message"},
        {"other start", [](ScriptedDialogs& d) {
             // The texts share the beginning "The map ", which is not enough: the complete
             // expected start must match.
             d.expectMessageStartingWith(QStringLiteral("The map was not saved."), vbOKOnly);
             d.MsgBox(nullptr, QStringLiteral("The map could not be opened."), vbOKOnly, {});
         }, "The map could not be opened."},
        {"other kind", [](ScriptedDialogs& d) {
             d.expectOpen(QStringLiteral("/maps/a.bmp"));
             // The kind is compared before anything else can matter here: an open dialog was
             // scripted and a save dialog is shown, and the message names both.
             CommonDialogState cd;
             d.ShowSave(nullptr, cd);
         }, "expected open dialog but the program showed save dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto caught = failuresOf([&] {
            ScriptedDialogs dialogs;
            c.run(dialogs);
        });
        // One failure, not two: a dialog that mismatched must not be reported again as never shown
        // when the object is destroyed at the end of the steps.
        ASSERT_EQ(caught.size(), 1u);
        EXPECT_NE(std::string(caught[0].message()).find(c.says), std::string::npos) << caught[0].message();
    }
}

// The call passes a null title while the expectation names the program title. Both the comparison
// and the record must therefore use the title after the default has been filled in.
TEST(ScriptedDialogs, AMessageWithoutTitleCarriesTheProgramTitle) {
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Map saved as /maps/a.bmp"), vbOKOnly, vbOK, QStringLiteral("Brimvlt"));
    EXPECT_EQ(dialogs.MsgBox(nullptr, QStringLiteral("Map saved as /maps/a.bmp"), vbOKOnly, QString()), vbOK);
    ASSERT_EQ(dialogs.seen().size(), 1u);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Brimvlt")) << "what the user sees";
}

namespace {

// A copy of what the box displayed, taken while it was open, so the test can compare it after
// MsgBox has returned.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Opens a real message box and presses one of its buttons once it shows.
int answerRealMessageBox(const QString& text, int style, const QString& title, QMessageBox::StandardButton press,
                         BoxSeen& seen) {
    // The timer is set before the box opens because MsgBox blocks until it is answered. With a
    // delay of zero it fires in the event loop that the modal box runs, when the box is already
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal widget is active and when it is some other kind
        // of widget.
        if (!box) {
            ADD_FAILURE() << "no message box showed";
            return;
        }
        // The values are read before the click, since the click closes the box.
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // QMessageBox::button gives null for a button the box does not have, so `press` must be
        // among the buttons that the style produces.
        box->button(press)->click();
    });
    QtDialogs dialogs;
    return dialogs.MsgBox(nullptr, text, style, title);
}

}  // namespace

// Each row goes through the real box once: the style decides buttons and icon, and the pressed
// button decides the result. The three-button question appears three times so that each of its
// answers is covered.
TEST(QtDialogs, MessageBoxStylesButtonsAndResults) {
    using SB = QMessageBox::StandardButton;
    struct Case {
        int style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        SB press;
        int result;
    };
    const Case cases[] = {
        {vbOKOnly, SB::Ok, QMessageBox::NoIcon, SB::Ok, vbOK},
        {vbYesNoCancelQuestion, SB::Yes | SB::No | SB::Cancel, QMessageBox::Question, SB::Yes, vbYes},
        {vbYesNoCancelQuestion, SB::Yes | SB::No | SB::Cancel, QMessageBox::Question, SB::No, vbNo},
        {vbYesNoCancelQuestion, SB::Yes | SB::No | SB::Cancel, QMessageBox::Question, SB::Cancel, vbCancel},
        {vbYesNoQuestion, SB::Yes | SB::No, QMessageBox::Question, SB::No, vbNo},
        {vbYesNoExclamation, SB::Yes | SB::No, QMessageBox::Warning, SB::Yes, vbYes},
    };
    for (const Case& c : cases) {
        // The style alone would not tell the rows apart, as three of them share one, so the trace
        // adds the expected result.
        SCOPED_TRACE(std::to_string(c.style) + " answered " + std::to_string(c.result));
        BoxSeen seen;
        // An empty title is passed here, which is why the window title checked next is the
        // program's own.
        EXPECT_EQ(answerRealMessageBox(QStringLiteral("Sure?"), c.style, {}, c.press, seen), c.result);
        EXPECT_EQ(seen.title, QStringLiteral("Brimvlt"));
        EXPECT_EQ(seen.text, QStringLiteral("Sure?"));
        // The whole set of flags is compared, so an extra button fails as well as a missing one.
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.icon, c.icon);
    }
    // A title that is given replaces the program title instead of being added to it.
    BoxSeen seen;
    answerRealMessageBox(QStringLiteral("Saved."), vbOKOnly, QStringLiteral("Text"), SB::Ok, seen);
    EXPECT_EQ(seen.title, QStringLiteral("Text"));
}

// The input alternates description and patterns, separated by bars. Each pair becomes one Qt
// filter, with semicolons turned into spaces, and pairs are joined by two semicolons. For example,
// "Pictures|*.bmp;*.jpg;*.gif" gives "Pictures (*.bmp *.jpg *.gif)". A description that already
// ends in its patterns does not get them twice, and a trailing bar adds no empty entry.
TEST(QtDialogs, FilterBecomesQtNameFilters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Map files (*.bmp)|*.bmp", "Map files (*.bmp)"},
        {"Bitmaps|*.bmp", "Bitmaps (*.bmp)"},
        {"Bitmaps (*.bmp)|*.bmp|All files (*.*)|*.*", "Bitmaps (*.bmp);;All files (*.*)"},
        {"Pictures|*.bmp;*.jpg;*.gif", "Pictures (*.bmp *.jpg *.gif)"},
        {"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|Maps|*.bmp", "Pictures (*.bmp *.jpg);;Maps (*.bmp)"},
        {"Bitmaps|*.bmp|", "Bitmaps (*.bmp)"},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(qtFilter(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

namespace {

// The component as the Insert Text dialog sets it before its font dialog.
CommonDialogState fontState(const QString& name, double size, bool bold, bool italic, bool strike, bool underline, Color c) {
    // The order of arguments changes here: fontValues takes the colour directly after bold, before
    // italic, while this helper takes it last.
    CommonDialogState cd = bvtest::fontValues(name, size, bold, c, italic, strike, underline);
    cd.Flags = 0x103;
    cd.CancelError = true;
    return cd;
}

}  // namespace

// The dialog is built directly and not run, since this test looks at its controls without choosing
// anything.
TEST(QtFontDialog, OffersTheSixteenStandardColoursInOrder) {
    const std::pair<const char*, Color> want[] = {
        {"Black", 0x000000}, {"Maroon", RGB(0x80, 0, 0)}, {"Green", RGB(0, 0x80, 0)}, {"Olive", RGB(0x80, 0x80, 0)},
        {"Navy", RGB(0, 0, 0x80)}, {"Purple", RGB(0x80, 0, 0x80)}, {"Teal", RGB(0, 0x80, 0x80)},
        {"Gray", RGB(0x80, 0x80, 0x80)}, {"Silver", RGB(0xC0, 0xC0, 0xC0)}, {"Red", RGB(0xFF, 0, 0)},
        {"Lime", RGB(0, 0xFF, 0)}, {"Yellow", RGB(0xFF, 0xFF, 0)}, {"Blue", RGB(0, 0, 0xFF)},
        {"Fuchsia", RGB(0xFF, 0, 0xFF)}, {"Aqua", RGB(0, 0xFF, 0xFF)}, {"White", RGB(0xFF, 0xFF, 0xFF)}};
    FontDialog dlg(nullptr, fontState(QStringLiteral("Liberation Sans"), 10, false, false, false, false, RGB(0, 0x80, 0)));
    // This is an ASSERT because the loop below reads sixteen items from both the list and the
    // table.
    ASSERT_EQ(dlg.cboColor->count(), 16) << "a preset from the list adds no entry";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dlg.cboColor->itemText(i), QString::fromLatin1(want[i].first));
        // The colour travels as item data beside the visible name, and it is that number which has
        // to equal the Color value.
        EXPECT_EQ(dlg.cboColor->itemData(i).toUInt(), want[i].second) << want[i].first;
    }
    EXPECT_EQ(dlg.cboColor->currentText(), QStringLiteral("Green")) << "the preset colour";
    // The list lies in the effects group, beside strike-through and underline.
    auto* effects = dlg.findChild<QGroupBox*>(QStringLiteral("grpEffects"));
    ASSERT_NE(effects, nullptr);
    // isAncestorOf accepts a control at any depth, so the layout inside the group can change
    // without breaking this.
    for (QWidget* control : std::initializer_list<QWidget*>{dlg.cboColor, dlg.chkStrikeout, dlg.chkUnderline})
        EXPECT_TRUE(effects->isAncestorOf(control)) << control->objectName().toStdString();
}

// The state goes in through ShowFont, is compared with the controls while the dialog is open, is
// changed through those controls, and is compared again after OK. workRealDialog takes the call
// that opens the dialog and the steps to carry out in it, and passes on the result of ShowFont.
TEST(QtFontDialog, EveryValueIsPresetAndEveryChoiceComesBack) {
    // Every value the scripted layer supplies has its control in the real dialog.
    QtDialogs dialogs;
    CommonDialogState cd = fontState(QStringLiteral("Liberation Serif"), 14, true, true, true, true, RGB(0, 0x80, 0x80));
    cd.DialogTitle = QStringLiteral("Font");
    const bool ok = bvtest::workRealDialog<FontDialog>([&] { return dialogs.ShowFont(nullptr, cd); }, [](FontDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Font"));
        EXPECT_EQ(d.lstFont->currentItem()->text(), QStringLiteral("Liberation Serif"));
        // FontBold and FontItalic have no boxes of their own: both set select the single style row
        // "Bold Italic".
        EXPECT_EQ(d.lstStyle->currentItem()->text(), QStringLiteral("Bold Italic"));
        EXPECT_EQ(d.cboSize->currentText(), QStringLiteral("14"));
        EXPECT_TRUE(d.chkStrikeout->isChecked());
        EXPECT_TRUE(d.chkUnderline->isChecked());
        EXPECT_EQ(d.cboColor->currentText(), QStringLiteral("Teal"));

        bvtest::chooseRow(*d.lstFont, QStringLiteral("Liberation Mono"));
        bvtest::chooseRow(*d.lstStyle, QStringLiteral("Italic"));
        // The preset 14 is selected first so that the typed size replaces it instead of being
        // inserted beside it.
        d.cboSize->lineEdit()->selectAll();
        QTest::keyClicks(d.cboSize->lineEdit(), QStringLiteral("9.75"));
        // Strike-through was preset on, so this turns it off, as the check after the dialog
        // expects. Underline is left alone and must come back still on.
        bvtest::tick(*d.chkStrikeout);
        bvtest::chooseText(*d.cboColor, QStringLiteral("Maroon"));
        EXPECT_EQ(d.lblSample->palette().color(QPalette::WindowText), QColor(0x80, 0, 0)) << "the sample shows the colour";
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(cd.FontName, QStringLiteral("Liberation Mono"));
    // A fractional size must survive the way from the text field to the state without being
    // rounded to a whole number.
    EXPECT_DOUBLE_EQ(cd.FontSize, 9.75);
    // Choosing the style row "Italic" has to clear bold as well as keep italic.
    EXPECT_FALSE(cd.FontBold);
    EXPECT_TRUE(cd.FontItalic);
    EXPECT_FALSE(cd.FontStrikethru);
    EXPECT_TRUE(cd.FontUnderline);
    EXPECT_EQ(cd.color, RGB(0x80, 0, 0));
}

// The list has no entry for this colour, so the dialog must show it as an extra one. Without that
// entry, pressing OK would swap the colour for one from the list.
TEST(QtFontDialog, AColourOutsideTheListStaysTheChoiceUntilAnotherIsPicked) {
    QtDialogs dialogs;
    const Color own = RGB(12, 200, 99);
    CommonDialogState cd = fontState(QStringLiteral("Liberation Sans"), 10, false, false, false, false, own);
    ASSERT_TRUE(bvtest::workRealDialog<FontDialog>([&] { return dialogs.ShowFont(nullptr, cd); }, [&](FontDialog& d) {
        // Sixteen standard colours and the one extra entry make 17.
        EXPECT_EQ(d.cboColor->count(), 17);
        EXPECT_EQ(d.cboColor->currentText(), QStringLiteral("Custom"));
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(cd.color, own) << "OK without touching the list keeps the colour";
    // The second dialog starts from the same state, which still holds the colour of its own, and
    // this time a standard colour replaces it.
    ASSERT_TRUE(bvtest::workRealDialog<FontDialog>([&] { return dialogs.ShowFont(nullptr, cd); }, [&](FontDialog& d) {
        bvtest::chooseText(*d.cboColor, QStringLiteral("White"));
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(cd.color, kWhite);
}

TEST(QtFontDialog, CancelChangesNothing) {
    QtDialogs dialogs;
    CommonDialogState cd = fontState(QStringLiteral("Liberation Sans"), 12, false, false, false, false, RGB(0, 0, 0xFF));
    // This copy is compared after the dialog because ShowFont works on cd itself.
    const CommonDialogState before = cd;
    EXPECT_FALSE(bvtest::workRealDialog<FontDialog>([&] { return dialogs.ShowFont(nullptr, cd); }, [](FontDialog& d) {
        // Colour and underline are really changed before the cancel, so the checks below would
        // notice a dialog that writes its choices to the state at once.
        bvtest::chooseText(*d.cboColor, QStringLiteral("Red"));
        bvtest::tick(*d.chkUnderline);
        bvtest::pressDialogButton(d, QDialogButtonBox::Cancel);
    }));
    EXPECT_EQ(cd.color, before.color);
    EXPECT_EQ(cd.FontUnderline, before.FontUnderline);
    EXPECT_EQ(cd.FontName, before.FontName);
}

// The first OK meets an empty size field and must not close the dialog. The second, after a number
// has been typed, closes it, and that number is the result.
TEST(QtFontDialog, ASizeThatIsNoNumberKeepsTheDialogOpen) {
    QtDialogs dialogs;
    CommonDialogState cd = fontState(QStringLiteral("Liberation Sans"), 12, false, false, false, false, 0);
    ASSERT_TRUE(bvtest::workRealDialog<FontDialog>([&] { return dialogs.ShowFont(nullptr, cd); }, [](FontDialog& d) {
        d.cboSize->lineEdit()->clear();
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
        // This check runs between the two presses: if the first one had closed the dialog, it
        // would fail here.
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(d.cboSize->lineEdit(), QStringLiteral("20"));
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
    }));
    EXPECT_DOUBLE_EQ(cd.FontSize, 20);
}

TEST(QtColorDialog, OpensOnNoPresetColourAndGivesTheChoice) {
    QtDialogs dialogs;
    CommonDialogState cd;
    cd.color = RGB(200, 10, 10);  // the last choice: not shown again
    ASSERT_TRUE(bvtest::workRealDialog<QColorDialog>([&] { return dialogs.ShowColor(nullptr, cd); }, [](QColorDialog& d) {
        // The state holds a red, yet the dialog starts on black.
        EXPECT_EQ(d.currentColor(), QColor(Qt::black));
        d.setCurrentColor(QColor(0, 128, 255));
        bvtest::pressDialogButton(d, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(cd.color, RGB(0, 128, 255));
    // The state now holds the colour chosen in the first dialog, and the second must still open on
    // black. Another colour is set before the cancel, so an early write to the state would show.
    EXPECT_FALSE(bvtest::workRealDialog<QColorDialog>([&] { return dialogs.ShowColor(nullptr, cd); }, [](QColorDialog& d) {
        EXPECT_EQ(d.currentColor(), QColor(Qt::black));
        d.setCurrentColor(QColor(1, 2, 3));
        bvtest::pressDialogButton(d, QDialogButtonBox::Cancel);
    }));
    EXPECT_EQ(cd.color, RGB(0, 128, 255)) << "a cancel keeps the colour";
}
