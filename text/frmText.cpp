#include "frmText.h"
#include "text/RichText.h"
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

namespace bv {

namespace {

constexpr int kClientWidth = 312, kClientHeight = 110;
constexpr long kFontFlags = 0x103;  // screen and printer fonts, with the effects group

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 80, 65, 25);
    // Neither button is the default: Enter belongs to the text. A button with the focus takes
    // Enter itself, as push buttons do.
    b->setDefault(false);
    b->setAutoDefault(true);
    return b;
}

}  // namespace

frmText::frmText(Dialogs& dialogs, TextState& state, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      CommonDialog1(dialogs, this),
      state_(state) {
    setObjectName(QStringLiteral("frmText"));
    setWindowTitle(QStringLiteral("Insert Text"));
    if (owner) setWindowIcon(owner->windowIcon());
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(0, 0, 313, 73);
    RichTextBox1->setAcceptRichText(true);
    RichTextBox1->setTabChangesFocus(true);
    // "Arial" of the design is Liberation Sans, its metric twin.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    RichTextBox1->setFont(font);
    RichTextBox1->document()->setDefaultFont(font);

    cmdFont = button(this, "cmdFont", QStringLiteral("Font..."), 168);
    cmdOK = button(this, "cmdOK", QStringLiteral("OK"), 240);
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Tab order: the text, OK, Font...
    setTabOrder(RichTextBox1, cmdOK);
    setTabOrder(cmdOK, cmdFont);
    RichTextBox1->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

frmText::~frmText() = default;

void frmText::Form_Load() {
    if (state_.TextRtf.isEmpty()) RichTextBox1->clear();
    else RichTextBox1->setHtml(state_.TextRtf);
    RichTextBox1->moveCursor(QTextCursor::End);
    state_.TextConfirmed = false;
}

void frmText::cmdFont_Click() {
    // A cancel is reported as a failure, which ends the handler silently.
    CommonDialog1.state.CancelError = true;
    CommonDialog1.state.Flags = kFontFlags;
    if (!CommonDialog1.ShowFont()) return;
    applyFontChoices(*RichTextBox1, CommonDialog1.state);
    // Back to the text, so the choice applies to what is typed next without a click that
    // would move the caret.
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void frmText::cmdOK_Click() {
    state_.TextRtf = RichTextBox1->toHtml();
    state_.TextConfirmed = true;
    accept();
}

void frmText::keyPressEvent(QKeyEvent* e) {
    // Esc does not close this dialog, and an Enter no control took presses no button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace bv
