// Palettes, quantising, the seeded random source and the file encoders of the asset generator.
#include "Art.h"
#include "platform/Bmp.h"
#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace art {

// Builds colour tables, reduces drawn images to them and encodes the result as file bytes. A
// palette grows through ramps and single colours, quantise then looks up the nearest entry for the
// pixels, and the asset functions encode the image and decode the bytes again, so the stored look
// is what the file really shows. The fixed palettes are built on first use and shared by reference
// afterwards. Random numbers start from a hash of a string, so the same seed text repeats the same
// sequence.
Palette& Palette::ramp(std::initializer_list<QColor> anchors, int n) {
    const std::vector<QColor> a(anchors);
    for (int i = 0; i < n; ++i) {
        // Spreads n samples over the anchors with both ends included. A single sample takes the
        // first anchor, which avoids dividing by zero.
        const double t = n == 1 ? 0.0 : double(i) / (n - 1) * (a.size() - 1);
        // The last sample falls exactly on the last anchor, so its segment is capped: with three
        // anchors t is 2, seg becomes 1 and the mix runs fully to a[2]. This needs at least two
        // anchors.
        const int seg = std::min(int(t), int(a.size()) - 2);
        add(mix(a[seg], a[seg + 1], t - seg));
    }
    return *this;
}

// Stores the colour as opaque and keeps duplicates. The cache must be emptied because the new
// entry may be nearer to a colour that was already looked up.
Palette& Palette::add(QColor c) {
    colours_.append(qRgb(c.red(), c.green(), c.blue()));
    cache_.clear();
    return *this;
}

int Palette::nearest(QRgb c) const {
    // Forcing full alpha gives colours that differ only in alpha the same cache key.
    c |= 0xff000000u;
    const auto hit = cache_.constFind(c);
    if (hit != cache_.constEnd()) return *hit;
    // Weighted distance, closer to how the eye ranks differences than plain RGB.
    int best = 0;
    long bestD = -1;
    for (int i = 0; i < colours_.size(); ++i) {
        const QRgb p = colours_[i];
        const long dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        // The mean red shifts weight between the channels: red counts from about 2 to 3 as it
        // rises, blue from about 3 down to 2, and green stays at 4.
        const long rm = (qRed(c) + qRed(p)) / 2;
        const long d = (512 + rm) * dr * dr / 256 + 4 * dg * dg + (767 - rm) * db * db / 256;
        // The strict comparison lets the earliest of equal entries win, so black padding at the
        // end of a palette never displaces an earlier black. A negative bestD marks that nothing
        // has been compared yet.
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    cache_.insert(c, best);
    return best;
}

QImage Palette::quantise(const QImage& image) const {
    // The fixed 32-bit format is what allows the rows to be read as QRgb below.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(colours_);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* d = out.scanLine(y);
        // The index is stored in one byte, so the palette must not hold more than 256 colours.
        for (int x = 0; x < src.width(); ++x) d[x] = uchar(nearest(s[x]));
    }
    return out;
}

// FNV-1a hashing over the string's 16-bit units, with the multiplication wrapping at 32 bits.
// Changing it would change the random sequence of every seed text.
static quint32 fnv(const QString& s) {
    quint32 h = 2166136261u;
    for (QChar ch : s) {
        h ^= ch.unicode();
        h *= 16777619u;
    }
    return h;
}

Rng::Rng(const QString& seed) : Rng(fnv(seed)) {}

// A xorshift step. The state must not be 0, since shifting and xoring 0 gives 0 again for ever.
quint32 Rng::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

// Both ends are included: range(5, 7) adds a remainder of 0 to 2 to 5. The caller must keep lo <=
// hi.
int Rng::range(int lo, int hi) { return lo + int(next() % quint32(hi - lo + 1)); }
// Divides the low 24 bits by 2^24, so the result can be 0 but never reaches 1.
double Rng::unit() { return (next() & 0xffffff) / double(0x1000000); }

