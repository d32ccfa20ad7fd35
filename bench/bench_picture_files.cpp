// Saving and loading a 1432 x 1168 map as a 24-bit bitmap, each next to its floor: writing or
// reading the same bytes with a plain QFile. The ratios are printed at the end.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMapW = 1432, kMapH = 1168;

const QTemporaryDir& folder() {
    static const QTemporaryDir dir;
    return dir;
}

// A map-like picture: tiles of a few colours with some detail, not one flat colour.
const bv::Picture& map() {
    static const bv::Picture pic = [] {
        QImage img(kMapW, kMapH, QImage::Format_RGB32);
        for (int y = 0; y < kMapH; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kMapW; ++x) row[x] = qRgb((x / 24 * 37) & 255, (y / 24 * 59) & 255, ((x ^ y) * 3) & 255);
        }
        return bv::Picture(img);
    }();
    return pic;
}

const QByteArray& mapBytes() {
    static const QByteArray bytes = bv::encodeBmp24(map().image());
    return bytes;
}

QString path(const char* name) { return folder().filePath(QString::fromLatin1(name)); }

void SavePicture_Map(benchmark::State& state) {
    const QString p = path("saved.bmp");
    for (auto _ : state) {
        const QString error = bv::SavePicture(map(), p);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

void WriteSameBytes_Floor(benchmark::State& state) {
    const QString p = path("plain.bmp");
    for (auto _ : state) {
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(mapBytes()) != mapBytes().size())
            state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

// The floor of a save that survives a crash: the same write followed by a flush to the disk,
// which QSaveFile does before it renames the new file over the old one.
void WriteSameBytesDurably_Floor(benchmark::State& state) {
    const QString p = path("durable.bmp");
    for (auto _ : state) {
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(mapBytes()) != mapBytes().size() || !f.flush() ||
            ::fsync(f.handle()) != 0)
            state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

void LoadPicture_Map(benchmark::State& state) {
    const QString p = path("load.bmp");
    {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(mapBytes());
    }
    for (auto _ : state) {
        const bv::PictureResult r = bv::LoadPicture(p);
        if (!r.ok()) state.SkipWithError(r.error.toStdString().c_str());
        benchmark::DoNotOptimize(r.picture.image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

// Reading the file back; with `freshPicture` also a picture-sized buffer touched once, which is
// what page faults cost a load whose buffers the allocator hands back new.
void readBack(benchmark::State& state, bool freshPicture) {
    const QString p = path("load.bmp");
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.constData());
        if (freshPicture) {
            QImage img(kMapW, kMapH, QImage::Format_RGB32);
            img.fill(0);
            benchmark::DoNotOptimize(img.constBits());
        }
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

void ReadSameBytes_Floor(benchmark::State& state) { readBack(state, false); }
void ReadSameBytesIntoFreshPicture_Floor(benchmark::State& state) { readBack(state, true); }

// Order matters: each load reads the file its floor reads, so the floor runs after it.
BENCHMARK(SavePicture_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytesDurably_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPicture_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameBytesIntoFreshPicture_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimesKept reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("SavePicture_Map", "WriteSameBytes_Floor");
    reporter.printRatio("SavePicture_Map", "WriteSameBytesDurably_Floor");
    reporter.printRatio("LoadPicture_Map", "ReadSameBytes_Floor");
    reporter.printRatio("LoadPicture_Map", "ReadSameBytesIntoFreshPicture_Floor");
    benchmark::Shutdown();
    return 0;
}
