// The bitmap reader against small bitmaps built here: every bit depth and header kind, top-down,
// bit fields, RLE, and bad headers and cut-off files.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QtEndian>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace bv;

namespace {

// Writes two bytes, lowest first, whatever the host's byte order. The offset is not checked, so b
// must already hold at + 2 bytes; build() sizes its buffer before it calls this.
void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
// The four-byte form of put16, needing at + 4 bytes. Negative numbers go through a cast to
// quint32, so -3 is stored as FD FF FF FF, the two's complement form a signed field has.
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// What goes into a generated bitmap. `raw` gives each pixel's stored value (an index, or the
// bits of a 16/32-bit pixel, or 0xRRGGBB for 24 bits).
struct Layout {
    // Size of the information header in bytes. It also decides the field widths, where the masks
    // go and whether a palette entry takes 3 or 4 bytes; see build().
    int header = 40;
    int bits = 24;
    quint32 compression = 0;
    // Changes the sign of the stored height and the order of the rows together. With a 12-byte
    // header the sign is not written, so the two must not be combined.
    bool topDown = false;
    int width = 5, height = 3;
    QList<QRgb> palette;
    QList<quint32> masks;  // in the header (52+ bytes) or after a 40-byte one
    // Called with picture coordinates, y = 0 being the top row in both row orders. It may stay
    // unset when the pixel bytes are handed to build() directly.
    std::function<quint32(int, int)> raw;
};

// Packs the pixels that raw gives into file order, uncompressed. A value must fit in the layout's
// bit depth: below 8 bits a larger one would spill into the pixel to its left.
QByteArray rows(const Layout& s) {
    // Rows are padded to a multiple of four bytes. Five 24-bit pixels are 120 bits: (120 + 31) /
    // 32 * 4 = 16 bytes, 15 used and one of padding.
    const int stride = (s.width * s.bits + 31) / 32 * 4;
    QByteArray out(stride * s.height, '\0');
    for (int r = 0; r < s.height; ++r) {
        // The first row in a bottom-up file is the lowest of the picture: with height 3, r = 0
        // takes y = 2.
        const int y = s.topDown ? r : s.height - 1 - r;
        uchar* d = reinterpret_cast<uchar*>(out.data()) + r * stride;
        for (int x = 0; x < s.width; ++x) {
            const quint32 v = s.raw(x, y);
            // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 0 shifts by 4
            // and x = 1 by 0; at 1 bit, x = 2 shifts by 5. The |= relies on the buffer starting as
            // zeros.
            if (s.bits < 8) d[x * s.bits / 8] |= uchar(v << (8 - s.bits - x * s.bits % 8));
            else if (s.bits == 8) d[x] = uchar(v);
            else if (s.bits == 16) qToLittleEndian(quint16(v), d + 2 * x);
            else if (s.bits == 24) d[3 * x] = uchar(v), d[3 * x + 1] = uchar(v >> 8), d[3 * x + 2] = uchar(v >> 16);
            else qToLittleEndian(v, d + 4 * x);
        }
    }
    return out;
}

// Lays out a 14-byte file header, the information header, masks if they follow it, the palette and
// then the given pixel bytes unchanged. Callers can thus pass run-length data or deliberately
// short data, while the header fields still come from the layout.
QByteArray build(const Layout& s, const QByteArray& pixels) {
    const bool masksAfter = s.header == 40 && !s.masks.isEmpty();
    const int entry = s.header == 12 ? 3 : 4;
    // Where the pixels start. A 40-byte header with three masks and no palette gives 14 + 40 + 12
    // = 66.
    const int offBits = 14 + s.header + (masksAfter ? 4 * int(s.masks.size()) : 0) + entry * int(s.palette.size());
    QByteArray b(offBits, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(offBits + pixels.size()));
    put32(b, 10, quint32(offBits));
    put32(b, 14, quint32(s.header));
    // The 12-byte header has 16-bit sizes, which moves the plane count and bit depth to 22 and 24
    // instead of 26 and 28.
    if (s.header == 12) {
        put16(b, 18, quint16(s.width));
        put16(b, 20, quint16(s.height));
        put16(b, 22, 1);
        put16(b, 24, quint16(s.bits));
    } else {
        put32(b, 18, quint32(s.width));
        put32(b, 22, quint32(s.topDown ? -s.height : s.height));
        put16(b, 26, 1);
        put16(b, 28, quint16(s.bits));
        // A 16-byte header ends at offset 30. Without a palette the buffer ends there as well, so
        // writing these fields would run past it.
        if (s.header >= 40) {
            put32(b, 30, s.compression);
            put32(b, 34, quint32(pixels.size()));
            // The entry count lets a palette be shorter than the bit depth allows, as the 4
            // entries used with 8-bit data below.
            put32(b, 46, quint32(s.palette.size()));
        }
        // Masks begin at offset 54 both inside a longer header and right after a 40-byte one.
        // Inside, the bound drops those that do not fit: a 52-byte header has room for i = 0 to 2,
        // and a fourth needs 56 bytes.
        for (int i = 0; i < s.masks.size(); ++i)
            if (masksAfter || 40 + 4 * i < s.header) put32(b, 54 + 4 * i, s.masks[i]);
    }
    const int paletteAt = 14 + s.header + (masksAfter ? 4 * int(s.masks.size()) : 0);
    for (int i = 0; i < s.palette.size(); ++i) {
        // Stored blue first. The fourth byte of a 4-byte entry stays zero.
        b[paletteAt + entry * i] = char(qBlue(s.palette[i]));
        b[paletteAt + entry * i + 1] = char(qGreen(s.palette[i]));
        b[paletteAt + entry * i + 2] = char(qRed(s.palette[i]));
    }
    return b + pixels;
}

QByteArray build(const Layout& s) { return build(s, rows(s)); }

// Entries differ from one another, so a wrong index shows as a wrong colour: 37 is odd, so red
// does not repeat within 256 entries. Entry 1 is (37, 91, 242). Entry 0 is pure blue and none is
// black, which keeps index 0 apart from a skipped pixel.
QList<QRgb> palette(int n) {
    QList<QRgb> p;
    for (int i = 0; i < n; ++i) p << qRgb(i * 37 % 256, i * 91 % 256, 255 - i * 13 % 256);
    return p;
}

// A channel value of 0 or the channel's maximum, so every scaling gives exactly 0 or 255.
quint32 corner(int x, int y, int bit) { return ((x + 2 * y) >> bit) & 1; }

// One generated bitmap with the picture it must decode to.
struct Case {
    const char* name;
    Layout layout;
    // The colour at picture coordinates, top row first like Layout::raw. Its alpha counts when
    // alpha is set; otherwise the test replaces it with opaque.
    std::function<QRgb(int, int)> expected;
    // Also selects the expected image format: ARGB32 when true, RGB32 when false.
    bool alpha = false;
};

// Layouts are copied into the list, so a block can go on changing its own s for the next case. The
// lambdas capture by value because they are called after these locals are gone.
std::vector<Case> cases() {
    std::vector<Case> c;
    for (int bits : {1, 2, 4, 8}) {
        for (int header : {12, 16, 40, 52, 56, 64, 108, 124}) {
            for (bool topDown : {false, true}) {
                if (topDown && header == 12) continue;  // OS/2 1.x sizes are unsigned
                Layout s;
                s.header = header;
                s.bits = bits;
                s.topDown = topDown;
                // The palette is full size because the 12- and 16-byte headers have no field for
                // the number of entries.
                s.palette = palette(1 << bits);
                s.raw = [bits](int x, int y) { return quint32((x * 3 + y) % (1 << bits)); };
                const QList<QRgb> pal = s.palette;
                c.push_back({"indexed", s, [pal, bits](int x, int y) { return pal[(x * 3 + y) % (1 << bits)]; }});
            }
        }
    }
    // For the default 5 x 3 size no channel wraps: the largest values are 203, 167 and 232. The
    // channels follow different formulas, so swapped channels or axes show.
    const auto rgbBytes = [](int x, int y) { return qRgb(x * 50 + 3, y * 80 + 7, (x * y * 29) % 256); };
    for (int header : {16, 40, 64, 124}) {
        for (bool topDown : {false, true}) {
            Layout s;
            s.header = header;
            s.topDown = topDown;
            // qRgb sets the top byte to 255; it is masked off to leave the plain 0xRRGGBB value.
            s.raw = [rgbBytes](int x, int y) { return rgbBytes(x, y) & 0xFFFFFF; };
            c.push_back({"24-bit", s, rgbBytes});
            s.bits = 32;  // the unused top byte is not alpha
            // A nonzero filler makes a reader that takes this byte for alpha fail on both the
            // format and the pixel.
            s.raw = [rgbBytes](int x, int y) { return (rgbBytes(x, y) & 0xFFFFFF) | 0x5A000000u; };
            c.push_back({"32-bit", s, rgbBytes});
        }
    }
    const auto cornerRgb = [](int x, int y) {
        return qRgb(corner(x, y, 0) * 255, corner(x, y, 1) * 255, corner(x, y, 2) * 255);
    };
    {
        Layout s;  // 16 bits, default 5-5-5, the top bit unused
        s.bits = 16;
        s.raw = [](int x, int y) { return 0x8000u | corner(x, y, 0) * 0x7C00 | corner(x, y, 1) * 0x3E0 | corner(x, y, 2) * 0x1F; };
        c.push_back({"16-bit 555", s, cornerRgb});
        s.compression = 3;  // 5-6-5 bit fields after a 40-byte header and in a 56-byte one
        s.masks = {0xF800, 0x7E0, 0x1F};
        s.raw = [](int x, int y) { return corner(x, y, 0) * 0xF800 | corner(x, y, 1) * 0x7E0 | corner(x, y, 2) * 0x1F; };
        c.push_back({"16-bit 565", s, cornerRgb});
        // Three masks in a header with room for four leave the alpha mask zero, so the picture is
        // expected to be opaque.
        s.header = 56;
        s.topDown = true;
        c.push_back({"16-bit 565 top-down", s, cornerRgb});
        s.header = 124;  // 4-4-4-4 with alpha
        s.topDown = false;
        s.masks = {0xF00, 0xF0, 0xF, 0xF000};
        s.raw = [](int x, int y) { return corner(x, y, 0) * 0xF00 | corner(x, y, 1) * 0xF0 | corner(x, y, 2) * 0xF | (x % 2) * 0xF000; };
        // Even columns have alpha 0 yet keep their colour in the expected pixel. Odd columns are
        // opaque, so the alphas are not all zero, unlike the zero alpha case below.
        c.push_back({"16-bit 4444", s, [cornerRgb](int x, int y) { return (cornerRgb(x, y) & 0xFFFFFF) | (x % 2 ? 0xFF000000u : 0); }, true});
    }
    {
        Layout s;  // 32 bits with the channels in another order
        s.bits = 32;
        s.compression = 3;
        // Red sits in the low byte here, the reverse of the default order, so a reader that
        // ignores the masks swaps red and blue.
        s.masks = {0xFF, 0xFF00, 0xFF0000};
        s.raw = [rgbBytes](int x, int y) {
            const QRgb c = rgbBytes(x, y);
            return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16;
        };
        c.push_back({"32-bit bit fields", s, rgbBytes});
        // The three masks stay at offset 54 and the pixels at 66, so this file differs from the
        // previous one just in its header size field.
        s.header = 52;
        c.push_back({"32-bit bit fields, 52-byte header", s, rgbBytes});
        s.header = 40;  // BI_ALPHABITFIELDS: four masks after the header
        s.compression = 6;
        s.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        s.raw = [rgbBytes](int x, int y) { return (rgbBytes(x, y) & 0xFFFFFF) | quint32(x * 60) << 24; };
        c.push_back({"32-bit alpha bit fields", s, [rgbBytes](int x, int y) { return (rgbBytes(x, y) & 0xFFFFFF) | quint32(x * 60) << 24; }, true});
        s.header = 108;  // an alpha mask, but every alpha is zero: opaque
        s.compression = 3;
        s.raw = [rgbBytes](int x, int y) { return rgbBytes(x, y) & 0xFFFFFF; };
        c.push_back({"32-bit zero alpha", s, rgbBytes});
    }
    return c;
}

}  // namespace

