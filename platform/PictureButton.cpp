#include "PictureButton.h"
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

}  // namespace bv
