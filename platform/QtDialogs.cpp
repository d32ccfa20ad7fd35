/*
 * Shows Qt dialogs for messages, files, colours, fonts, printers and folders. Several calls share
 * a CommonDialogState: they take presets such as the title from it, and the file, colour and font
 * calls put the confirmed choice back into it. Their bool result is true only when the user
 * accepted.
 */
#include "Dialogs.h"
#include "FontDialog.h"
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace bv {

// Takes description and pattern in pairs and drops a last part without a partner. "Map files
// (*.bmp)|*.bmp;*.dib|All|*.*" becomes "Map files (*.bmp *.dib);;All (*.*)": the old bracket is
// cut off, and semicolons turn into the spaces Qt expects between patterns.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(';', ' ');
        // The description may already show the pattern, as in "Map files (*.bmp)".
        out << (desc.contains('(') ? desc.left(desc.indexOf('(')).trimmed() : desc) + " (" + pattern + ")";
    }
    return out.join(";;");
}

int QtDialogs::MsgBox(QWidget* owner, const QString& text, int style, const QString& title) {
    QMessageBox box(owner);
    box.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    box.setText(text);
    switch (style) {
    case vbYesNoCancelQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case vbYesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case vbYesNoExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    // OK has no case above, so a vbOKOnly box gets its vbOK here.
    default: return (style == vbYesNoCancelQuestion) ? vbCancel : (style == vbOKOnly ? vbOK : vbNo);
    }
}

static bool fileDialog(QWidget* owner, CommonDialogState& cd, bool save) {
    QFileDialog dlg(owner, cd.DialogTitle);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own overwrite question and adds no extension.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!cd.Filter.isEmpty()) dlg.setNameFilter(qtFilter(cd.Filter));
    QString dir = cd.InitDir;
    if (!cd.FileName.isEmpty()) {
        QFileInfo fi(cd.FileName);
        // InitDir wins while it exists; otherwise the folder of an absolute FileName takes its
        // place. A relative name gives no folder.
        if (fi.isAbsolute() && (dir.isEmpty() || !QDir(dir).exists())) dir = fi.absolutePath();
    }
    if (!dir.isEmpty() && QDir(dir).exists()) dlg.setDirectory(dir);
    if (!cd.FileName.isEmpty()) dlg.selectFile(cd.FileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        // Cancelling empties FileName, so a preset name does not survive as if it had been chosen.
        cd.FileName.clear();
        return false;
    }
    // Qt reports paths with forward slashes; the caller gets the platform's own separators.
    cd.FileName = QDir::toNativeSeparators(dlg.selectedFiles().first());
    return true;
}

bool QtDialogs::ShowOpen(QWidget* owner, CommonDialogState& cd) { return fileDialog(owner, cd, false); }
bool QtDialogs::ShowSave(QWidget* owner, CommonDialogState& cd) { return fileDialog(owner, cd, true); }

bool QtDialogs::ShowColor(QWidget* owner, CommonDialogState& cd) {
    // No colour is preset: the dialog starts on black, whatever was chosen the last time.
    QColorDialog dlg(QColor(Qt::black), owner);
    dlg.setObjectName(QStringLiteral("ColorDialog"));
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (!cd.DialogTitle.isEmpty()) dlg.setWindowTitle(cd.DialogTitle);
    if (dlg.exec() != QDialog::Accepted) return false;
    // Reached only on acceptance, so cancelling leaves cd.color as it was.
    cd.color = fromQRgb(dlg.selectedColor().rgb());
    return true;
}

bool QtDialogs::ShowFont(QWidget* owner, CommonDialogState& cd) {
    FontDialog dlg(owner, cd);
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.readChoices(cd);
    return true;
}

bool QtDialogs::ShowPrinter(QWidget* owner, CommonDialogState& cd) {
    // One printer, made at the first call and kept until the program ends, so settings confirmed
    // once are there the next time.
    static QPrinter printer;
    return ShowPrinter(owner, cd, &printer);
}

bool QtDialogs::ShowPrinter(QWidget* owner, CommonDialogState& cd, QPrinter* printer) {
    // The overload called here passes the address of its static printer, which is never null, so
    // the two cannot call each other endlessly.
    if (!printer) return ShowPrinter(owner, cd);
    // The dialog applies the user's choice to the printer only when it is confirmed.
    QPrintDialog dlg(printer, owner);
    if (!cd.DialogTitle.isEmpty()) dlg.setWindowTitle(cd.DialogTitle);
    return dlg.exec() == QDialog::Accepted;
}

QString QtDialogs::BrowseForFolder(QWidget* owner, const QString& title) {
    // Cancelling gives a null string, which callers can test with isEmpty().
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

}  // namespace bv
