/*
 * Answers the program's dialog calls from a script, so tests run without a user. The expect
 * methods append entries to queue_ and return the object for chaining; the dialog methods record
 * the request in seen_, take the front entry through next() and give its answer. Order matters,
 * since a request is compared with the front entry alone. prefix_ runs parallel to queue_, so both
 * must be pushed, popped and cleared together. A request that does not fit the script fails the
 * test, and entries left over fail it in verifyAllShown(), at the latest on destruction.
 */
#include "ScriptedDialogs.h"
#include <gtest/gtest.h>

namespace bvtest {

namespace {
const char* kindName(Expected::Kind k) {
    switch (k) {
    case Expected::Message: return "message box";
    case Expected::Open: return "open dialog";
    case Expected::Save: return "save dialog";
    case Expected::Color: return "colour dialog";
    case Expected::Font: return "font dialog";
    case Expected::Printer: return "printer dialog";
    case Expected::Folder: return "folder picker";
    }
    // Reached for a value outside the cases above; without a default label, compilers can warn
    // when a new kind lacks a name.
    return "?";
}
}  // namespace

// Mind the argument order: the colour stands between bold and italic, and strikethru comes before
// underline. Swapped bools would compile without complaint.
bv::CommonDialogState fontValues(const QString& name, double size, bool bold, bv::Color colour, bool italic,
                                 bool strikethru, bool underline) {
    bv::CommonDialogState f;
    f.FontName = name;
    f.FontSize = size;
    f.FontBold = bold;
    f.FontItalic = italic;
    f.FontStrikethru = strikethru;
    f.FontUnderline = underline;
    f.color = colour;
    return f;
}

// Catches leftovers in tests that do not call verifyAllShown() themselves. After such a call the
// queue is empty, so nothing is reported twice.
ScriptedDialogs::~ScriptedDialogs() { verifyAllShown(); }

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, int style, int answer, const QString& title) {
    Expected e;
    // The kind is not set here, so Expected must start out as Message. A null title leaves the
    // title unchecked, while an empty but non-null one is still compared.
    e.text = text; e.style = style; e.answer = answer; e.title = title; e.checkTitle = !title.isNull();
    queue_.push_back(e);
    prefix_.push_back(false);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessageStartingWith(const QString& start, int style, int answer) {
    Expected e;
    e.text = start; e.style = style; e.answer = answer;
    queue_.push_back(e);
    // This flag makes MsgBox compare with startsWith instead of the whole text, for messages whose
    // end varies.
    prefix_.push_back(true);
    return *this;
}

// Expands to a whole function body, braces and return included. The variadic part takes several
// statements separated by semicolons, as the printer and folder entries need.
#define BV_PUSH(kindv, ...) { Expected e; e.kind = Expected::kindv; __VA_ARGS__; queue_.push_back(e); prefix_.push_back(false); return *this; }
// For an open or save dialog an empty path is still a confirmed answer, and cancelling has its own
// method. For the folder picker an empty path is the cancel.
ScriptedDialogs& ScriptedDialogs::expectOpen(const QString& path) BV_PUSH(Open, e.path = path)
ScriptedDialogs& ScriptedDialogs::expectOpenCancel() BV_PUSH(Open, e.cancel = true)
ScriptedDialogs& ScriptedDialogs::expectSave(const QString& path) BV_PUSH(Save, e.path = path)
ScriptedDialogs& ScriptedDialogs::expectSaveCancel() BV_PUSH(Save, e.cancel = true)
ScriptedDialogs& ScriptedDialogs::expectColor(bv::Color c) BV_PUSH(Color, e.color = c)
ScriptedDialogs& ScriptedDialogs::expectColorCancel() BV_PUSH(Color, e.cancel = true)
ScriptedDialogs& ScriptedDialogs::expectFont(const bv::CommonDialogState& f) BV_PUSH(Font, e.font = f)
ScriptedDialogs& ScriptedDialogs::expectFontCancel() BV_PUSH(Font, e.cancel = true)
ScriptedDialogs& ScriptedDialogs::expectPrinter(bool ok, std::function<void(QPrinter&)> choose)
    BV_PUSH(Printer, e.cancel = !ok; e.choosePrinter = std::move(choose))
ScriptedDialogs& ScriptedDialogs::expectFolder(const QString& path) BV_PUSH(Folder, e.path = path; e.cancel = path.isEmpty())
#undef BV_PUSH

void ScriptedDialogs::verifyAllShown() {
    for (const Expected& e : queue_)
        ADD_FAILURE() << "expected " << kindName(e.kind) << " was never shown: " << e.text.toStdString()
                      << e.path.toStdString();
    // Clearing both queues lets the same object take a new script after the check.
    queue_.clear();
    prefix_.clear();
}

// Returns true if the front entry is of the requested kind. An entry of another kind is used up
// all the same, and callers then answer much as if the user had cancelled. With an empty queue,
// out is left untouched.
bool ScriptedDialogs::next(Expected::Kind kind, const char* what, Expected& out) {
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what;
        return false;
    }
    out = queue_.front();
    // Kept in a member because Expected does not carry the flag; MsgBox must read it before the
    // next call overwrites it.
    prefixMatch_ = prefix_.front();
    queue_.pop_front();
    prefix_.pop_front();
    if (out.kind != kind) {
        ADD_FAILURE() << "expected " << kindName(out.kind) << " but the program showed " << kindName(kind) << ": "
                      << what;
        return false;
    }
    return true;
}

