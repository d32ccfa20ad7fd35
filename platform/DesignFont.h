// The windows' fonts: "Arial" of the design is Liberation Sans here, its metric twin, sized in
// pixels as the design's points come out at 96 dots per inch, so layouts hold on any screen.
#pragma once
#include <QFont>

namespace bv {

inline QFont designFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(points * 96.0 / 72.0 + 0.5));
    f.setBold(bold);
    return f;
}

}  // namespace bv
