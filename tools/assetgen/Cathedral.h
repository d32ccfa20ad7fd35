// The pictures of "Abandoned Cathedral", one drawing function per palette tile, found by the
// tile's control name. Each page's file lists its own.
#pragma once
#include "Paint.h"
#include <span>

namespace art {

struct TileArt {
    const char* control;
    // Draws the picture with p, a painter on img (already the stamp size and floored).
    void (*draw)(QImage& img, QPainter& p, Rng& rng);
};

std::span<const TileArt> cathedralFloorTiles();
std::span<const TileArt> cathedralFurniture();
std::span<const TileArt> cathedralVarious();

}  // namespace art
