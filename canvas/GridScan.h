// The grid rules as the editor first computed them: a scan over every column, row and grid
// line, testing each band in turn. Grid.h computes the same results arithmetically; these
// scans are the reference the tests and benchmarks hold it against.
#pragma once
#include "canvas/Grid.h"

namespace bv::scan {

std::optional<int> cellBand(float coord, double outerExtent);
bool offCorner(float x, float y, double innerW, double innerH);
VerticalPass verticalPass(PieceShape shape, float x, float y, double innerW, double innerH);
std::optional<PieceHit> horizontalPass(PieceShape shape, float x, float y, double innerW, double innerH);
std::optional<PieceHit> linePasses(PieceShape shape, float x, float y, double innerW, double innerH);
std::optional<PieceHit> findPiece(PieceShape shape, float x, float y, double innerW, double innerH);

}  // namespace bv::scan
