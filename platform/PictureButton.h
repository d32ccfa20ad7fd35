// A push button that shows a picture instead of a caption. It holds the picture object it was
// given (shared, not copied), so it is plain which picture it shows.
#pragma once
#include "Picture.h"
#include <QPushButton>

namespace bv {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr, const QString& name = {});
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Picture picture_;
};

}  // namespace bv