int ScriptedDialogs::MsgBox(QWidget*, const QString& text, int style, const QString& asked) {
    // The title the user sees: a box without one carries the program's title, as the real one does.
    const QString title = asked.isEmpty() ? bv::kProgramTitle : asked;
    // Recorded before the script is consulted, so seen_ also holds the requests that turn out to
    // be unexpected.
    seen_.push_back({Expected::Message, text, style, title, {}});
    Expected e;
    // Without a fitting entry the program still needs an answer: OK for a plain OK box, otherwise
    // Cancel.
    if (!next(Expected::Message, text.toUtf8().constData(), e)) return style == bv::vbOKOnly ? bv::vbOK : bv::vbCancel;
    if (prefixMatch_) {
        EXPECT_TRUE(text.startsWith(e.text)) << "message: " << text.toStdString();
    } else {
        EXPECT_EQ(text.toStdString(), e.text.toStdString());
    }
    // A wrong style or text fails the test without ending the call, so the program still gets the
    // scripted answer and runs on.
    EXPECT_EQ(style, e.style) << "style of message: " << text.toStdString();
    if (e.checkTitle) {
        EXPECT_EQ(title.toStdString(), e.title.toStdString()) << "title of message: " << text.toStdString();
    }
    return e.answer;
}

bool ScriptedDialogs::ShowOpen(QWidget*, bv::CommonDialogState& cd) {
    seen_.push_back({Expected::Open, {}, 0, cd.DialogTitle, cd});
    Expected e;
    // The name is cleared on a cancel and on a script mismatch alike, so a name the caller passed
    // in cannot pass for a choice.
    if (!next(Expected::Open, cd.DialogTitle.toUtf8().constData(), e) || e.cancel) { cd.FileName.clear(); return false; }
    cd.FileName = e.path;
    return true;
}

bool ScriptedDialogs::ShowSave(QWidget*, bv::CommonDialogState& cd) {
    seen_.push_back({Expected::Save, {}, 0, cd.DialogTitle, cd});
    Expected e;
    if (!next(Expected::Save, cd.DialogTitle.toUtf8().constData(), e) || e.cancel) { cd.FileName.clear(); return false; }
    cd.FileName = e.path;
    return true;
}

bool ScriptedDialogs::ShowColor(QWidget*, bv::CommonDialogState& cd) {
    seen_.push_back({Expected::Color, {}, 0, cd.DialogTitle, cd});
    Expected e;
    // Unlike the file dialogs, a cancel here leaves cd as it came.
    if (!next(Expected::Color, "colour", e) || e.cancel) return false;
    cd.color = e.color;
    return true;
}

bool ScriptedDialogs::ShowFont(QWidget*, bv::CommonDialogState& cd) {
    seen_.push_back({Expected::Font, {}, 0, cd.DialogTitle, cd});
    Expected e;
    if (!next(Expected::Font, "font", e) || e.cancel) return false;
    // Copies the font fields and the colour one by one, so the caller's other settings in cd, such
    // as the title, survive.
    cd.FontName = e.font.FontName;
    cd.FontSize = e.font.FontSize;
    cd.FontBold = e.font.FontBold;
    cd.FontItalic = e.font.FontItalic;
    cd.FontStrikethru = e.font.FontStrikethru;
    cd.FontUnderline = e.font.FontUnderline;
    cd.color = e.font.color;
    return true;
}

// Passes no printer on, so a scripted choosePrinter has nothing to act on and is skipped.
bool ScriptedDialogs::ShowPrinter(QWidget* owner, bv::CommonDialogState& cd) { return ShowPrinter(owner, cd, nullptr); }

bool ScriptedDialogs::ShowPrinter(QWidget*, bv::CommonDialogState& cd, QPrinter* printer) {
    seen_.push_back({Expected::Printer, {}, 0, cd.DialogTitle, cd, printer});
    Expected e;
    if (!next(Expected::Printer, "printer", e) || e.cancel) return false;
    // As the real dialog does, a confirmed choice is applied to the printer it was given.
    if (e.choosePrinter && printer) e.choosePrinter(*printer);
    return true;
}

QString ScriptedDialogs::BrowseForFolder(QWidget*, const QString& title) {
    seen_.push_back({Expected::Folder, title, 0, title, {}});
    Expected e;
    // The null string returned here stands for a cancel, which is also what expectFolder with an
    // empty path leads to.
    if (!next(Expected::Folder, title.toUtf8().constData(), e) || e.cancel) return {};
    return e.path;
}

}  // namespace bvtest
