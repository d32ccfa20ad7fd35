#include "PictureBox.h"
#include "VirtualKeys.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace bv {

int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int buttonMask(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    surface_ = Surface(0, 0, backColor_);
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    if (autoSize_) fitToPicture();
    rebuildImage();
}

Picture PictureBox::image() const {
    const QImage& all = hDC().image();
    return Picture(extent_ == all.size() ? all : all.copy(QRect(QPoint(0, 0), extent_)));
}

static bool roundedSize(double v, int& out) {
    if (!(v >= 0) || v > 1e7) return false;  // negative or NaN refused
    out = int(std::nearbyint(v));            // the default rounding mode sends halves to even
    return true;
}

bool PictureBox::setWidth(double w) {
    int px;
    if (!roundedSize(w, px)) return false;
    resize(px, height());
    return true;
}

bool PictureBox::setHeight(double h) {
    int px;
    if (!roundedSize(h, px)) return false;
    resize(width(), px);
    return true;
}

void PictureBox::setBorder(bool on) {
    if (border_ == on) return;
    border_ = on;
    if (autoSize_) fitToPicture();
    update();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToPicture();
}

void PictureBox::fitToPicture() {
    if (picture_.isNull()) return;
    resize(picture_.width() + 2 * borderWidth(), picture_.height() + 2 * borderWidth());
}

void PictureBox::setBackColor(Color c) {
    backColor_ = c & 0x00FFFFFF;
    Cls();
}

void PictureBox::Cls() { rebuildImage(); }

void PictureBox::rebuildImage() {
    const int w = std::max(ScaleWidth(), picture_.width());
    const int h = std::max(ScaleHeight(), picture_.height());
    extent_ = QSize(w, h);
    const QImage& pic = picture_.image();
    // An opaque picture that covers the whole surface is copied once, with no fill under it.
    const bool covers = !picture_.isNull() && !picture_.hasAlpha() && pic.size() == extent_;
    QImage& img = surface_.image();
    if (img.size() != extent_ || !img.isDetached()) {
        // Let go of the old pixels before taking new ones, and keep a buffer of the same size:
        // fresh memory is slow to touch the first time.
        img = QImage();
        img = QImage(w, h, QImage::Format_RGB32);
    }
    if (covers) {
        const qsizetype row = qsizetype(w) * 4;
        for (int y = 0; y < h; ++y) std::memcpy(img.scanLine(y), pic.constScanLine(y), size_t(row));
    } else {
        img.fill(toQRgb(backColor_));
        if (!picture_.isNull()) {
            QPainter p(&img);
            // Transparent parts of a picture (icons) show the background.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawImage(0, 0, pic);
        }
    }
    surface_.markAllDirty();
    // All of the box is repainted here, so the next Refresh shows only what is drawn after.
    surface_.forgetDirty();
    update();
}

void PictureBox::Refresh() {
    QRect dirty = surface_.takeDirty();
    if (dirty.isEmpty()) return;
    update(dirty.translated(borderWidth(), borderWidth()));
}

void PictureBox::setMousePointer(int shape) {
    pointer_ = shape;
    switch (shape) {
    case PointerCrosshair: setCursor(Qt::CrossCursor); break;
    case PointerIBeam: setCursor(Qt::IBeamCursor); break;
    case PointerHourglass: setCursor(Qt::WaitCursor); break;
    default: unsetCursor(); break;
    }
}

