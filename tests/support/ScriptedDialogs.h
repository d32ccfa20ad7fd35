// The tests' dialog layer: every message box and dialog the program opens must have been
// expected by the test, in order, with the answer to give. Anything else fails the test.
#pragma once
#include "platform/Dialogs.h"
#include <QString>
#include <functional>
#include <ostream>
#include <deque>
#include <vector>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bvtest {

// Font values as the font dialog gives them back after OK.
bv::CommonDialogState fontValues(const QString& name, double size, bool bold, bv::Color colour, bool italic = false,
                                 bool strikethru = false, bool underline = false);

struct Expected {
    enum Kind { Message, Open, Save, Color, Font, Printer, Folder } kind = Message;
    // Message boxes: the text, style and title the program must show (empty title: not checked).
    QString text;
    int style = 0;
    QString title;
    bool checkTitle = false;
    int answer = bv::vbOK;
    // File dialogs: the path to choose, or cancel.
    QString path;
    bool cancel = false;
    bv::Color color = 0;
    bv::CommonDialogState font;
    // Printer dialogs: what the user sets on the printer before confirming.
    std::function<void(QPrinter&)> choosePrinter;
};

// What a dialog saw when it opened, for tests that look at the settings passed in.
struct Seen {
    Expected::Kind kind;
    QString text;
    int style = 0;
    QString title;
    bv::CommonDialogState state;
    QPrinter* printer = nullptr;  // the printer a printer dialog was given
};

class ScriptedDialogs : public bv::Dialogs {
public:
    ~ScriptedDialogs() override;

    // Message box with the exact text and style; the title is checked when given.
    ScriptedDialogs& expectMessage(const QString& text, int style, int answer, const QString& title = QString());
    // A message box whose text starts with the given text (for messages naming a reason).
    ScriptedDialogs& expectMessageStartingWith(const QString& start, int style, int answer = bv::vbOK);
    ScriptedDialogs& expectOpen(const QString& path);
    ScriptedDialogs& expectOpenCancel();
    ScriptedDialogs& expectSave(const QString& path);
    ScriptedDialogs& expectSaveCancel();
    ScriptedDialogs& expectColor(bv::Color c);
    ScriptedDialogs& expectColorCancel();
    ScriptedDialogs& expectFont(const bv::CommonDialogState& choice);
    ScriptedDialogs& expectFontCancel();
    ScriptedDialogs& expectPrinter(bool ok, std::function<void(QPrinter&)> choose = {});
    ScriptedDialogs& expectFolder(const QString& path);  // empty: cancel

    // Fails the test if an expected dialog never came.
    void verifyAllShown();
    bool pending() const { return !queue_.empty(); }
    const std::vector<Seen>& seen() const { return seen_; }

    int MsgBox(QWidget* owner, const QString& text, int style, const QString& title) override;
    bool ShowOpen(QWidget* owner, bv::CommonDialogState& cd) override;
    bool ShowSave(QWidget* owner, bv::CommonDialogState& cd) override;
    bool ShowColor(QWidget* owner, bv::CommonDialogState& cd) override;
    bool ShowFont(QWidget* owner, bv::CommonDialogState& cd) override;
    bool ShowPrinter(QWidget* owner, bv::CommonDialogState& cd) override;
    bool ShowPrinter(QWidget* owner, bv::CommonDialogState& cd, QPrinter* printer) override;
    QString BrowseForFolder(QWidget* owner, const QString& title) override;

private:
    bool next(Expected::Kind kind, const char* what, Expected& out);
    std::deque<Expected> queue_;
    std::vector<Seen> seen_;
    bool prefixMatch_ = false;
    std::deque<bool> prefix_;
};

}  // namespace bvtest
