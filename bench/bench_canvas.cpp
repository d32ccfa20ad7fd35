// Drawing on a 1920 x 1080 canvas of the real main window, offscreen: a drag step (one move that
// stamps a 20 x 20 tile, and the repaint of what changed), a hovering move (the tile cursor
// follows), a stamp from mouse-down through the refresh (which writes the undo snapshot) with a
// 20 x 20 and a 60 x 60 tile, and the snapshot write alone next to writing the same bytes with
// QFile. The pixels each step repaints are counted, and the ratios are printed at the end.
#include "app/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kCanvasW = 1920, kCanvasH = 1080;

// Adds up the area of every paint event the canvas gets.
class PaintCounter : public QObject {
public:
    long long pixels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

struct Bench {
    QTemporaryDir folder;
    bv::QtDialogs dialogs;
    std::unique_ptr<bv::frmMain> w;
    PaintCounter painted;
    bool sized = false;

    Bench() {
        QDir::setCurrent(folder.path());  // the snapshot lives in the start-up folder
        w = std::make_unique<bv::frmMain>(dialogs);
        w->Load();
        w->show();
        QApplication::processEvents();
        w->resize(w->width() + kCanvasW - w->Canvas->Width(), w->height() + kCanvasH - w->Canvas->Height());
        QApplication::processEvents();
        sized = w->Canvas->Width() == kCanvasW && w->Canvas->Height() == kCanvasH;
        w->Canvas->installEventFilter(&painted);
    }

    void selectTile(int size) {
        QImage img(size, size, QImage::Format_RGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) img.setPixel(x, y, qRgb(x * 4 & 255, y * 4 & 255, (x ^ y) & 255));
        w->Picture1->setPicture(bv::Picture(img));
        w->Picture1->setWidth(size);
        w->Picture1->setHeight(size);
    }

    // The middle of the i-th cell, walking the canvas row by row.
    static QPointF cell(long long i) {
        const int cols = kCanvasW / 20 - 1, rows = kCanvasH / 20 - 1;
        return QPointF(5 + 20 * (i % cols), 5 + 20 * ((i / cols) % rows));
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

// Mean wall time of one iteration of the last run of each benchmark, for the ratios.
std::map<std::string, double>& secondsPerIteration() {
    static std::map<std::string, double> m;
    return m;
}

class Timed {
public:
    Timed(benchmark::State& state, const char* name)
        : state_(state), name_(name), start_(std::chrono::steady_clock::now()) {}
    ~Timed() {
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start_;
        if (state_.iterations() > 0) secondsPerIteration()[name_] = d.count() / double(state_.iterations());
    }

private:
    benchmark::State& state_;
    const char* name_;
    std::chrono::steady_clock::time_point start_;
};

bool ready(benchmark::State& state) {
    if (!bench().sized) state.SkipWithError("the window could not make the canvas 1920 x 1080");
    return bench().sized;
}

void paintedPerStep(benchmark::State& state, long long before) {
    state.counters["painted_px"] =
        benchmark::Counter(double(bench().painted.pixels - before) / double(std::max<benchmark::IterationCount>(1, state.iterations())));
}

// One canvas event per iteration, at the middle of the next cell, then the repaint it asked for.
template <typename Event>
void Steps(benchmark::State& state, int tileSize, const char* name, Event event) {
    if (!ready(state)) return;
    Bench& b = bench();
    b.selectTile(tileSize);
    const long long painted = b.painted.pixels;
    long long i = 0;
    Timed t(state, name);
    for (auto _ : state) {
        const QPointF p = Bench::cell(i++);
        event(*b.w, float(p.x()), float(p.y()));
        QApplication::processEvents();
    }
    paintedPerStep(state, painted);
}

// A move with the left button held, and one with none.
void DragStep20(benchmark::State& state) {
    Steps(state, 20, "DragStep20", [](bv::frmMain& w, float x, float y) { w.Canvas_MouseMove(1, 0, x, y); });
}
void HoverMove(benchmark::State& state) {
    Steps(state, 20, "HoverMove", [](bv::frmMain& w, float x, float y) { w.Canvas_MouseMove(0, 0, x, y); });
}
BENCHMARK(DragStep20)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverMove)->Unit(benchmark::kMicrosecond);

// A left mouse-down: the snapshot, the stamp and the refresh.
void Stamp(benchmark::State& state, int size, const char* name) {
    Steps(state, size, name, [](bv::frmMain& w, float x, float y) { w.Canvas_MouseDown(1, 0, x, y); });
}
void Stamp20(benchmark::State& state) { Stamp(state, 20, "Stamp20"); }
void Stamp60(benchmark::State& state) { Stamp(state, 60, "Stamp60"); }
BENCHMARK(Stamp20)->Unit(benchmark::kMillisecond);
BENCHMARK(Stamp60)->Unit(benchmark::kMillisecond);

void SnapshotWrite(benchmark::State& state) {
    if (!ready(state)) return;
    bv::frmMain& w = *bench().w;
    Timed t(state, "SnapshotWrite");
    for (auto _ : state) w.snapshot.write(*w.Canvas);
    if (w.snapshot.lastWriteFailed()) state.SkipWithError("the snapshot could not be written");
}
BENCHMARK(SnapshotWrite)->Unit(benchmark::kMillisecond);

// The snapshot file's own bytes, written with QFile: plain, and flushed to the disk as the
// snapshot's QSaveFile does on commit.
void writeSameBytes(benchmark::State& state, const char* name, bool durable) {
    if (!ready(state)) return;
    bv::frmMain& w = *bench().w;
    w.snapshot.write(*w.Canvas);
    QFile in(w.snapshot.filePath());
    if (!in.open(QIODevice::ReadOnly)) { state.SkipWithError("no snapshot file"); return; }
    const QByteArray bytes = in.readAll();
    const QString path = QDir::current().filePath(QStringLiteral("plain.bmp"));
    Timed t(state, name);
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) state.SkipWithError("cannot write");
        if (durable) {
            f.flush();
            ::fsync(f.handle());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
void WriteSameBytes_Floor(benchmark::State& state) { writeSameBytes(state, "WriteSameBytes_Floor", false); }
void WriteSameBytesDurably_Floor(benchmark::State& state) { writeSameBytes(state, "WriteSameBytesDurably_Floor", true); }
BENCHMARK(WriteSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytesDurably_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto ratio = [](const char* a, const char* b) {
        auto& s = secondsPerIteration();
        if (s.count(a) && s.count(b) && s[b] > 0) std::printf("%s / %s = %.2fx\n", a, b, s[a] / s[b]);
    };
    ratio("SnapshotWrite", "WriteSameBytes_Floor");
    ratio("SnapshotWrite", "WriteSameBytesDurably_Floor");
    ratio("Stamp20", "SnapshotWrite");
    ratio("Stamp60", "SnapshotWrite");
    ratio("DragStep20", "HoverMove");
    bench().w.reset();
    benchmark::Shutdown();
    return 0;
}
