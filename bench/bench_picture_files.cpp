// Saving and loading a 1432 x 1168 map as a 24-bit bitmap, each next to its floor: writing or
// reading the same bytes with a plain QFile. The ratios are printed at the end.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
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

// The console output plus the time of each run, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* a, const char* b) {
        if (reporter.seconds.count(a) && reporter.seconds.count(b) && reporter.seconds[b] > 0)
            std::printf("%s / %s = %.2fx\n", a, b, reporter.seconds[a] / reporter.seconds[b]);
    };
    ratio("SavePicture_Map", "WriteSameBytes_Floor");
    ratio("SavePicture_Map", "WriteSameBytesDurably_Floor");
    ratio("LoadPicture_Map", "ReadSameBytes_Floor");
    ratio("LoadPicture_Map", "ReadSameBytesIntoFreshPicture_Floor");
    benchmark::Shutdown();
    return 0;
}