static QImage decodeLook(const QByteArray& bytes) {
    if (bv::looksLikeBmp(bytes)) return bv::decodeBmp(bytes).image.convertToFormat(QImage::Format_RGB32);
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

Asset bmpAsset(const QString& path, const QImage& drawn, const Palette& palette, int bits) {
    // The palette has to fit the bit depth, at most 16 colours for 4 bits. Q_ASSERT checks this in
    // debug builds and is normally compiled out of release builds.
    Q_ASSERT(palette.size() <= (1 << bits));
    Asset a{path, bv::encodeBmpIndexed(palette.quantise(drawn), bits), {}};
    a.look = decodeLook(a.bytes);
    return a;
}

Asset encodedAsset(const QString& path, const QImage& drawn, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpg") == 0) writer.setQuality(95);
    // JPEG stores no alpha, so such images are written as plain RGB. The test matches the exact
    // text "jpg", as does the quality setting above.
    const bool alpha = drawn.hasAlphaChannel() && qstrcmp(format, "jpg") != 0;
    writer.write(drawn.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    Asset a{path, bytes, {}};
    // Reading the bytes back brings the losses of the compression into the look.
    a.look = QImage::fromData(bytes).convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return a;
}

QImage canvas(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Blends the channels linearly, with t held to 0..1 and the result rounded. Alpha is not carried
// over, so the result is opaque.
QColor mix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// Adds the same amount to all three channels and clamps, because QColor rejects values outside
// 0..255: (250, 100, 5) with -10 gives (240, 90, 0). The result is opaque.
QColor shade(QColor c, int amount) {
    auto cl = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(cl(c.red() + amount), cl(c.green() + amount), cl(c.blue() + amount));
}

// Points outside the image are ignored, so callers may draw over the edge. The pixel is replaced,
// not blended.
void px(QImage& img, int x, int y, QColor c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c.rgb());
}

const Palette& cathedralPalette() {
    static const Palette p = [] {
        Palette q;
        // The ramps add up to 236 entries and black and white make 238, so the loop at the end
        // pads 18 more.
        q.ramp({QColor(14, 14, 16), QColor(120, 118, 114), QColor(238, 236, 230)}, 56);  // stone
        q.ramp({QColor(30, 16, 6), QColor(120, 72, 34), QColor(214, 168, 108)}, 28);     // wood
        q.ramp({QColor(40, 0, 0), QColor(150, 12, 10), QColor(245, 110, 95)}, 24);      // blood, velvet
        q.ramp({QColor(8, 36, 4), QColor(70, 160, 20), QColor(200, 255, 130)}, 20);     // slime
        q.ramp({QColor(60, 38, 0), QColor(200, 150, 20), QColor(255, 240, 150)}, 20);   // gold
        q.ramp({QColor(8, 24, 56), QColor(40, 100, 170), QColor(190, 230, 255)}, 20);   // water
        q.ramp({QColor(60, 10, 0), QColor(230, 90, 10), QColor(255, 230, 140)}, 20);    // fire, glow
        q.ramp({QColor(36, 10, 44), QColor(120, 40, 150), QColor(230, 170, 255)}, 16);  // magic
        q.ramp({QColor(96, 84, 62), QColor(226, 216, 190), QColor(252, 250, 240)}, 16); // bone, cloth
        q.ramp({QColor(18, 22, 28), QColor(78, 86, 98), QColor(170, 180, 194)}, 16);    // iron
        q.add(QColor(0, 0, 0)).add(QColor(255, 255, 255));
        while (q.size() < 256) q.add(QColor(0, 0, 0));
        return q;
    }();
    return p;
}

const Palette& dungeonPalette() {
    static const Palette p = [] {
        Palette q;
        // The ramps take 254 entries and black and white the last two, so the table is exactly
        // full. Lengthening one ramp means shortening another.
        q.ramp({QColor(10, 8, 6), QColor(74, 60, 46), QColor(170, 150, 124)}, 64);      // earth and rock
        q.ramp({QColor(12, 11, 10), QColor(82, 77, 72), QColor(184, 176, 166)}, 40);    // stone
        q.ramp({QColor(24, 12, 4), QColor(92, 54, 24), QColor(176, 126, 72)}, 32);      // wood
        q.ramp({QColor(16, 18, 22), QColor(70, 76, 86), QColor(160, 168, 180)}, 24);    // iron
        q.ramp({QColor(36, 0, 0), QColor(130, 10, 8), QColor(230, 90, 80)}, 24);        // blood
        q.ramp({QColor(6, 30, 4), QColor(60, 140, 20), QColor(190, 250, 120)}, 24);     // slime
        q.ramp({QColor(90, 80, 62), QColor(220, 210, 184), QColor(250, 246, 232)}, 24); // bone
        q.ramp({QColor(60, 12, 0), QColor(220, 90, 10), QColor(255, 226, 140)}, 14);    // fire
        q.ramp({QColor(70, 44, 0), QColor(200, 150, 30), QColor(255, 236, 150)}, 8);     // gold
        q.add(QColor(0, 0, 0)).add(QColor(255, 255, 255));
        while (q.size() < 256) q.add(QColor(0, 0, 0));
        return q;
    }();
    return p;
}

const Palette& tsrPalette() {
    static const Palette p = [] {
        Palette q;
        // White comes first, so pure white maps to index 0 and not to the white padding at the
        // end.
        q.add(QColor(255, 255, 255));  // paper
        q.add(QColor(40, 110, 200));   // map blue
        q.add(QColor(22, 70, 150));    // deep blue
        q.add(QColor(140, 190, 235));  // light blue
        q.add(QColor(200, 224, 246));  // pale blue
        q.add(QColor(0, 0, 0));
        q.add(QColor(90, 150, 220));
        q.add(QColor(12, 40, 96));
        while (q.size() < 16) q.add(QColor(255, 255, 255));
        return q;
    }();
    return p;
}

QColor villageKey() { return QColor(255, 0, 255); }

const Palette& villagePalette() {
    static const Palette p = [] {
        Palette q;
        // The key colour must stay the first entry, so that pixels painted exactly in it map to
        // index 0. The entries below bring the table to exactly 256.
        q.add(villageKey());
        q.ramp({QColor(30, 16, 6), QColor(122, 78, 38), QColor(222, 178, 118)}, 48);   // wood
        q.ramp({QColor(8, 30, 6), QColor(56, 120, 36), QColor(180, 226, 120)}, 48);    // hedge, grass
        q.ramp({QColor(30, 30, 32), QColor(128, 126, 120), QColor(232, 230, 222)}, 48);// stone
        q.ramp({QColor(50, 34, 18), QColor(140, 110, 70), QColor(226, 206, 160)}, 32); // dirt, thatch
        q.ramp({QColor(20, 22, 28), QColor(90, 96, 108), QColor(190, 196, 206)}, 24);  // iron
        q.add(QColor(0, 0, 0)).add(QColor(255, 255, 255));
        q.ramp({QColor(10, 30, 60), QColor(40, 96, 152), QColor(150, 200, 230)}, 18);   // water
        q.ramp({QColor(60, 16, 8), QColor(164, 66, 38), QColor(236, 150, 110)}, 14);    // roof tiles
        q.ramp({QColor(120, 20, 0), QColor(240, 120, 16), QColor(255, 240, 160)}, 10);  // fire
        q.ramp({QColor(150, 110, 30), QColor(214, 178, 82), QColor(246, 224, 150)}, 4);  // wheat
        q.ramp({QColor(70, 24, 96), QColor(150, 74, 196), QColor(230, 190, 250)}, 4);   // flowers
        q.add(QColor(214, 36, 40)).add(QColor(236, 70, 80)).add(QColor(250, 226, 90));
        while (q.size() < 256) q.add(QColor(0, 0, 0));
        return q;
    }();
    return p;
}

const Palette& vgaPalette() {
    static const Palette p = [] {
        Palette q;
        // Sixteen entries fill a 4-bit table exactly, so no padding follows.
        const int c[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                              {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                              {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                              {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& v : c) q.add(QColor(v[0], v[1], v[2]));
        return q;
    }();
    return p;
}

}  // namespace art
