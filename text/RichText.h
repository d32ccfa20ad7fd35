// The rich-text box operations the text tool needs: applying the font dialog's choices to a
// box's selection, and drawing a box's content onto a picture surface.
#pragma once
#include "platform/Dialogs.h"

class QTextDocument;
class QTextEdit;

namespace bv {

class Surface;

// Applies the font choices to the selection of `box` (with nothing selected, to the text typed
// next at the caret) one by one, in this order: name, size, bold, italic, strike-through,
// underline, colour. A value the box refuses (an empty name, a size that is not positive)
// stops there: what was applied before stays. Returns false when it stopped early.
bool applyFontChoices(QTextEdit& box, const CommonDialogState& font);

// Draws the whole document onto the w x h area at the surface's top-left corner: the first
// line begins at (0, 0), lines wrap at w, and what lies beyond w x h is not drawn. Text without
// a colour of its own is black. The surface's pixels around the letters are left as they are.
void drawRichText(const QTextDocument& document, Surface& surface, int w, int h);

}  // namespace bv
