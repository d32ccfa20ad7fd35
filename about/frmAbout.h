// The About window: the product's artwork with a secret tile hidden in it, an engraved rule,
// a short notice and OK. It keeps no state; each Help > About makes it anew.
#pragma once
#include "platform/Dialogs.h"
#include <QDialog>

class QLabel;
class QPushButton;

namespace bv {

class PictureBox;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Dialogs& dialogs, QWidget* owner);

    PictureBox* picIcon = nullptr;
    PictureBox* Picture1 = nullptr;  // the secret tile, inside picIcon
    QWidget* Line1_1 = nullptr;      // Line1(1): upper, grey half of the rule
    QWidget* Line1_0 = nullptr;      // Line1(0): lower, white half
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();
    void Picture1_Click();

private:
    Dialogs& dialogs_;
};

// Help > About: shows the About window modally over its owner and returns once it is closed.
void showAbout(Dialogs& dialogs, QWidget* owner);

}  // namespace bv
