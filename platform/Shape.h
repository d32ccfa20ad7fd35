// A rectangle outline lying over a picture box (the tile cursor). It draws only its outline,
// lets every mouse event through to the box beneath and never touches the box's image.
// Left and Top are in the box's drawing-area pixels.
#pragma once
#include "Color.h"
#include <QWidget>

namespace bv {

class PictureBox;

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(PictureBox* box, const QString& name = {});

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return w_; }
    double Height() const { return h_; }
    void setLeft(double v) { left_ = v; place(); }
    void setTop(double v) { top_ = v; place(); }
    void setWidth(double v) { if (v >= 0) { w_ = v; place(); } }
    void setHeight(double v) { if (v >= 0) { h_ = v; place(); } }
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    PictureBox* box_;
    double left_ = 0, top_ = 0, w_ = 20, h_ = 20;
};

}  // namespace bv
