// Flips and turns of a large custom tile (3000 x 2000) as the buttons run them, each next to
// its floors in the same run: memcpy of the tile's rows between two images of the same kind,
// and a plain transpose of the same pixels. A rotation followed by a flip is the case a user
// waits for. Ratios of medians over all repetitions at the end.
#include "tiles/Transforms.h"
#include "assets/assets.h"
#include "canvas/EditMode.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Shape.h"
#include "BenchRatios.h"
#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

constexpr int kTileW = 3000, kTileH = 2000;

QImage tileImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return img;
}

// The boxes a transform works on, as the main window holds them, with a custom tile picked.
struct Boxes {
    QWidget form;
    bv::PictureBox* Picture1 = new bv::PictureBox(&form, QStringLiteral("Picture1"));
    bv::PictureBox* Custom = new bv::PictureBox(&form, QStringLiteral("Custom"));
    bv::PictureBox* Canvas = new bv::PictureBox(&form, QStringLiteral("Canvas"));
    bv::Shape* Shape1 = new bv::Shape(Canvas, QStringLiteral("Shape1"));
    QLabel* lbMode = new QLabel(&form);
    QLabel* Label2 = new QLabel(QStringLiteral("tree.bmp"), &form);
    bv::PictureButton* WallButton = new bv::PictureButton(&form);
    bv::EditMode mode;
    bv::StatusText status;
    bv::CustomPreview preview;
    bv::ModeContext modeCtx{mode, *lbMode, *WallButton, {}, {}, {}, *Shape1, status, [] { return bv::kCustomTileSet; }};
    bv::TransformContext ctx{*Picture1, *Custom, *Shape1, modeCtx, *Label2, status,
                             [] { return bv::kCustomTileSet; }, preview};

    Boxes() {
        Custom->setVisible(false);
        Custom->setAutoSize(true);
        Custom->setPicture(bv::Picture(tileImage(kTileW, kTileH)));
        // The preview: at most 60 pixels a side.
        Picture1->setWidth(60);
        Picture1->setHeight(40);
        Picture1->setPicture(bv::Picture(tileImage(60, 40)));
    }
};

std::unique_ptr<Boxes> theBoxes;

void transform(benchmark::State& state, std::initializer_list<bv::Transform> steps) {
    for (auto _ : state) {
        for (bv::Transform t : steps) bv::transformSelectedTile(theBoxes->ctx, t);
        benchmark::DoNotOptimize(theBoxes->Custom->hDC().image().constBits());
    }
}

void FlipHorizontal_Tile(benchmark::State& s) { transform(s, {bv::Transform::FlipHorizontal}); }
void FlipVertical_Tile(benchmark::State& s) { transform(s, {bv::Transform::FlipVertical}); }
void RotateRight_Tile(benchmark::State& s) { transform(s, {bv::Transform::RotateRight}); }
void RotateLeft_Tile(benchmark::State& s) { transform(s, {bv::Transform::RotateLeft}); }
void RotateAndFlip_Tile(benchmark::State& s) { transform(s, {bv::Transform::RotateRight, bv::Transform::FlipHorizontal}); }

// The floor of any transform: every row of the tile copied once into another image.
void Memcpy_Tile(benchmark::State& state) {
    const QImage from = tileImage(kTileW, kTileH);
    QImage to(kTileW, kTileH, QImage::Format_RGB32);
    to.fill(0);
    for (auto _ : state) {
        for (int y = 0; y < kTileH; ++y) std::memcpy(to.scanLine(y), from.constScanLine(y), size_t(kTileW) * 4);
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}

// The floor of a turn: each pixel read once and written to its transposed place, the plain way.
void Transpose_Floor(benchmark::State& state) {
    const QImage from = tileImage(kTileW, kTileH);
    QImage to(kTileH, kTileW, QImage::Format_RGB32);
    to.fill(0);
    for (auto _ : state) {
        for (int y = 0; y < kTileH; ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(from.constScanLine(y));
            for (int x = 0; x < kTileW; ++x) reinterpret_cast<QRgb*>(to.scanLine(x))[y] = s[x];
        }
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}

// The parts of a transform alone: the new pixels, and the box taking them as its picture.
void Part_TurnPixels(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bv::transformedTile(theBoxes->Custom->hDC(), theBoxes->Custom->ScaleWidth(),
                                                     theBoxes->Custom->ScaleHeight(), bv::Transform::RotateRight).constBits());
}
void Part_FlipPixels(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bv::transformedTile(theBoxes->Custom->hDC(), theBoxes->Custom->ScaleWidth(),
                                                     theBoxes->Custom->ScaleHeight(), bv::Transform::FlipHorizontal).constBits());
}
void Part_SetPicture(benchmark::State& state) {
    const bv::Picture other(tileImage(kTileW, kTileH));
    for (auto _ : state) {
        theBoxes->Custom->setPicture(other);
        benchmark::DoNotOptimize(theBoxes->Custom->hDC().image().constBits());
    }
}

BENCHMARK(Memcpy_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(Transpose_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_TurnPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_FlipPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_SetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(FlipHorizontal_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(FlipVertical_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(RotateRight_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(RotateLeft_Tile)->Unit(benchmark::kMillisecond);
BENCHMARK(RotateAndFlip_Tile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeWithRepetitions(&argc, argv);
    theBoxes = std::make_unique<Boxes>();
    TimesKept kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    std::printf("\na transform of the %d x %d custom tile, against its floors\n", kTileW, kTileH);
    for (const char* t : {"FlipHorizontal_Tile", "FlipVertical_Tile", "RotateRight_Tile", "RotateLeft_Tile", "RotateAndFlip_Tile"})
        kept.printRatio(t, "Memcpy_Tile");
    kept.printRatio("RotateRight_Tile", "Transpose_Floor");
    for (const char* part : {"Part_TurnPixels", "Part_FlipPixels", "Part_SetPicture"}) kept.printRatio(part, "Memcpy_Tile");
    kept.printRatio("Transpose_Floor", "Memcpy_Tile");
    theBoxes.reset();
    benchmark::Shutdown();
    return 0;
}
