// A small GIF89a writer: one frame, a global colour table, LZW-compressed pixels and a Graphic
// Control Extension that may declare a transparent colour index. Same input, same bytes.
#pragma once
#include <QByteArray>
#include <QImage>

namespace art {

// Encodes an Indexed8 image (at most 256 colours in its table). transparentIndex < 0 declares
// no transparent colour.
QByteArray encodeGif(const QImage& indexed, int transparentIndex = -1);

}  // namespace art
