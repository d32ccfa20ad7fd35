// Colours as the rest of the program sees them: 32-bit values laid out 0x00BBGGRR,
// red in the low byte. Conversion to Qt's 0xAARRGGBB happens only here.
#pragma once
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace bv {

using Color = std::uint32_t;

constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kBlack = 0x00000000;

constexpr Color RGB(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}

// An opaque Qt pixel for a colour; the high byte of the colour is ignored.
constexpr QRgb toQRgb(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr Color fromQRgb(QRgb p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

inline QColor toQColor(Color c) { return QColor::fromRgb(toQRgb(c)); }

}  // namespace bv
