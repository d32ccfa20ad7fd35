// Numbers read from settings texts the way the classic Val() reads them, and rounded to whole
// numbers the way the classic conversions to Long and Integer round.
#pragma once
#include <QString>
#include <QtGlobal>

namespace bv {

// The decimal number at the start of the text: blanks, tabs and line feeds before it are
// skipped, then an optional sign, digits with an optional decimal point and fraction, and an
// optional exponent (E or D, as in 1E3 or 1D3). Anything else ends the number, a blank inside
// it too; a text without a number gives 0. "&H" and "&O" forms are not numbers here (they give
// 0): the settings file only ever holds decimal text. A number too large for a double gives
// the largest double of its sign, one too small gives 0.
double leadingNumber(const QString& text);

// To the nearest whole number, a half to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// Where the classic conversions stop with an overflow error, these hold the value at the
// nearest end of the range, so a hand-edited entry never stops New or the Options dialog;
// not-a-number gives 0.
qint32 toLong(double value);
qint16 toInteger(double value);

}  // namespace bv