void PictureBox::growImage() const {
    // The persistent image only grows, so shrinking never throws drawing away.
    extent_ = extent_.expandedTo(QSize(ScaleWidth(), ScaleHeight()));
    const int w = std::max(surface_.width(), ScaleWidth());
    const int h = std::max(surface_.height(), ScaleHeight());
    if (w != surface_.width() || h != surface_.height()) surface_.resize(w, h, backColor_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    growImage();
    // A resized box is repainted whole by the window system.
    surface_.forgetDirty();
}

void PictureBox::reserveSurface(int w, int h) {
    growImage();
    if (w > surface_.width() || h > surface_.height())
        surface_.resize(std::max(w, surface_.width()), std::max(h, surface_.height()), backColor_);
}

void PictureBox::paintEvent(QPaintEvent* e) {
    growImage();
    QPainter p(this);
    const int b = borderWidth();
    const QRect inner(b, b, ScaleWidth(), ScaleHeight());
    const QRect area = e->rect().intersected(inner);
    if (!area.isEmpty()) {
        const QRect src = area.translated(-b, -b);
        const QRect have = src.intersected(surface_.image().rect());
        if (!have.isEmpty()) p.drawImage(have.topLeft() + QPoint(b, b), surface_.image(), have);
    }
    if (b) {
        // A sunken two-pixel edge, as the window system draws a 3D picture box.
        const QRect r = rect();
        p.setPen(QColor(160, 160, 160));
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(QColor(105, 105, 105));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.setPen(QColor(227, 227, 227));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

QPoint PictureBox::toDrawingArea(const QPointF& p) const {
    return QPoint(int(std::floor(p.x())) - borderWidth(), int(std::floor(p.y())) - borderWidth());
}

void PictureBox::pressed(int button, const QMouseEvent* e, const QPoint& p) {
    borderHeld_ &= ~button;
    lastDown_ = button;
    lastDownTime_ = e->timestamp();
    endsDoubleClick_ &= ~button;
    if (onMouseDown) onMouseDown(button, shiftMask(e->modifiers()), float(p.x()), float(p.y()));
}

bool PictureBox::onBorder(int button, const QPoint& p) {
    if (inDrawingArea(p)) return false;
    // A press on the border goes down on no part of the drawing area; nor does a double-click
    // that follows it.
    borderHeld_ |= button;
    lastDown_ = 0;
    return true;
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    const int b = buttonCode(e->button());
    const QPoint p = toDrawingArea(e->position());
    if (!b || onBorder(b, p)) return;
    pressed(b, e, p);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const int b = buttonCode(e->button());
    const QPoint p = toDrawingArea(e->position());
    if (!b || onBorder(b, p)) return;
    // Only the second press of the button that last went down here, in time, is a double-click;
    // after a first press on the border, elsewhere or of another button, this press is the
    // first mouse-down.
    const auto interval = quint64(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    const bool inTime = e->timestamp() >= lastDownTime_ && e->timestamp() - lastDownTime_ <= interval;
    if (lastDown_ != b || !inTime) {
        pressed(b, e, p);
        return;
    }
    lastDown_ = 0;
    endsDoubleClick_ |= b;
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const int buttons = buttonMask(e->buttons());
    borderHeld_ &= buttons;  // a release that went elsewhere (a modal dialog took it) ends the hold
    const QPoint p = toDrawingArea(e->position());
    // A drag follows the pointer everywhere, across the border and beyond the box; a hover
    // counts only over the drawing area, and a hold that began on the border not at all.
    if (buttons ? !(buttons & ~borderHeld_) : !inDrawingArea(p)) return;
    if (onMouseMove) onMouseMove(buttons, shiftMask(e->modifiers()), float(p.x()), float(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const int b = buttonCode(e->button());
    if (!b) return;
    if (borderHeld_ & b) {  // it went down on the border: no mouse-up, no click
        borderHeld_ &= ~b;
        return;
    }
    const bool endsDoubleClick = endsDoubleClick_ & b;
    endsDoubleClick_ &= ~b;
    const QPoint p = toDrawingArea(e->position());
    if (onMouseUp) onMouseUp(b, shiftMask(e->modifiers()), float(p.x()), float(p.y()));
    if (b == 1 && !endsDoubleClick && onClick && rect().contains(e->position().toPoint())) onClick();
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    if (!onKeyDown) { QWidget::keyPressEvent(e); return; }
    int key = virtualKeyCode(e);
    int shift = shiftMask(e->modifiers());
    if (key) onKeyDown(key, shift);
}

}  // namespace bv
