// Crafted inputs of every kind that once cost far more than their size: metafiles (a
// self-crossing star, a polyline under a huge pen, overlapping huge glyphs, embedded bitmaps
// claiming a huge size, a hundred thousand pens, a wide BITMAP16, a frame claiming the whole
// picture limit), tiny bitmaps, GIFs and progressive JPEGs claiming the whole limit, and settings
// files (a section of 100000 keys, 32 MiB of newlines). Each is written to a file and loaded as
// the editor loads it; the floor is reading the file's bytes.
//
// Time: the median over all repetitions, for the load and for its floor, and their ratio.
// Peak memory: each case is run once more in a child process of this program
// (`bench_inputs --peak NAME`), which resets its peak resident size just before the case and
// reads it (VmHWM) just after; the figure is that peak less the resident size at the start.
#include "../tests/platform/metafile_builders.h"
#include "platform/PictureFiles.h"
#include "platform/Profile.h"
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace bvtest;

enum class Action { LoadPicture, ReadSetting, WriteSetting };

struct Input {
    std::string name;
    Action action;
    std::function<QByteArray()> make;
};

// A progressive JPEG of a small picture whose frame header is made to claim width x height.
QByteArray claimingProgressiveJpeg(int width, int height) {
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) img.setPixel(x, y, qRgb(x * 16, y * 16, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(50);
    writer.write(img);
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC2", 2));
    if (sof < 0 || sof + 9 > bytes.size()) return bytes;
    qToBigEndian<quint16>(quint16(height), bytes.data() + sof + 5);
    qToBigEndian<quint16>(quint16(width), bytes.data() + sof + 7);
    return bytes;
}

QByteArray sectionOfKeys(int keys) {
    QByteArray ini("[Map]\r\n");
    for (int i = 0; i < keys; ++i) ini += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    return ini;
}

const std::vector<Input>& inputs() {
    static const std::vector<Input> all = {
        {"emf_crossing_star_200", Action::LoadPicture, [] { return crossingStarEmf(200); }},
        {"emf_huge_pen_polyline", Action::LoadPicture, [] { return hugePenPolylineEmf(20000, 2048); }},
        {"emf_overlapping_glyphs", Action::LoadPicture, [] { return overlappingGlyphsEmf(4096, 3400); }},
        {"emf_rle_claiming_16000_x1", Action::LoadPicture, [] { return claimingBitmapEmf(1, 16000, 16000); }},
        {"emf_rle_claiming_16000_x200", Action::LoadPicture, [] { return claimingBitmapEmf(200, 16000, 16000); }},
        {"wmf_100000_pens", Action::LoadPicture, [] { return manyPensWmf(100000); }},
        {"wmf_bitmap16_32767_wide", Action::LoadPicture, [] { return bitmap16Wmf(32767, 240); }},
        {"bmp_rle8_whole_limit", Action::LoadPicture, [] { return claimingRle8Bmp(kWholeLimitSide, kWholeLimitSide); }},
        {"gif_whole_limit", Action::LoadPicture, [] { return claimingGif(kWholeLimitSide, kWholeLimitSide); }},
        {"jpeg_progressive_whole_limit", Action::LoadPicture, [] { return claimingProgressiveJpeg(kWholeLimitSide, kWholeLimitSide); }},
        {"emf_whole_limit", Action::LoadPicture, [] { return wholeLimitEmf(); }},
        {"ini_100000_keys_read", Action::ReadSetting, [] { return sectionOfKeys(100000); }},
        {"ini_100000_keys_write", Action::WriteSetting, [] { return sectionOfKeys(100000); }},
        {"ini_32MiB_newlines_read", Action::ReadSetting, [] { return QByteArray(32 << 20, '\n'); }},
    };
    return all;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString fileOf(const Input& in) {
    const QString path = folder().filePath(QString::fromStdString(in.name));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(in.make());
    }
    return path;
}

// What the editor does with the file; the result is kept from the optimiser.
void run(const Input& in, const QString& path, int round) {
    switch (in.action) {
    case Action::LoadPicture: {
        const bv::PictureResult r = bv::LoadPicture(path);
        benchmark::DoNotOptimize(r.picture.width());
        break;
    }
    case Action::ReadSetting:
        benchmark::DoNotOptimize(bv::GetPrivateProfileStringA("Map", "Key99999", "", 256, path).size());
        break;
    case Action::WriteSetting:
        benchmark::DoNotOptimize(bv::WritePrivateProfileStringA("Map", "Key50000", round & 1 ? "odd" : "even", path));
        break;
    }
}

void readBytes(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) benchmark::DoNotOptimize(f.readAll().size());
}

