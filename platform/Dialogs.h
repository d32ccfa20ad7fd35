// Message boxes, the common dialogs and the folder picker, behind one interface, so every
// question and notice the program asks can be answered in a test. Logic never opens a dialog
// by itself; it asks the Dialogs it was given.
#pragma once
#include "Color.h"
#include <QString>

class QPrinter;
class QWidget;

namespace bv {

// Message box styles (buttons + icon) and results.
enum MsgBoxStyle { vbOKOnly = 0, vbYesNoCancelQuestion = 35, vbYesNoQuestion = 36, vbYesNoExclamation = 52 };
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

inline const QString kProgramTitle = QStringLiteral("Brimvlt");

// The settings of one common-dialog component; they persist from one use to the next.
struct CommonDialogState {
    QString FileName;
    QString DialogTitle;
    QString Filter;      // "description|pattern[|description|pattern...]"
    QString InitDir;
    long Flags = 0;
    bool CancelError = false;
    Color color = 0;
    QString FontName;
    double FontSize = 8.25;
    bool FontBold = false, FontItalic = false, FontStrikethru = false, FontUnderline = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; an empty title gives the program's title "Brimvlt".
    virtual int MsgBox(QWidget* owner, const QString& text, int style, const QString& title) = 0;

    // Open and save dialogs: on OK, FileName becomes the full path chosen and true is returned;
    // on cancel FileName becomes empty and false is returned.
    virtual bool ShowOpen(QWidget* owner, CommonDialogState& cd) = 0;
    virtual bool ShowSave(QWidget* owner, CommonDialogState& cd) = 0;
    // Colour dialog: it opens on no preset colour (cd.color is not shown); on OK, cd.color takes
    // the colour chosen.
    virtual bool ShowColor(QWidget* owner, CommonDialogState& cd) = 0;
    // Font dialog: it opens on the font values and cd.color (the text colour of its effects
    // group); on OK, they take the choices.
    virtual bool ShowFont(QWidget* owner, CommonDialogState& cd) = 0;
    // Printer setup dialog: true when confirmed.
    virtual bool ShowPrinter(QWidget* owner, CommonDialogState& cd) = 0;
    // The printer dialog for a given printer: a confirmed choice is applied to that printer.
    virtual bool ShowPrinter(QWidget* owner, CommonDialogState& cd, QPrinter* printer) { return ShowPrinter(owner, cd); }
    // Folder picker: the chosen folder's path, empty after a cancel.
    virtual QString BrowseForFolder(QWidget* owner, const QString& title) = 0;
};

// The common-dialog component of a window: persistent settings plus the dialogs it opens.
class CommonDialog {
public:
    CommonDialog(Dialogs& dialogs, QWidget* owner) : dialogs_(&dialogs), owner_(owner) {}
    CommonDialogState state;
    bool ShowOpen() { return dialogs_->ShowOpen(owner_, state); }
    bool ShowSave() { return dialogs_->ShowSave(owner_, state); }
    bool ShowColor() { return dialogs_->ShowColor(owner_, state); }
    bool ShowFont() { return dialogs_->ShowFont(owner_, state); }
    bool ShowPrinter() { return dialogs_->ShowPrinter(owner_, state); }
    bool ShowPrinter(QPrinter* printer) { return dialogs_->ShowPrinter(owner_, state, printer); }

private:
    Dialogs* dialogs_;
    QWidget* owner_;
};

// The real dialogs, shown as Qt dialogs owned by the calling window.
class QtDialogs : public Dialogs {
public:
    int MsgBox(QWidget* owner, const QString& text, int style, const QString& title) override;
    bool ShowOpen(QWidget* owner, CommonDialogState& cd) override;
    bool ShowSave(QWidget* owner, CommonDialogState& cd) override;
    bool ShowColor(QWidget* owner, CommonDialogState& cd) override;
    bool ShowFont(QWidget* owner, CommonDialogState& cd) override;
    bool ShowPrinter(QWidget* owner, CommonDialogState& cd) override;
    bool ShowPrinter(QWidget* owner, CommonDialogState& cd, QPrinter* printer) override;
    QString BrowseForFolder(QWidget* owner, const QString& title) override;
};

// Turns a "description|pattern|..." filter into Qt's "description (pattern);;..." form.
QString qtFilter(const QString& filter);

}  // namespace bv
