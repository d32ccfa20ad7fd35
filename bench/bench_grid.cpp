// The grid rules on a 1920 x 1080 canvas: the hover cell search and the wall hit test,
// arithmetic against the column-by-column scans, next to the floor of a bare division.
#include "canvas/Grid.h"
#include "canvas/GridScan.h"
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kOuterW = 1920, kOuterH = 1080;
// The cell search gets the full 1920 x 1080, the wall hit test this size, 1916 x 1076.
constexpr double kInnerW = kOuterW - 4, kInnerH = kOuterH - 4;
constexpr int kPoints = 1024;

struct Point { float x, y; };

// Pointer positions over the canvas and a little past its edges, as a drag reports them.
const std::vector<Point>& points() {
    static const std::vector<Point> all = [] {
        // A fixed seed gives each lookup the same points, so the ratios compare equal work.
        std::mt19937 random(20);
        // Both ends are included: x runs from -40 to 1960 and y from -40 to 1120, so some points
        // lie outside the canvas.
        std::uniform_int_distribution<int> x(-40, int(kOuterW) + 40), y(-40, int(kOuterH) + 40);
        std::vector<Point> out;
        for (int n = 0; n < kPoints; ++n) out.push_back({float(x(random)), float(y(random))});
        return out;
    }();
    return all;
}

// The lookup's type is a template parameter, so the compiler can inline it and the floor is not
// swamped by an indirect call.
template <typename Lookup>
void run(benchmark::State& state, Lookup lookup) {
    for (auto _ : state) {
        for (const Point& p : points()) benchmark::DoNotOptimize(lookup(p));
    }
    // One iteration makes kPoints lookups: the reported time is for 1024 of them, the item rate
    // for single ones.
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void HoverCell_Floor(benchmark::State& state) {
    // Integer division drops the remainder: (47, 65) gives 40 + 60 = 100. There is no range check.
    run(state, [](Point p) { return int(p.x) / 20 * 20 + int(p.y) / 20 * 20; });
}
void HoverCell_Arithmetic(benchmark::State& state) {
    run(state, [](Point p) {
        // Adding the two results keeps both axes in use, so neither search can be optimised away;
        // an axis without a result counts as 0.
        return bv::cellBand(p.x, kOuterW).value_or(0) + bv::cellBand(p.y, kOuterH).value_or(0);
    });
}
void HoverCell_Scan(benchmark::State& state) {
    run(state, [](Point p) {
        return bv::scan::cellBand(p.x, kOuterW).value_or(0) + bv::scan::cellBand(p.y, kOuterH).value_or(0);
    });
}
void WallHit_Arithmetic(benchmark::State& state) {
    run(state, [](Point p) { return bv::findSegment(bv::SegmentShape::Wall, p.x, p.y, kInnerW, kInnerH); });
}
void WallHit_Scan(benchmark::State& state) {
    run(state, [](Point p) { return bv::scan::findSegment(bv::SegmentShape::Wall, p.x, p.y, kInnerW, kInnerH); });
}

BENCHMARK(HoverCell_Floor);
BENCHMARK(HoverCell_Arithmetic);
BENCHMARK(HoverCell_Scan);
BENCHMARK(WallHit_Arithmetic);
BENCHMARK(WallHit_Scan);

}  // namespace

int main(int argc, char** argv) {
    InitializeWithRepetitions(&argc, argv);
    TimesKept reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nlookups (cell search: both axes; wall hit: corner test and both passes)\n");
    // These strings must match the function names registered with BENCHMARK above, so rename both
    // together.
    reporter.printRatio("HoverCell_Arithmetic", "HoverCell_Floor");
    reporter.printRatio("HoverCell_Scan", "HoverCell_Floor");
    reporter.printRatio("HoverCell_Scan", "HoverCell_Arithmetic");
    reporter.printRatio("WallHit_Arithmetic", "HoverCell_Floor");
    reporter.printRatio("WallHit_Scan", "WallHit_Arithmetic");
    benchmark::Shutdown();
}
