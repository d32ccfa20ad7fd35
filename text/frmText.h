// The Insert Text dialog: a rich-text box where the user types and formats the text to stamp,
// a Font... button that applies the font dialog to the selection, and OK. There is no Cancel
// button: the close box is the way out without stamping. Enter starts a new line and Esc does
// not close the dialog. It is created afresh for every use and deleted when it closes.
#pragma once
#include "platform/Dialogs.h"
#include "text/TextState.h"
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace bv {

class frmText : public QDialog {
    Q_OBJECT
public:
    // Loading the dialog runs Form_Load.
    frmText(Dialogs& dialogs, TextState& state, QWidget* owner);
    ~frmText() override;

    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdOK = nullptr;
    CommonDialog CommonDialog1;  // used only for the font dialog

    void Form_Load();
    void cmdFont_Click();
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TextState& state_;
};

}  // namespace bv