TEST(BmpRead, EveryDepthAndHeaderKind) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(::testing::Message() << c.name << " bits " << c.layout.bits << " header " << c.layout.header
                                          << (c.layout.topDown ? " top-down" : ""));
        const BmpDecodeResult r = decodeBmp(build(c.layout));
        // Stops here on failure, since the pixel checks below need a picture.
        ASSERT_FALSE(r.image.isNull()) << r.error.toStdString();
        EXPECT_TRUE(r.error.isEmpty());
        EXPECT_EQ(r.image.format(), c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        ASSERT_EQ(r.image.size(), QSize(c.layout.width, c.layout.height));
        for (int y = 0; y < c.layout.height; ++y)
            for (int x = 0; x < c.layout.width; ++x) {
                const QRgb want = c.alpha ? c.expected(x, y) : (c.expected(x, y) | 0xFF000000u);
                ASSERT_EQ(r.image.pixel(x, y), want) << "at " << x << "," << y;
            }
    }
}

TEST(BmpRead, ScalesOddBitFieldsToFullRange) {
    Layout s;  // 2-3-1 bits: every level spread evenly over 0..255
    s.bits = 16;
    s.compression = 3;
    s.width = 8;
    s.height = 1;
    // Red is bits 4 and 5, green bits 1 to 3 and blue bit 0.
    s.masks = {0x30, 0xE, 0x1};
    s.raw = [](int x, int) { return quint32((x & 3) << 4 | (x & 7) << 1 | (x & 1)); };
    const BmpDecodeResult r = decodeBmp(build(s));
    ASSERT_FALSE(r.image.isNull()) << r.error.toStdString();
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(qRed(r.image.pixel(x, 0)), (x & 3) * 85);
        // Adding 3 before dividing by 7 rounds to the nearest level: 4 gives 1023 / 7 = 146, where
        // 1020 / 7 alone would give 145.
        EXPECT_EQ(qGreen(r.image.pixel(x, 0)), ((x & 7) * 255 + 3) / 7);
        EXPECT_EQ(qBlue(r.image.pixel(x, 0)), (x & 1) * 255);
    }
}

