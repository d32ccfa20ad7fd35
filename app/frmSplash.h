// The splash window: its picture, a one-pixel border, no caption, centred, not in the task bar.
#pragma once
#include "platform/Picture.h"
#include <QSize>
#include <QWidget>

namespace bv {

// What the splash window's loading does to its size at a screen density: the design client
// width of 6825 twips becomes 6828 at 120 dots per inch (12 twips a pixel, 569 whole pixels),
// and exactly then the window is made 5462 x 2342 twips. Sizes in twips; the result's width is 0
// when nothing changes.
struct SplashSizing {
    int twipsPerPixel;
    int innerWidthTwips;
    QSize newOuterTwips;  // empty: left as designed
};
SplashSizing splashFormLoad(double dotsPerInch);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // dotsPerInch: the screen's density, or 0 to take it from the screen.
    explicit frmSplash(double dotsPerInch = 0);
    void Form_Load();
    const Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Picture picture_;
    double dpi_;
};

}  // namespace bv
