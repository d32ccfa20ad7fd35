// Saving and loading a 4096 x 4096 map as a 24-bit bitmap, each next to its floor in the same
// run: writing the same bytes to a file (plainly, and durably: write then fsync, as a Save does
// before it renames its new file over the old one), reading them back, decoding them. Ratios of
// medians over all repetitions at the end.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "BenchFiles.h"
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kMapW = 4096, kMapH = 4096;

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

void save(benchmark::State& state, const char* name, bv::SaveDurability durability) {
    const QString p = path(name);
    for (auto _ : state) {
        const QString error = bv::SavePicture(map(), p, durability);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

void SavePicture_Map(benchmark::State& state) { save(state, "saved.bmp", bv::SaveDurability::Durable); }
void SavePictureScratch_Map(benchmark::State& state) { save(state, "scratch.bmp", bv::SaveDurability::Scratch); }

// The same bytes written whole to a file with plain calls; with `durably`, then flushed to the
// disk before the file is closed.
void writeBytes(benchmark::State& state, const char* name, bool durably) {
    const QByteArray p = QFile::encodeName(path(name));
    for (auto _ : state)
        if (!writeBytesPlainly(p, mapBytes(), durably)) state.SkipWithError("cannot write");
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

void WriteSameBytes_Floor(benchmark::State& state) { writeBytes(state, "plain.bmp", false); }
void WriteSameBytesDurably_Floor(benchmark::State& state) { writeBytes(state, "durable.bmp", true); }

// The encoding alone, into a sink that keeps nothing.
void Part_Encode(benchmark::State& state) {
    for (auto _ : state)
        bv::streamBmp24(map().image(), [](const char* bytes, qsizetype) {
            benchmark::DoNotOptimize(static_cast<const char*>(bytes));
            return true;
        });
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

const QString& loadPath() {
    static const QString p = [] {
        const QString p = path("load.bmp");
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(mapBytes());
        return p;
    }();
    return p;
}

void LoadPicture_Map(benchmark::State& state) {
    for (auto _ : state) {
        const bv::PictureResult r = bv::LoadPicture(loadPath());
        if (!r.ok()) state.SkipWithError(r.error.toStdString().c_str());
        benchmark::DoNotOptimize(r.picture.image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * mapBytes().size());
}

// Reading the file back; with `freshPicture` also a picture-sized buffer touched once, which is
// what page faults cost a load whose buffers the allocator hands back new.
void readBack(benchmark::State& state, bool freshPicture) {
    for (auto _ : state) {
        QFile f(loadPath());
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

// Order matters: each floor runs right after the command it is the floor of.
BENCHMARK(SavePicture_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytesDurably_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePictureScratch_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPicture_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameBytesIntoFreshPicture_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    InitializeWithRepetitions(&argc, argv);
    TimesKept reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\na %d x %d map file, against the same bytes written or read plainly\n", kMapW, kMapH);
    reporter.printRatio("SavePicture_Map", "WriteSameBytesDurably_Floor");
    reporter.printRatio("SavePictureScratch_Map", "WriteSameBytes_Floor");
    reporter.printRatio("Part_Encode", "WriteSameBytes_Floor");
    reporter.printRatio("LoadPicture_Map", "ReadSameBytes_Floor");
    reporter.printRatio("LoadPicture_Map", "ReadSameBytesIntoFreshPicture_Floor");
    benchmark::Shutdown();
    return 0;
}
