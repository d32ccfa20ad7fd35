// GIF89a encoding: header, logical screen, global colour table, Graphic Control Extension,
// image descriptor and the LZW data in sub-blocks of up to 255 bytes.
#include "GifWriter.h"
#include <QHash>

namespace art {

namespace {

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Packs codes least significant bit first and cuts them into data sub-blocks.
class BitPacker {
public:
    explicit BitPacker(QByteArray& out) : out_(out) {}
    void put(int code, int bits) {
        acc_ |= quint32(code) << n_;
        n_ += bits;
        while (n_ >= 8) {
            byte(char(acc_ & 0xff));
            acc_ >>= 8;
            n_ -= 8;
        }
    }
    void finish() {
        if (n_ > 0) byte(char(acc_ & 0xff));
        flushBlock();
        out_.append(char(0));  // block terminator
    }

private:
    void byte(char b) {
        block_.append(b);
        if (block_.size() == 255) flushBlock();
    }
    void flushBlock() {
        if (block_.isEmpty()) return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }
    QByteArray& out_;
    QByteArray block_;
    quint32 acc_ = 0;
    int n_ = 0;
};

void lzw(QByteArray& out, const QImage& img, int minCodeSize) {
    const int clear = 1 << minCodeSize, end = clear + 1;
    BitPacker bits(out);
    QHash<quint32, int> table;  // (prefix code << 8 | next index) -> code
    int next = end + 1, width = minCodeSize + 1;
    bits.put(clear, width);
    int prefix = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const int k = row[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            const quint32 key = quint32(prefix) << 8 | quint32(k);
            const auto hit = table.constFind(key);
            if (hit != table.constEnd()) {
                prefix = *hit;
                continue;
            }
            bits.put(prefix, width);
            if (next < 4096) {
                table.insert(key, next);
                // The decoder widens its codes once the table reaches the next power of two.
                if (next == (1 << width) && width < 12) ++width;
                ++next;
            } else {
                bits.put(clear, width);
                table.clear();
                next = end + 1;
                width = minCodeSize + 1;
            }
            prefix = k;
        }
    }
    if (prefix >= 0) bits.put(prefix, width);
    bits.put(end, width);
    bits.finish();
}

}  // namespace

QByteArray encodeGif(const QImage& indexed, int transparentIndex) {
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    const QList<QRgb> colours = indexed.colorTable();
    Q_ASSERT(!colours.isEmpty() && colours.size() <= 256);
    int depth = 1;  // the table holds 2^depth entries
    while ((1 << depth) < colours.size()) ++depth;

    QByteArray out("GIF89a");
    put16(out, indexed.width());
    put16(out, indexed.height());
    out.append(char(0x80 | (depth - 1) << 4 | (depth - 1)));  // global table, its colour resolution and size
    out.append(char(0));                                     // background colour index
    out.append(char(0));                                     // no aspect ratio
    for (int i = 0; i < (1 << depth); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Graphic Control Extension: no disposal, no delay, the transparent index if any.
    out.append("\x21\xf9\x04", 3);
    out.append(char(transparentIndex >= 0 ? 1 : 0));
    put16(out, 0);
    out.append(char(transparentIndex >= 0 ? transparentIndex : 0));
    out.append(char(0));
    // Image descriptor: the whole screen, no local table, not interlaced.
    out.append(char(0x2c));
    put16(out, 0);
    put16(out, 0);
    put16(out, indexed.width());
    put16(out, indexed.height());
    out.append(char(0));
    const int minCodeSize = std::max(2, depth);
    out.append(char(minCodeSize));
    lzw(out, indexed, minCodeSize);
    out.append(char(0x3b));  // trailer
    return out;
}

}  // namespace art
