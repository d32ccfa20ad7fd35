#include "RichText.h"
#include "platform/Surface.h"
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <memory>

namespace bv {

bool applyFontChoices(QTextEdit& box, const CommonDialogState& font) {
    // One property per step, so a refused value leaves the earlier ones applied.
    using Step = std::function<bool(QTextCharFormat&)>;
    const Step steps[] = {
        [&](QTextCharFormat& f) {
            if (font.FontName.isEmpty()) return false;
            f.setFontFamilies(QStringList{font.FontName});
            return true;
        },
        [&](QTextCharFormat& f) {
            if (!(font.FontSize > 0) || !std::isfinite(font.FontSize)) return false;
            f.setFontPointSize(float(font.FontSize));  // the box keeps sizes in single precision
            return true;
        },
        [&](QTextCharFormat& f) { f.setFontWeight(font.FontBold ? QFont::Bold : QFont::Normal); return true; },
        [&](QTextCharFormat& f) { f.setFontItalic(font.FontItalic); return true; },
        [&](QTextCharFormat& f) { f.setFontStrikeOut(font.FontStrikethru); return true; },
        [&](QTextCharFormat& f) { f.setFontUnderline(font.FontUnderline); return true; },
        [&](QTextCharFormat& f) { f.setForeground(toQColor(font.color)); return true; },
    };
    for (const Step& step : steps) {
        QTextCharFormat change;
        if (!step(change)) return false;
        box.mergeCurrentCharFormat(change);
    }
    return true;
}

void drawRichText(const QTextDocument& document, Surface& surface, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // A copy laid out for the surface: its own width, no margin, and the surface's resolution,
    // so sizes in points come out the same on every screen.
    std::unique_ptr<QTextDocument> doc(document.clone());
    doc->setDocumentMargin(0);
    doc->documentLayout()->setPaintDevice(&surface.image());
    doc->setTextWidth(w);

    QPainter painter(&surface.image());
    painter.setRenderHint(QPainter::Antialiasing, false);  // only the letters are smoothed
    const QRectF area(0, 0, w, h);
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc->documentLayout()->draw(&painter, context);
    painter.end();
    surface.markDirty(QRect(0, 0, w, h));
}

}  // namespace bv
