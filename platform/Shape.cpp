#include "Shape.h"
#include "PictureBox.h"
#include <QPainter>
#include <cmath>

namespace bv {

Shape::Shape(PictureBox* box, const QString& name) : QWidget(box), box_(box) {
    if (!name.isEmpty()) setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void Shape::place() {
    const int b = box_->borderWidth();
    setGeometry(int(std::nearbyint(left_)) + b, int(std::nearbyint(top_)) + b, int(std::nearbyint(w_)),
                int(std::nearbyint(h_)));
}

void Shape::paintEvent(QPaintEvent*) {
    // Two rings, dark outside and light inside, so the cursor shows on light and dark maps alike.
    QPainter p(this);
    const QRect r = rect();
    if (r.width() < 1 || r.height() < 1) return;
    p.setPen(QColor(20, 20, 20));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (r.width() > 2 && r.height() > 2) {
        p.setPen(QColor(255, 210, 60));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

}  // namespace bv
