// A picture box: a widget with a stored picture and a persistent image.
//
// The persistent image (Image, drawn on through hDC) is the stored picture at the top-left on
// the background colour, plus everything drawn since. Its size is the larger of the stored
// picture and the largest drawing area the box has had since the image was last rebuilt:
// growing the box grows it, shrinking the box never throws drawing away, and an opened picture
// larger than the box is kept whole. Assigning a picture or Cls rebuilds it. The drawing surface
// may reach beyond that size (drawing there shows when the box grows) but Image leaves it out.
//
// Mouse events report positions in drawing-area pixels: a mouse-down gives the one button that
// went down (1 left, 2 right, 4 middle), a move the mask of held buttons. While a button that went
// down on the box is held, moves keep coming at negative positions and beyond the box, and its
// release is a mouse-up wherever it happens. The border is no part of the drawing area: a press
// or a hover there is neither a mouse-down nor a move. The second press of a double-click is no
// mouse-down either: a double-click comes as down, up, double-click, up, and the moves and the
// release that follow the double-click belong to the button it holds.
// Key-downs give the virtual key code and the shift mask (1 Shift, 2 Ctrl, 4 Alt).
#pragma once
#include "Color.h"
#include "Picture.h"
#include "Surface.h"
#include <QWidget>
#include <functional>

namespace bv {

enum MousePointerShape { PointerDefault = 0, PointerCrosshair = 2, PointerIBeam = 3, PointerHourglass = 11 };

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = {});

    // Stored picture; assigning rebuilds the persistent image from it.
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    // A copy of the persistent image, taken now.
    Picture image() const;
    QSize imageSize() const { growImage(); return extent_; }
    // Makes the drawing surface at least w x h (new parts take the background colour) without
    // changing the box or its image's size: what is drawn there shows when the box grows.
    void reserveSurface(int w, int h);
    Surface& hDC() { growImage(); return surface_; }
    const Surface& hDC() const { growImage(); return surface_; }

    // Outer size, border included. Fractions round to the nearest pixel (halves to even);
    // a negative size is refused (false) and nothing changes.
    int Width() const { return width(); }
    int Height() const { return height(); }
    bool setWidth(double w);
    bool setHeight(double h);
    int Left() const { return x(); }
    int Top() const { return y(); }
    // Drawing area: the outer size less the border.
    int ScaleWidth() const { return std::max(0, width() - 2 * borderWidth()); }
    int ScaleHeight() const { return std::max(0, height() - 2 * borderWidth()); }

    bool hasBorder() const { return border_; }
    void setBorder(bool on);
    int borderWidth() const { return border_ ? 2 : 0; }
    // A self-sizing box takes its picture's pixel size (plus the border).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);  // clears the drawing, as a new background does

    bool Visible() const { return !isHidden(); }
    void setVisibleFlag(bool v) { setVisible(v); }

    // Shows the changed part of the persistent image on screen.
    void Refresh();
    // Clears all drawing: the stored picture on the background again.
    void Cls();

    int MousePointer() const { return pointer_; }
    void setMousePointer(int shape);

    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int buttons, int shift, float x, float y)> onMouseMove;
    std::function<void(int button, int shift, float x, float y)> onMouseUp;
    std::function<void(int& keyCode, int& shift)> onKeyDown;
    // A left button pressed and released over the box.
    std::function<void()> onClick;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void rebuildImage();
    // The image grows to the drawing area whenever it is used: a hidden box gets no resize
    // events, and its image must still follow its size.
    void growImage() const;
    void fitToPicture();
    QPoint toDrawingArea(const QPointF& p) const;
    bool inDrawingArea(const QPoint& p) const { return p.x() >= 0 && p.y() >= 0 && p.x() < ScaleWidth() && p.y() < ScaleHeight(); }
    // The press of `button` (a code) at drawing-area point p, reported as a mouse-down.
    void pressed(int button, const QMouseEvent* e, const QPoint& p);
    // True, noting the hold, when `button` goes down at p on the border rather than inside.
    bool onBorder(int button, const QPoint& p);

    Picture picture_;
    mutable Surface surface_;
    mutable QSize extent_;
    Color backColor_ = 0x00FFFFFF;
    bool border_ = false;
    bool autoSize_ = false;
    int pointer_ = PointerDefault;
    // Buttons held since they went down on the border: that hold is no drag of this box.
    int borderHeld_ = 0;
    // The button of the last mouse-down, while a double-click of it may still follow.
    int lastDown_ = 0;
    quint64 lastDownTime_ = 0;
    // Buttons whose release ends a double-click: a mouse-up, but no second click.
    int endsDoubleClick_ = 0;
};

// Button and shift masks as the window system reports them.
int buttonCode(Qt::MouseButton b);
int buttonMask(Qt::MouseButtons b);
int shiftMask(Qt::KeyboardModifiers m);

}  // namespace bv
