// The Options dialog: the five settings of Brimvlt.ini (map and custom-tiles folders, the
// background and grid colours of new maps, grid lines on new maps). It is filled from the file
// when it opens; only OK writes the file and the program's copies of the settings.
#pragma once
#include "platform/Dialogs.h"
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bv {

class PictureBox;

// The program's copies of the new-map settings that OK sets along with the file.
struct OptionsCopies {
    Color& CanvasColor;
    Color& GridLineColor;
    bool& ShowGrid;
};

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Making the dialog loads it (Form_Load).
    frmOptions(Dialogs& dialogs, OptionsCopies copies, QWidget* owner);
    ~frmOptions() override;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TextMapDir = nullptr;
    QPushButton* ButtonMapDir = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TextCustomDir = nullptr;
    QPushButton* ButtonCustomDir = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    PictureBox* ColorBox = nullptr;
    QPushButton* PaletteButton = nullptr;
    QLabel* Label4 = nullptr;
    PictureBox* GridColorBox = nullptr;
    QPushButton* GridPaletteButton = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* GridCheck = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::unique_ptr<CommonDialog> CommonDialog1;  // the colour dialog of both "Palette..." buttons

    void Form_Load();
    void ButtonMapDir_Click();
    void ButtonCustomDir_Click();
    void PaletteButton_Click();
    void GridPaletteButton_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    void setVisible(bool visible) override;

private:
    void pickFolder(const QString& prompt, QLineEdit& target);
    void pickColor(PictureBox& swatch);

    Dialogs& dialogs_;
    OptionsCopies copies_;
};

// What Tools > Options works on: the dialog's owner and dialogs, the settings copies, and the
// custom-tiles browser, which is pointed at the stored folder once the dialog has closed.
struct OptionsContext {
    QWidget& owner;
    Dialogs& dialogs;
    OptionsCopies copies;
    std::function<void(const QString& folder)> pointCustomBrowserAt;
};

// Tools > Options: shows the dialog modally, then points the custom-tiles browser at the
// custom-tiles folder of the settings file, whether the dialog was confirmed or not.
void mnuToolsOptions_Click(OptionsContext& ctx);

}  // namespace bv
