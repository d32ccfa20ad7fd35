// The grid rules as the editor first computed them: a scan over every column, row and grid
// line, testing each band in turn. Grid.h computes the same results arithmetically; these
// scans are the reference the tests and benchmarks hold it against.
#pragma once
#include "canvas/Grid.h"

namespace bv::scan {

std::optional<int> cellBand(float coord, double outerExtent);
bool offCorner(float x, float y, double innerW, double innerH);
VerticalPass verticalPass(SegmentShape shape, float x, float y, double innerW, double innerH);
std::optional<SegmentHit> horizontalPass(SegmentShape shape, float x, float y, double innerW, double innerH);
std::optional<SegmentHit> linePasses(SegmentShape shape, float x, float y, double innerW, double innerH);
std::optional<SegmentHit> findSegment(SegmentShape shape, float x, float y, double innerW, double innerH);

}  // namespace bv::scan
