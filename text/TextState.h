// What the text tool remembers for the whole run, in memory only.
//
// TextRtf is the formatted text of the last Insert Text dialog closed with OK. Qt has no RTF,
// so it is held as Qt rich text: the HTML of QTextDocument::toHtml, which keeps font name, size,
// bold, italic, strike-through, underline and colour per character, and the line breaks.
// An empty string is the text before the first OK.
#pragma once
#include <QString>

namespace bv {

struct TextState {
    QString TextRtf;
    bool TextConfirmed = false;  // the dialog now closing was closed with OK
};

}  // namespace bv