// Every repetition's time per benchmark, for medians over all of them.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) times_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
    }
    // In the benchmark's time unit (milliseconds here); negative when it did not run.
    double median(const std::string& name) const {
        const auto it = times_.find(name);
        if (it == times_.end() || it->second.empty()) return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

long long statusKb(const char* field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The child's side of the peak measurement: one run of the case, then its peak beyond the
// start and its time, as "peak-kB milliseconds".
int measurePeak(const std::string& name) {
    for (const Input& in : inputs()) {
        if (in.name != name) continue;
        const QString path = fileOf(in);
        {
            QFile clear("/proc/self/clear_refs");
            if (clear.open(QIODevice::WriteOnly)) clear.write("5");  // resets the peak resident size
        }
        const long long start = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        run(in, path, 0);
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("%lld %.1f\n", statusKb("VmHWM:") - start, ms);
        return 0;
    }
    return 2;
}

// The peak, and the time of that one run, of a case in a child process; -1 when it could not
// be measured (or ran past `seconds`).
std::pair<double, double> peakInChild(const char* self, const std::string& name, int seconds) {
    const std::string command = "timeout " + std::to_string(seconds) + " '" + self + "' --peak " + name + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {-1, -1};
    long long kb = -1;
    double ms = -1;
    if (std::fscanf(p, "%lld %lf", &kb, &ms) != 2) kb = -1, ms = -1;
    pclose(p);
    return {kb < 0 ? -1 : kb / 1024.0, ms};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application, as in the editor: metafile text is drawn only under one.
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return measurePeak(argv[2]);
    // --peak-only: the peaks and single-run times alone, each case given at most 300 s.
    const bool peakOnly = argc >= 2 && std::strcmp(argv[1], "--peak-only") == 0;
    if (!peakOnly) {
        for (const Input& in : inputs()) {
            const QString path = fileOf(in);
            benchmark::RegisterBenchmark(("load/" + in.name).c_str(),
                                         [&in, path](benchmark::State& state) {
                                             int round = 0;
                                             for (auto _ : state) run(in, path, ++round);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(5)
                ->ReportAggregatesOnly(false);
            benchmark::RegisterBenchmark(("read/" + in.name).c_str(),
                                         [path](benchmark::State& state) {
                                             for (auto _ : state) readBytes(path);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5);
        }
        benchmark::Initialize(&argc, argv);
    }
    MedianReporter reporter;
    if (!peakOnly) benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-30s %9s %11s %11s %10s %10s\n", "input", "bytes", "load ms", "read ms", "ratio", "peak MiB");
    for (const Input& in : inputs()) {
        const QString path = fileOf(in);
        const auto [peak, once] = peakInChild(argv[0], in.name, 300);
        const double load = peakOnly ? once : reporter.median("load/" + in.name);
        const double read = reporter.median("read/" + in.name);
        std::printf("%-30s %9lld %11.3f %11.4f %9.0fx %10.1f\n", in.name.c_str(), (long long)QFileInfo(path).size(), load, read,
                    read > 0 && load >= 0 ? load / read : 0.0, peak);
    }
    std::printf("(load and read: medians over all repetitions, -1 when not run; ratio: load / read; peak: in a child, beyond its start)\n");
    return 0;
}
