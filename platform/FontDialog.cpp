/*
 * Builds a modal font dialog whose controls hold the choices until someone asks for them. The
 * constructor presets the controls from the given state, then connects their changes to
 * showSample. readChoices turns the controls back into a state, both for the sample and for a
 * caller after OK. The dialog never writes to the state it was built from, so a caller must call
 * readChoices to get the result. sizeValue decides what counts as a size, for readChoices and for
 * accept alike.
 */
#include "FontDialog.h"
#include "Dialogs.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

namespace bv {

namespace {

constexpr double kLargestSize = 1638;  // points
// The constructor computes a row from the two flags and readChoices takes it apart again, so a new
// order here needs both changed.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};  // row = 2 * bold + italic
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QIcon swatch(Color c) {
    QPixmap p(24, 12);
    p.fill(toQColor(c));
    return QIcon(p);
}

QListWidget* list(QWidget* parent, const char* name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// The family the name stands for: the listed one of that name whatever its case, or the family
// the font system puts in its place ("Arial" is Liberation Sans here).
QString listedFamily(const QStringList& families, const QString& name) {
    // Returns the list's own spelling, so "liberation sans" comes back as the listed "Liberation
    // Sans".
    for (const QString& f : families)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    return QFontInfo(QFont(name)).family();
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. RGB puts
// red in the low byte: Maroon is 0x00000080 and Navy 0x00800000.
const std::vector<NamedColor>& standardFontColors() {
    static const std::vector<NamedColor> colors = {
        {"Black", RGB(0x00, 0x00, 0x00)},  {"Maroon", RGB(0x80, 0x00, 0x00)}, {"Green", RGB(0x00, 0x80, 0x00)},
        {"Olive", RGB(0x80, 0x80, 0x00)},  {"Navy", RGB(0x00, 0x00, 0x80)},   {"Purple", RGB(0x80, 0x00, 0x80)},
        {"Teal", RGB(0x00, 0x80, 0x80)},   {"Gray", RGB(0x80, 0x80, 0x80)},   {"Silver", RGB(0xC0, 0xC0, 0xC0)},
        {"Red", RGB(0xFF, 0x00, 0x00)},    {"Lime", RGB(0x00, 0xFF, 0x00)},   {"Yellow", RGB(0xFF, 0xFF, 0x00)},
        {"Blue", RGB(0x00, 0x00, 0xFF)},   {"Fuchsia", RGB(0xFF, 0x00, 0xFF)}, {"Aqua", RGB(0x00, 0xFF, 0xFF)},
        {"White", RGB(0xFF, 0xFF, 0xFF)},
    };
    return colors;
}

// The grid has labels in row 0, the font, style and size controls in row 1, the effects and sample
// groups in row 2 and the buttons in row 3. The controls have Qt parents, which delete them with
// the dialog.
FontDialog::FontDialog(QWidget* owner, const CommonDialogState& cd) : QDialog(owner) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(cd.DialogTitle.isEmpty() ? QStringLiteral("Font") : cd.DialogTitle);
    setModal(true);

    auto* grid = new QGridLayout(this);
    auto* fontLabel = new QLabel(QStringLiteral("&Font:"), this);
    auto* styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    grid->addWidget(fontLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);

    lstFont = list(this, "lstFont");
    const QStringList families = QFontDatabase::families();
    lstFont->addItems(families);
    const QString family = listedFamily(families, cd.FontName.isEmpty() ? QStringLiteral("Liberation Sans") : cd.FontName);
    // MatchFixedString compares whole names without regard to case.
    auto found = lstFont->findItems(family, Qt::MatchFixedString);
    // A name the font system does not list stays selectable, so OK keeps it.
    if (found.isEmpty()) {
        // When the font system offers no family at all, the name asked for is listed instead. It
        // goes in at row 0, where the next line picks it up.
        lstFont->insertItem(0, family.isEmpty() ? cd.FontName : family);
        found = {lstFont->item(0)};
    }
    lstFont->setCurrentItem(found.first());
    lstFont->scrollToItem(found.first());
    grid->addWidget(lstFont, 1, 0);

    lstStyle = list(this, "lstStyle");
    for (const char* s : kStyles) lstStyle->addItem(QString::fromLatin1(s));
    // Bold counts 2 and italic 1, so both together give row 3, "Bold Italic".
    lstStyle->setCurrentRow((cd.FontBold ? 2 : 0) + (cd.FontItalic ? 1 : 0));
    grid->addWidget(lstStyle, 1, 1);

    cboSize = new QComboBox(this);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->setEditable(true);
    cboSize->setInsertPolicy(QComboBox::NoInsert);
    for (int s : kSizes) cboSize->addItem(QString::number(s));
    // Limits typing to two decimals and no exponent, with a point as the separator, as sizeValue
    // expects. The validator still lets an empty box or 0 stand while the user types, so sizeValue
    // has to test the text again.
    auto* validator = new QDoubleValidator(0, kLargestSize, 2, cboSize);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    cboSize->setValidator(validator);
    // The box is editable, so a size outside the list shows as it is: 8.25 appears as "8.25" and
    // is not moved to 8 or 9.
    cboSize->setCurrentText(QString::number(cd.FontSize, 'g', 6));
    cboSize->setMinimumWidth(80);
    grid->addWidget(cboSize, 1, 2, Qt::AlignTop);
    // Buddies give the labels' underlined letters their effect: the shortcut moves the focus to
    // the control. They are set here because the labels were made before the controls.
    fontLabel->setBuddy(lstFont);
    styleLabel->setBuddy(lstStyle);
    sizeLabel->setBuddy(cboSize);

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    effects->setObjectName(QStringLiteral("grpEffects"));
    auto* effectsLayout = new QGridLayout(effects);
    chkStrikeout = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    chkStrikeout->setObjectName(QStringLiteral("chkStrikeout"));
    chkStrikeout->setChecked(cd.FontStrikethru);
    chkUnderline = new QCheckBox(QStringLiteral("&Underline"), effects);
    chkUnderline->setObjectName(QStringLiteral("chkUnderline"));
    chkUnderline->setChecked(cd.FontUnderline);
    cboColor = new QComboBox(effects);
    cboColor->setObjectName(QStringLiteral("cboColor"));
    // The listed colours have a zero high byte, so the preset's is cleared to let equal colours
    // compare equal.
    const Color preset = cd.color & 0x00FFFFFF;
    int presetRow = -1;
    for (const NamedColor& c : standardFontColors()) {
        // Taken before addItem, count() is the row this colour is about to get.
        if (c.color == preset) presetRow = cboColor->count();
        cboColor->addItem(swatch(c.color), QString::fromLatin1(c.name), QVariant::fromValue<uint>(c.color));
    }
    // A colour outside the list stays the choice until the user picks another.
    if (presetRow < 0) {
        // With the sixteen standard colours in rows 0 to 15, a custom colour gets row 16.
        presetRow = cboColor->count();
        cboColor->addItem(swatch(preset), QStringLiteral("Custom"), QVariant::fromValue<uint>(preset));
    }
    cboColor->setCurrentIndex(presetRow);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    colorLabel->setBuddy(cboColor);
    effectsLayout->addWidget(chkStrikeout, 0, 0);
    effectsLayout->addWidget(chkUnderline, 1, 0);
    effectsLayout->addWidget(colorLabel, 2, 0);
    effectsLayout->addWidget(cboColor, 3, 0);
    grid->addWidget(effects, 2, 0);

    auto* sample = new QGroupBox(QStringLiteral("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    lblSample = new QLabel(QStringLiteral("AaBbYyZz"), sample);
    lblSample->setObjectName(QStringLiteral("lblSample"));
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(160, 60);
    sampleLayout->addWidget(lblSample);
    grid->addWidget(sample, 2, 1, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 3);

    // Connected only now, since showSample reads every one of these controls; a signal during the
    // presets would reach pointers that are still null.
    connect(lstFont, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    connect(lstStyle, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    connect(cboSize, &QComboBox::currentTextChanged, this, [this] { showSample(); });
    connect(chkStrikeout, &QCheckBox::toggled, this, [this] { showSample(); });
    connect(chkUnderline, &QCheckBox::toggled, this, [this] { showSample(); });
    connect(cboColor, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
    // The presets raised no call, so the first sample is drawn explicitly.
    showSample();
}

// Accepts sizes above 0 and up to kLargestSize: "10.5" passes, while "0", "2000" and empty text
// fail. points is overwritten even on failure, so it may be used only when the result is true.
bool FontDialog::sizeValue(double& points) const {
    bool ok = false;
    points = QLocale::c().toDouble(cboSize->currentText().trimmed(), &ok);
    return ok && std::isfinite(points) && points > 0 && points <= kLargestSize;
}

// Writes the font values and the colour and leaves the other fields of cd alone.
void FontDialog::readChoices(CommonDialogState& cd) const {
    if (const QListWidgetItem* f = lstFont->currentItem()) cd.FontName = f->text();
    double points = 0;
    // A size that is not valid leaves cd.FontSize as it was, so a half-typed number does no harm
    // to the caller's value.
    if (sizeValue(points)) cd.FontSize = points;
    // No current row is -1, which becomes 0, "Regular". Row 3 then reads as bold (3 >= 2) and
    // italic (3 % 2 is 1).
    const int style = std::max(0, lstStyle->currentRow());
    cd.FontBold = style >= 2;
    cd.FontItalic = style % 2 == 1;
    cd.FontStrikethru = chkStrikeout->isChecked();
    cd.FontUnderline = chkUnderline->isChecked();
    cd.color = cboColor->currentData().toUInt();
}

void FontDialog::accept() {
    double points = 0;
    // A size that is no number of points keeps the dialog open, at the size box.
    if (!sizeValue(points) || !lstFont->currentItem()) {
        // Selecting the whole text lets the next key typed replace the rejected size.
        cboSize->setFocus(Qt::OtherFocusReason);
        cboSize->lineEdit()->selectAll();
        return;
    }
    QDialog::accept();
}

void FontDialog::showSample() {
    // A fresh state brings its own defaults, so while the size box holds no valid number the
    // sample falls back to 8.25 points, and setPointSizeF gets a size above zero.
    CommonDialogState shown;
    readChoices(shown);
    QFont f(shown.FontName);
    // The cap is for display only: 72 is drawn at 36, but readChoices still gives the caller 72.
    f.setPointSizeF(std::min(shown.FontSize, 36.0));  // the sample box shows large sizes cut down
    f.setBold(shown.FontBold);
    f.setItalic(shown.FontItalic);
    f.setStrikeOut(shown.FontStrikethru);
    f.setUnderline(shown.FontUnderline);
    lblSample->setFont(f);
    // A changed copy of the label's palette is set back, so its other colours stay. WindowText is
    // the role a label draws its text with.
    QPalette pal = lblSample->palette();
    pal.setColor(QPalette::WindowText, toQColor(shown.color));
    lblSample->setPalette(pal);
}

}  // namespace bv
