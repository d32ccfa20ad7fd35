#include "frmOptions.h"
#include "platform/DesignFont.h"
#include "Entries.h"
#include "IniFile.h"
#include "platform/PictureBox.h"
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bv {

namespace {

constexpr Color kSilver = 0x00C0C0C0;
const QString kMapDirPrompt = QStringLiteral("Select the directory where Brimvault maps will be saved.");
const QString kCustomDirPrompt = QStringLiteral("Select the directory with your collection of Brimvault custom tiles.");

// The dialog's design is in twips, 15 to a pixel at 96 dpi.
QRect twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

template <class W, class... Args>
W* control(QWidget* parent, const char* name, QRect at, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at);
    return w;
}

QLabel* label(QWidget* parent, const char* name, QRect at, const char* text) {
    return control<QLabel>(parent, name, at, QString::fromLatin1(text));
}

QPushButton* button(QWidget* parent, const char* name, QRect at, const char* text) {
    return control<QPushButton>(parent, name, at, QString::fromLatin1(text));
}

QLineEdit* folderBox(QWidget* parent, const char* name, QRect at) {
    auto* box = control<QLineEdit>(parent, name, at);
    box->setFont(designFont(8.25));
    box->setReadOnly(true);  // only the "..." buttons fill it
    return box;
}

PictureBox* swatch(QWidget* parent, const char* name, QRect at) {
    auto* box = new PictureBox(parent, QString::fromLatin1(name));
    box->setBorder(true);
    box->setGeometry(at);
    box->setBackColor(kWhite);
    box->setFocusPolicy(Qt::TabFocus);  // it takes the focus in turn, though a click on it does nothing
    return box;
}

// The grid check box: greyed is a state only the settings file sets; a click from greyed or
// clear ticks it, a click on a ticked box clears it.
class GridCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// A colour as the settings file stores it: decimal digits of the signed 32-bit value.
QString colorText(Color c) { return QString::number(static_cast<qint32>(c)); }

// What OK tells the user when the settings file could not be written: its path and the reason.
QString settingsNotSavedMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The settings were not saved: “%1” cannot be written (%2).").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

frmOptions::frmOptions(Dialogs& dialogs, OptionsCopies copies, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      dialogs_(dialogs), copies_(copies) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    if (owner) setWindowIcon(owner->windowIcon());
    setFixedSize(6135 / 15, 3450 / 15);
    setFont(designFont(8.25));  // the design's labels and buttons are measured for this face and size

    Frame1 = control<QGroupBox>(this, "Frame1", twips(120, 120, 5895, 1215), QStringLiteral("File Locations "));
    Label1 = label(Frame1, "Label1", twips(120, 360, 1695, 255), "Map Directory:");
    TextMapDir = folderBox(Frame1, "TextMapDir", twips(1440, 360, 3975, 285));
    ButtonMapDir = button(Frame1, "ButtonMapDir", twips(5520, 360, 255, 255), "...");
    Label2 = label(Frame1, "Label2", twips(120, 720, 1935, 255), "Custom Directory:");
    TextCustomDir = folderBox(Frame1, "TextCustomDir", twips(1440, 720, 3975, 285));
    ButtonCustomDir = button(Frame1, "ButtonCustomDir", twips(5520, 720, 255, 255), "...");

    Frame2 = control<QGroupBox>(this, "Frame2", twips(120, 1440, 5895, 1455), QStringLiteral("New Map Options "));
    Label3 = label(Frame2, "Label3", twips(120, 480, 1575, 255), "Background Color:");
    ColorBox = swatch(Frame2, "ColorBox", twips(1560, 360, 375, 375));
    PaletteButton = button(Frame2, "PaletteButton", twips(2040, 360, 1095, 375), "Palette...");
    Label4 = label(Frame2, "Label4", twips(120, 960, 1095, 255), "Grid Color:");
    GridColorBox = swatch(Frame2, "GridColorBox", twips(1560, 840, 375, 375));
    GridPaletteButton = button(Frame2, "GridPaletteButton", twips(2040, 840, 1095, 375), "Palette...");
    Label5 = label(Frame2, "Label5", twips(3360, 960, 735, 255), "Gridlines:");
    GridCheck = control<GridCheckBox>(Frame2, "GridCheck", twips(4080, 960, 255, 255));

    cmdOK = button(this, "cmdOK", twips(3690, 3015, 1095, 375), "OK");
    cmdCancel = button(this, "cmdCancel", twips(4920, 3015, 1095, 375), "Cancel");
    CommonDialog1 = std::make_unique<CommonDialog>(dialogs_, this);

    connect(ButtonMapDir, &QPushButton::clicked, this, [this] { ButtonMapDir_Click(); });
    connect(ButtonCustomDir, &QPushButton::clicked, this, [this] { ButtonCustomDir_Click(); });
    connect(PaletteButton, &QPushButton::clicked, this, [this] { PaletteButton_Click(); });
    connect(GridPaletteButton, &QPushButton::clicked, this, [this] { GridPaletteButton_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Focus follows the design's tab indexes; labels and frames never take it.
    QWidget* order[] = {cmdOK,         cmdCancel, TextCustomDir, GridCheck,       GridPaletteButton, GridColorBox,
                        PaletteButton, ColorBox,  ButtonMapDir,  ButtonCustomDir, TextMapDir};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    cmdOK->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

frmOptions::~frmOptions() = default;

void frmOptions::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // Qt makes the first button of the focus chain the default when none is; OK is not the
    // default here, it only has the focus, so Enter confirms only while it does.
    if (visible) {
        cmdOK->setDefault(false);
        cmdCancel->setDefault(false);
    }
}

void frmOptions::Form_Load() {
    TextMapDir->setText(readFolderSetting(kMapDirEntry));
    TextCustomDir->setText(readFolderSetting(kCustomDirEntry));
    ColorBox->setBackColor(readColorSetting(kCanvasColorEntry));
    GridColorBox->setBackColor(readColorSetting(kGridColorEntry));
    // A file that never had colours (both read as black) opens with the usual white and silver.
    if (ColorBox->BackColor() == kBlack && GridColorBox->BackColor() == kBlack) {
        ColorBox->setBackColor(kWhite);
        GridColorBox->setBackColor(kSilver);
    }
    // 1 ticked, 0 clear, 2 greyed; any other hand-edited number shows clear.
    switch (readGridCheckValue()) {
    case 1: GridCheck->setCheckState(Qt::Checked); break;
    case 2: GridCheck->setCheckState(Qt::PartiallyChecked); break;
    default: GridCheck->setCheckState(Qt::Unchecked); break;
    }
}

void frmOptions::pickFolder(const QString& prompt, QLineEdit& target) {
    const QString folder = dialogs_.BrowseForFolder(this, prompt);
    if (!folder.isEmpty()) target.setText(folder);
}

void frmOptions::pickColor(PictureBox& swatch) {
    CommonDialog1->state.Flags = 0;
    if (CommonDialog1->ShowColor()) swatch.setBackColor(CommonDialog1->state.color);
}

void frmOptions::ButtonMapDir_Click() { pickFolder(kMapDirPrompt, *TextMapDir); }
void frmOptions::ButtonCustomDir_Click() { pickFolder(kCustomDirPrompt, *TextCustomDir); }
void frmOptions::PaletteButton_Click() { pickColor(*ColorBox); }
void frmOptions::GridPaletteButton_Click() { pickColor(*GridColorBox); }

void frmOptions::cmdOK_Click() {
    const auto entry = [](SettingEntry e, const QString& value) {
        return SettingValue{QString::fromLatin1(e.section), QString::fromLatin1(e.key), value};
    };
    const QString canvasText = colorText(ColorBox->BackColor());
    const QString gridText = colorText(GridColorBox->BackColor());
    // Greyed counts as clear.
    const bool grid = GridCheck->checkState() == Qt::Checked;
    // The five entries in their order, in one rewrite of the file.
    const QString failure = WriteINIFileStrings({entry(kMapDirEntry, TextMapDir->text()),
                                                 entry(kCustomDirEntry, TextCustomDir->text()),
                                                 entry(kCanvasColorEntry, canvasText), entry(kGridColorEntry, gridText),
                                                 entry(kGridFlagEntry, grid ? QStringLiteral("1") : QStringLiteral("0"))});
    // The copies follow the dialog whether the file took the settings or not; the dialog then
    // closes as usual, since nothing in it could make the file writable.
    copies_.CanvasColor = ColorBox->BackColor();
    copies_.GridLineColor = GridColorBox->BackColor();
    copies_.ShowGrid = grid;
    if (!failure.isEmpty())
        dialogs_.MsgBox(this, settingsNotSavedMessage(settingsPath(), failure), vbOKOnly, kProgramTitle);
    accept();
}

void frmOptions::cmdCancel_Click() { reject(); }

void mnuToolsOptions_Click(OptionsContext& ctx) {
    {
        frmOptions dialog(ctx.dialogs, ctx.copies, &ctx.owner);
        dialog.exec();
    }
    if (ctx.pointCustomBrowserAt) ctx.pointCustomBrowserAt(GetINIFileString(kCustomDirEntry.section, kCustomDirEntry.key, QString()));
}

}  // namespace bv
