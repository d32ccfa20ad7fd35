// Rectangle and pixel copies between surfaces, with the window system's signatures.
// Every copy clips to both the source and the destination; negative corners are normal.
#pragma once
#include "Color.h"
#include "Surface.h"

namespace bv {

constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr Color CLR_INVALID = 0xFFFFFFFF;

// Opaque copy of the w x h rectangle at (sx, sy) of src to (x, y) of dst.
// Returns false for an unknown raster operation or an empty rectangle.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            std::uint32_t rop = SRCCOPY);

// Nearest-pixel scaled copy of sw x sh at (sx, sy) to w x h at (x, y). A negative width or
// height mirrors, as the window system does.
bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, std::uint32_t rop = SRCCOPY);

// Copy that leaves the destination pixel alone wherever the source pixel has the key colour.
bool TransparentBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                    int sw, int sh, Color key);

// One pixel's colour, CLR_INVALID outside the surface.
Color GetPixel(const Surface& s, int x, int y);
// Sets one pixel; a point outside changes nothing and gives false.
bool SetPixelV(Surface& s, int x, int y, Color c);

// Filled rectangle with the corners (x1, y1) and (x2, y2), both included.
void FillBox(Surface& s, int x1, int y1, int x2, int y2, Color c);
// One-pixel line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
void DrawLine(Surface& s, int x1, int y1, int x2, int y2, Color c);

}  // namespace bv
