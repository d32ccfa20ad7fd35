/*
 * Builds the About dialog in its constructor and runs it modally from showAbout, which blocks in
 * exec until the dialog ends. Positions are fixed pixels in a window that cannot be resized, so
 * there is no layout to keep up to date. The OK button ends the dialog through accept, while a
 * click on the small picture inside the artwork opens a message box over the dialog through the
 * Dialogs object handed in.
 */
#include "frmAbout.h"
#include "platform/DesignFont.h"
#include "assets/assets.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace bv {

namespace {

constexpr int kClientWidth = 391, kClientHeight = 230;
constexpr Color kSilver = 0x00C0C0C0, kGrey = 0x00808080;

Picture loadArt(const char* relative) { return LoadPicture(assetPath(QString::fromLatin1(relative))).picture; }

// One half of the rule: a line is a strip of its colour.
QWidget* ruleLine(QWidget* parent, const char* name, int x1, int y, int x2, int width, Color c) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    // x2 is the end and lies outside the strip: x1 = 15 and x2 = 377 give a width of 362.
    line->setGeometry(x1, y, x2 - x1, width);
    // A plain child QWidget does not paint its Window colour unless this is on; without it the
    // strip would not show.
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

}  // namespace

frmAbout::frmAbout(Dialogs& dialogs, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Brimvault"));
    setWindowIcon(QIcon(QPixmap::fromImage(loadArt("app/icon.png").image())));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The artwork sits 40 x 20 twips in: about 3 x 1 pixels.
    picIcon = new PictureBox(this, QStringLiteral("picIcon"));
    picIcon->setBackColor(kSilver);
    picIcon->setAutoSize(true);
    picIcon->move(3, 1);
    picIcon->resize(383, 154);
    picIcon->setPicture(loadArt("app/about.jpg"));

    // As a child of picIcon the tile is placed relative to the artwork: 343, 114 here is 346, 115
    // in the window.
    Picture1 = new PictureBox(picIcon, QStringLiteral("Picture1"));
    Picture1->setBackColor(kWhite);
    Picture1->setGeometry(343, 114, 20, 20);
    Picture1->setPicture(loadArt("app/secret.gif"));
    Picture1->onClick = [this] { Picture1_Click(); };

    // Grey fills row 162 and white fills rows 163 and 164, so the two strips touch.
    Line1_1 = ruleLine(this, "Line1(1)", 15, 162, 377, 1, kGrey);
    Line1_0 = ruleLine(this, "Line1(0)", 16, 163, 377, 2, kWhite);

    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(12, 168, 279, 55);
    lblDisclaimer->setFont(designFont(8.25));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette text = lblDisclaimer->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    lblDisclaimer->setPalette(text);
    lblDisclaimer->setText(QStringLiteral(
        "Brimvault may be copied and shared freely, whole and unchanged. "
        "It comes as it is, with no warranty of any kind. "
        "Please report a fault, with the steps that led to it, where you got the program."));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(299, 200, 82, 23);
    cmdOK->setDefault(true);  // Enter; Esc closes the window as the cancel button would
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Focus order: OK, the artwork, then the secret tile; the label never takes the focus.
    setTabOrder(cmdOK, picIcon);
    // The calls form a chain, so this one starts with the widget the call before it ended on.
    setTabOrder(picIcon, Picture1);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::Picture1_Click() { dialogs_.MsgBox(this, QStringLiteral("You found the secret tile!!"), vbOKOnly, kProgramTitle); }

void showAbout(Dialogs& dialogs, QWidget* owner) {
    // The dialog is on the stack although owner is its Qt parent. Its destructor takes it off the
    // owner's child list on return, so the owner does not delete it a second time.
    frmAbout about(dialogs, owner);
    about.exec();
}

}  // namespace bv
