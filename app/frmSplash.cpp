/*
 * Sizes, centres and paints the splash window. The constructor settles the density, picture and
 * default size; Form_Load then lets splashFormLoad override that size from the same density.
 * Painting draws the stored picture inside the border.
 */
#include "frmSplash.h"
#include "assets/assets.h"
#include "platform/PictureFiles.h"
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace bv {

namespace {
constexpr int kDesignClientWidthTwips = 6825;  // 455 pixels at 96 dots per inch
constexpr int kBorder = 1;
}  // namespace

SplashSizing splashFormLoad(double dotsPerInch) {
    // The minimum of 1 keeps the division below valid when a density above 2880 rounds to 0.
    const int tpp = std::max(1, int(std::lround(1440.0 / dotsPerInch)));
    // The stored width is rounded up to whole pixels at this density.
    const int pixels = (kDesignClientWidthTwips + tpp - 1) / tpp;
    SplashSizing s{tpp, pixels * tpp, QSize()};
    if (s.innerWidthTwips == 6828) s.newOuterTwips = QSize(5462, 2342);
    return s;
}

frmSplash::frmSplash(double dotsPerInch) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    initAssets();
    dpi_ = dotsPerInch > 0 ? dotsPerInch : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96);
    picture_ = LoadPicture(assetPath(QStringLiteral("app/splash.jpg"))).picture;
    resize(455 + 2 * kBorder, 195 + 2 * kBorder);
}

void frmSplash::Form_Load() {
    const SplashSizing s = splashFormLoad(dpi_);
    // At 120 dots per inch, 5462 / 12 and 2342 / 12 round to 455 x 195 pixels.
    if (!s.newOuterTwips.isEmpty())
        resize(int(std::lround(double(s.newOuterTwips.width()) / s.twipsPerPixel)),
               int(std::lround(double(s.newOuterTwips.height()) / s.twipsPerPixel)));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centring follows the resize because rect() must already have its final size.
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(kBorder, kBorder, picture_.image());
    p.setPen(QColor(40, 40, 40));
    // A one-pixel outline reaches one pixel past its rectangle, so shrinking keeps the right and
    // bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace bv
