// The font dialog: the font's name, style and size, and an effects group with strike-through,
// underline and the text colour, chosen from the sixteen standard colours users of such
// dialogs know. It starts from the font values and colour it is given and, after OK, gives
// back what the user chose.
#pragma once
#include "Color.h"
#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace bv {

struct CommonDialogState;

struct NamedColor {
    const char* name;
    Color color;  // 0x00BBGGRR
};

// The colour list's entries, in the order the list shows them.
const std::vector<NamedColor>& standardFontColors();

class FontDialog : public QDialog {
    Q_OBJECT
public:
    // Preset from the font values and colour of `cd`.
    FontDialog(QWidget* owner, const CommonDialogState& cd);

    // The choices shown now, written into the font values and colour of `cd`.
    void readChoices(CommonDialogState& cd) const;

    QListWidget* lstFont = nullptr;
    QListWidget* lstStyle = nullptr;
    QComboBox* cboSize = nullptr;
    QCheckBox* chkStrikeout = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QComboBox* cboColor = nullptr;
    QLabel* lblSample = nullptr;

    void accept() override;

private:
    bool sizeValue(double& points) const;
    void showSample();
};

}  // namespace bv
