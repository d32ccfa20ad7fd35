#include "PictureButton.h"
#include <QMouseEvent>
#include <QPixmap>

namespace bv {

PictureButton::PictureButton(QWidget* parent, const QString& name) : QPushButton(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setFocusPolicy(Qt::NoFocus);  // picture buttons are no tab stops
}

void PictureButton::setPicture(const Picture& p) {
    picture_ = p;
    if (p.isNull()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(p.image())));
    setIconSize(p.image().size());
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // Not a second press: the button stays up, and the release that follows clicks nothing.
    e->accept();
}

}  // namespace bv
