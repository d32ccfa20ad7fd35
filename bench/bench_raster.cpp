// The raster copies on a 1920 x 1080 map: BitBlt of a tile (20 x 20), a large stamp (60 x 60)
// and a whole picture (1024 x 1024), each next to memcpy of the same rows between the same
// surfaces, and TransparentBlt of a text surface (513 x 353) next to the same floor. Ratios of
// medians over all repetitions at the end.
#include "platform/Raster.h"
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using bv::Surface;

Surface& map() {
    static Surface s(1920, 1080, bv::RGB(90, 90, 90));
    return s;
}

const Surface& picture() {
    static const Surface s = [] {
        Surface p(1024, 1024, bv::kBlack);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) p.setPixel(x, y, bv::RGB(x, y, x ^ y));
        return p;
    }();
    return s;
}

// Mostly white, as a text surface is, with dark strokes where letters are.
const Surface& text() {
    static const Surface s = [] {
        Surface t(513, 353, bv::kWhite);
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if ((x / 3 + y / 5) % 7 == 0) t.setPixel(x, y, bv::RGB(10, 10, 10));
        return t;
    }();
    return s;
}

// A copy lands at a different place each time, as stamps across the map do.
int placeX(long long n, int w) { return int(n * 37 % (1920 - w)); }
int placeY(long long n, int h) { return int(n * 23 % (1080 - h)); }

// The floor: the same rows copied between the same surfaces with memcpy, one call per row of a
// size known only at run time, as BitBlt's is. Without that the compiler folds the copies of a
// small constant size into one block move and the floor is no longer the same work.
void Memcpy(benchmark::State& state, const Surface& src, int w, int h) {
    Surface& dst = map();
    long long n = 0;
    for (auto _ : state) {
        const int x = placeX(n, w), y = placeY(n, h);
        // Read back through volatile, so the compiler cannot know them.
        volatile size_t runtimeBytes = size_t(w) * sizeof(QRgb);
        volatile int runtimeRows = h;
        const size_t bytes = runtimeBytes;
        const int rows = runtimeRows;
        for (int r = 0; r < rows; ++r) std::memcpy(dst.scanLine(y + r) + x, src.scanLine(r), bytes);
        // The copies are seen as used, so none of them is left out.
        benchmark::ClobberMemory();
        ++n;
    }
}

void Blit(benchmark::State& state, int w, int h) {
    Surface& dst = map();
    long long n = 0;
    for (auto _ : state) {
        bv::BitBlt(dst, placeX(n, w), placeY(n, h), w, h, picture(), 0, 0);
        benchmark::ClobberMemory();
        ++n;
    }
}

void Transparent(benchmark::State& state) {
    Surface& dst = map();
    const int w = text().width(), h = text().height();
    long long n = 0;
    for (auto _ : state) {
        bv::TransparentBlt(dst, placeX(n, w), placeY(n, h), w, h, text(), 0, 0, w, h, bv::kWhite);
        benchmark::ClobberMemory();
        ++n;
    }
}

void Memcpy_20(benchmark::State& s) { Memcpy(s, picture(), 20, 20); }
void BitBlt_20(benchmark::State& s) { Blit(s, 20, 20); }
void Memcpy_60(benchmark::State& s) { Memcpy(s, picture(), 60, 60); }
void BitBlt_60(benchmark::State& s) { Blit(s, 60, 60); }
void Memcpy_1024(benchmark::State& s) { Memcpy(s, picture(), 1024, 1024); }
void BitBlt_1024(benchmark::State& s) { Blit(s, 1024, 1024); }
void Memcpy_513x353(benchmark::State& s) { Memcpy(s, text(), 513, 353); }
void TransparentBlt_513x353(benchmark::State& s) { Transparent(s); }

BENCHMARK(Memcpy_20);
BENCHMARK(BitBlt_20);
BENCHMARK(Memcpy_60);
BENCHMARK(BitBlt_60);
BENCHMARK(Memcpy_1024);
BENCHMARK(BitBlt_1024);
BENCHMARK(Memcpy_513x353);
BENCHMARK(TransparentBlt_513x353);

}  // namespace

int main(int argc, char** argv) {
    InitializeWithRepetitions(&argc, argv);
    TimesKept reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nper copy, against memcpy of the same rows\n");
    reporter.printRatio("BitBlt_20", "Memcpy_20");
    reporter.printRatio("BitBlt_60", "Memcpy_60");
    reporter.printRatio("BitBlt_1024", "Memcpy_1024");
    reporter.printRatio("TransparentBlt_513x353", "Memcpy_513x353");
    benchmark::Shutdown();
}
