// Run-length compressed bitmap data (RLE8, RLE4 and OS/2's RLE24), for the bitmap reader.
#pragma once
#include <QImage>

namespace bv::bmp {

enum class RleKind { Rle8, Rle4, Rle24 };

// Decodes the runs into `image` (RGB32, already filled black), whose rows the data gives
// bottom-up. Pixels the runs skip stay as they are; runs beyond the right edge are cut off.
// Returns false when the data ends before the end-of-bitmap code and before the last row.
bool decodeRle(const uchar* data, qsizetype size, RleKind kind, const QRgb* palette, QImage& image);

}  // namespace bv::bmp