// Channels wider than 8 bits come down to the nearest of the 256 levels, not the level below.
TEST(BmpRead, ScalesWideBitFieldsToTheNearestLevel) {
    const struct {
        const char* name;
        QList<quint32> masks;
    } layouts[] = {
        {"11-11-10", {0xFFE00000u, 0x1FFC00u, 0x3FFu}},
        {"7-18-7", {0xFE000000u, 0x1FFFF80u, 0x7Fu}},
        {"10-10-10-2", {0x3FF00000u, 0xFFC00u, 0x3FFu, 0xC0000000u}},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        Layout s;
        s.header = 56;
        s.bits = 32;
        // Compression 6 goes with four masks and 3 with three; the 56-byte header has room for
        // both.
        s.compression = l.masks.size() == 4 ? 6 : 3;
        s.width = 2048;
        s.height = 2;
        s.masks = l.masks;
        // Every level of an 11-bit channel along the row, and a spread of the wider ones.
        const auto level = [](quint32 mask, int x, int y) {
            const int shift = std::countr_zero(mask);
            const quint32 max = mask >> shift;
            // The step spreads the columns over wide channels: for 18 bits it is 262143 / 2047 + 1
            // = 129, for 10 bits it is 1, which runs through 0 to 1023 twice. The remainder keeps
            // the level inside the mask.
            return (quint32(y ? 2047 - x : x) * (max / 2047 + 1) % (max + 1)) << shift & mask;
        };
        // Captures the loop's locals by reference, so s must not be kept beyond this iteration.
        s.raw = [&](int x, int y) {
            // Green runs against red, and blue moves at half speed, so bits leaking from one
            // channel into another change the result.
            quint32 v = level(l.masks[0], x, y) | level(l.masks[1], x, 1 - y) | level(l.masks[2], x / 2, y);
            if (l.masks.size() == 4) v |= l.masks[3];  // opaque
            return v;
        };
        const BmpDecodeResult r = decodeBmp(build(s));
        ASSERT_FALSE(r.image.isNull()) << r.error.toStdString();
        // Works out the expected level in floating point. Level 3 of a 10-bit channel is 3 * 255 /
        // 1023 = 0.75, which must become 1; cutting off the fraction would give 0.
        const auto nearest = [](quint32 pixel, quint32 mask) {
            const int shift = std::countr_zero(mask);
            const double max = double(mask >> shift);
            return int(std::floor(double((pixel & mask) >> shift) * 255.0 / max + 0.5));
        };
        // Counting gives one failure per layout instead of up to 4096.
        int wrong = 0;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2048; ++x) {
                const quint32 v = s.raw(x, y);
                const QRgb got = r.image.pixel(x, y);
                if (qRed(got) != nearest(v, l.masks[0]) || qGreen(got) != nearest(v, l.masks[1]) || qBlue(got) != nearest(v, l.masks[2]))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(BmpRead, RunLengthEncodedPicturesAndTheirSkippedPixels) {
    // 4 x 3 pictures; rows bottom-up. Skipped pixels come out black.
    const QList<QRgb> pal = palette(16);
    // In the first data, 0403 is four pixels of index 3, 0000 ends the row, 0003 announces three
    // literal indices with a padding byte, and 0001 ends the picture. In the delta case, 0202
    // leaves the position at column 2 of the bottom row; 0002 0101 moves it one right and one up,
    // so 0109 sets the last pixel of the middle row.
    const struct {
        const char* name;
        int bits;
        quint32 compression;
        QByteArray data;
        QList<int> expected;  // palette indices top row first, -1 black
    } rle[] = {
        {"RLE8 runs and absolute", 8, 1, QByteArray::fromHex("0403 0000 0003 050607 00 0000 0201 0001"),
         {1, 1, -1, -1, 5, 6, 7, -1, 3, 3, 3, 3}},
        {"RLE8 delta", 8, 1, QByteArray::fromHex("0202 0002 0101 0109 0001"), {-1, -1, -1, -1, -1, -1, -1, 9, 2, 2, -1, -1}},
        {"RLE4 alternating", 4, 2, QByteArray::fromHex("0412 0000 0003 3450 0000 0312 0001"), {1, 2, 1, -1, 3, 4, 5, -1, 1, 2, 1, 2}},
        {"RLE8 early end", 8, 1, QByteArray::fromHex("0204 0001"), {-1, -1, -1, -1, -1, -1, -1, -1, 4, 4, -1, -1}},
        {"RLE8 run past the edge is cut", 8, 1, QByteArray::fromHex("0a05 0000 0001"), {-1, -1, -1, -1, -1, -1, -1, -1, 5, 5, 5, 5}},
    };
    for (const auto& c : rle) {
        SCOPED_TRACE(c.name);
        Layout s;
        s.bits = c.bits;
        s.compression = c.compression;
        s.width = 4;
        s.height = 3;
        s.palette = pal;
        // The data goes in as it is, so raw is not needed.
        const BmpDecodeResult r = decodeBmp(build(s, c.data));
        ASSERT_FALSE(r.image.isNull()) << r.error.toStdString();
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
        for (int i = 0; i < 12; ++i) {
            // No palette entry is black, so a skipped pixel cannot pass for a drawn one.
            const QRgb want = c.expected[i] < 0 ? 0xFF000000u : pal[c.expected[i]];
            EXPECT_EQ(r.image.pixel(i % 4, i / 4), want) << "pixel " << i;
        }
    }
}

TEST(BmpRead, BadFilesGiveTheirReasonAndNoPicture) {
    Layout s24;
    s24.raw = [](int x, int y) { return quint32(x * 1000 + y); };
    // 54 bytes of headers and three 16-byte rows, 102 in all. A row ends in one padding byte, so
    // cutting 4 bytes below really removes pixel data.
    const QByteArray good = build(s24);
    // Returns a changed copy of the good file. Planes and bit depth need size 2: a four-byte write
    // at 26 would also overwrite the depth at 28.
    const auto withField = [&](int at, quint32 v, int size = 4) {
        QByteArray b = good;
        if (size == 4) put32(b, at, v);
        else put16(b, at, quint16(v));
        return b;
    };
    Layout rle;
    rle.bits = 8;
    rle.compression = 1;
    rle.palette = palette(4);
    // A run of three pixels, then an escape byte without the code that must follow it.
    const QByteArray rleCut = build(rle, QByteArray::fromHex("0301 00"));
    Layout gaps;
    gaps.bits = 16;
    gaps.compression = 3;
    // The first mask has bits 0 to 3 and 8 to 11 set, with a hole between them.
    gaps.masks = {0xF0F, 0xF0, 0};
    gaps.raw = [](int, int) { return 0u; };
    Layout rleDown = rle;
    rleDown.topDown = true;
    // The replaced bytes are little-endian: 10270000 is 10000 and a00f0000 is 4000. At 16000 x
    // 4000, or 64,000,000 pixels, the large claim is within both size limits, so it must fail for
    // lack of data. The height 0x80000000 has no positive counterpart in 32 signed bits, yet the
    // message must show 2147483648.
    const struct {
        const char* name;
        QByteArray bytes;
        BmpFailure failure;
        // A part of the error text that must appear, not the whole of it.
        const char* message;
    } bad[] = {
        {"empty", QByteArray(), BmpFailure::NotBitmap, "not a Windows bitmap"},
        {"not BM", QByteArray("PK\x03\x04 some archive"), BmpFailure::NotBitmap, "not a Windows bitmap"},
        {"only the signature", QByteArray("BM"), BmpFailure::Truncated, "truncated"},
        {"cut in the header", good.left(30), BmpFailure::Truncated, "truncated"},
        {"cut in the pixels", good.left(good.size() - 4), BmpFailure::Truncated, "truncated"},
        {"cut in the palette", build(rle, {}).left(60), BmpFailure::Truncated, "truncated"},
        {"RLE data ends early", rleCut, BmpFailure::Truncated, "truncated"},
        {"RLE top-down", build(rleDown, QByteArray::fromHex("0001")), BmpFailure::Corrupt, "damaged"},
        {"zero width", withField(18, 0), BmpFailure::Corrupt, "0 x 3"},
        {"zero height", withField(22, 0), BmpFailure::Corrupt, "5 x 0"},
        {"negative width", withField(18, quint32(-5)), BmpFailure::Corrupt, "-5 x 3"},
        {"one side too long", withField(18, 16385), BmpFailure::TooLarge, "too large (16385 x 3 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all)"},
        {"too many pixels", withField(22, 10000, 4).replace(18, 4, QByteArray::fromHex("10270000")), BmpFailure::TooLarge,
         "too large (10000 x 10000 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all)"},
        {"most negative height", withField(22, 0x80000000u), BmpFailure::TooLarge, "too large (5 x 2147483648 pixels; this program opens pictures up to 16384 pixels a side and 67,108,864 pixels in all)"},
        {"a large claim in a small file", withField(18, 16000).replace(22, 4, QByteArray::fromHex("a00f0000")),
         BmpFailure::Truncated, "truncated"},
        {"unknown header size", withField(14, 66), BmpFailure::Unsupported, "header of 66 bytes"},
        {"two planes", withField(26, 2, 2), BmpFailure::Corrupt, "2 colour planes"},
        {"3 bits per pixel", withField(28, 3, 2), BmpFailure::Corrupt, "3 bits per pixel"},
        {"64 bits per pixel", withField(28, 64, 2), BmpFailure::Unsupported, "64 bits per pixel"},
        {"unknown compression", withField(30, 9), BmpFailure::Unsupported, "compression type 9"},
        {"RLE8 with 24 bits", withField(30, 1), BmpFailure::Corrupt, "24 bits per pixel"},
        {"masks with a gap", build(gaps), BmpFailure::Unsupported, "gaps"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const BmpDecodeResult r = decodeBmp(c.bytes);
        EXPECT_TRUE(r.image.isNull());
        // Compared as integers so that a failure prints readable numbers.
        EXPECT_EQ(int(r.failure), int(c.failure));
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
    }
}

TEST(BmpRead, GarbageAfterTheSignatureNeverGivesAPicture) {
    // Every prefix of a valid file, and the file with single bytes damaged, come back cleanly.
    Layout s;
    s.bits = 8;
    s.palette = palette(256);
    s.raw = [](int x, int y) { return quint32(x + y); };
    // Rows are 8 bytes for 5 pixels. The longest prefix tried below is 4 bytes short and so lacks
    // the very last pixel.
    const QByteArray good = build(s);
    // The last row's padding (3 bytes here) may be missing; anything shorter is cut off.
    for (int n = 0; n < good.size() - 3; ++n) {
        const BmpDecodeResult r = decodeBmp(good.left(n));
        EXPECT_TRUE(r.image.isNull()) << n;
        EXPECT_FALSE(r.error.isEmpty()) << n;
    }
    // Covers both headers after the two signature bytes, up to the start of the palette.
    for (int at = 2; at < 54; ++at) {
        QByteArray b = good;
        b[at] = char(0xFF);
        const BmpDecodeResult r = decodeBmp(b);
        // A damaged byte may still leave a readable file, so either outcome is accepted: a picture
        // without an error, or an error without a picture.
        EXPECT_NE(r.image.isNull(), r.error.isEmpty()) << at;
    }
}

TEST(BmpRead, LooksLikeBmpFromTheBytes) {
    // Two bytes are enough here, although decodeBmp reports the same input as truncated.
    EXPECT_TRUE(looksLikeBmp(QByteArray("BM")));
    Layout s;
    s.raw = [](int, int) { return 0u; };
    EXPECT_TRUE(looksLikeBmp(build(s)));
    // Text that begins with the same two letters must be refused, so the signature alone cannot
    // decide for longer input.
    EXPECT_FALSE(looksLikeBmp(QByteArray("BMW is not a bitmap, it is a car maker")));
    EXPECT_FALSE(looksLikeBmp(QByteArray("GIF89a")));
    EXPECT_FALSE(looksLikeBmp(QByteArray()));
}
