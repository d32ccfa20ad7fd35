// Drawing on the real main window, offscreen, each next to its floor in the same run.
//
// On a 1920 x 1080 canvas: a drag step (one move that stamps a 20 x 20 tile, and the repaint of
// what changed), a hovering move (the tile cursor follows), and a stamp from mouse-down through
// the refresh with a 20 x 20 and a 60 x 60 tile; the pixels each step repaints are counted.
//
// On maps of 1920 x 1080 and 4096 x 4096 (an opened picture, shown in the 1920 x 1080 canvas):
// - Stamp: a 20 x 20 stamp's mouse-down with the snapshot file of the last one already written,
//   as at a user's pace; StampRapid: mouse-downs back to back, the file still being written.
// - Undo: Edit > Undo and the repaint it asks for, after a stamp.
// - the floors: one memcpy of the map's pixels, and a copy of one 20 x 20 cell of it.
// - Drag: a press, then pointer moves every 8 ms at about 950 pixels a second along a row, in
//   real time; moves that come due while the window is busy are merged into the newest, as the
//   window system does. cells_lost counts the cells of the path that were not stamped.
// - SnapshotFileWrite: the snapshot file as the worker writes it, next to writing the same
//   bytes to a file with QFile (neither waits for the disk).
//
// `bench_canvas --peak_memory` instead runs Open, stamps, a drag, Undo and New on a 4096 x 4096
// map and prints the process's peak resident memory above what it had before, in maps
// (getrusage's ru_maxrss against the resident size at the start; run it alone in its process).
#include "BenchRatios.h"
#include "app/frmMain.h"
#include "platform/Bmp.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Answers the open dialog with one file and every message with OK.
class ScriptDialogs : public bv::QtDialogs {
public:
    QString openPath;
    int MsgBox(QWidget*, const QString&, int, const QString&) override { return bv::vbYes; }
    bool ShowOpen(QWidget*, bv::CommonDialogState& cd) override {
        cd.FileName = openPath;
        return true;
    }
};

// A map of w x h cells of a few colours with a changing detail, as tiles give.
QImage mapPicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgb((x / 20 * 41) & 255, (y / 20 * 67) & 255, (x * 7 + y) & 255);
    }
    return img;
}

// The snapshot file of every stamp so far is on disk.
void settle(bv::frmMain& w) { w.snapshot.waitForWrites(); }

struct Bench {
    QTemporaryDir folder;
    ScriptDialogs dialogs;
    std::unique_ptr<bv::frmMain> w;
    PaintCounter painted;
    bool sized = false;
    QSize map;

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

    void selectTile(int size, int seed = 0) {
        QImage img(size, size, QImage::Format_RGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) img.setPixel(x, y, qRgb((x * 4 + seed) & 255, y * 4 & 255, (x ^ y ^ seed) & 255));
        w->Picture1->setPicture(bv::Picture(img));
        w->Picture1->setWidth(size);
        w->Picture1->setHeight(size);
    }

    // Opens a map of that size through File > Open, unless it is the map already.
    void useMap(int mw, int mh) {
        if (map == QSize(mw, mh)) return;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("map-%1x%2.bmp").arg(mw).arg(mh));
        if (!QFile::exists(path)) bv::SavePicture(bv::Picture(mapPicture(mw, mh)), path);
        dialogs.openPath = path;
        w->mnuFileOpen_Click();
        map = QSize(mw, mh);
        selectTile(20);
        w->Canvas_MouseDown(1, 0, 5, 5);  // the snapshot in memory takes the opened map
        QApplication::processEvents();
        settle(*w);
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
void Steps(benchmark::State& state, int tileSize, Event event) {
    if (!ready(state)) return;
    Bench& b = bench();
    b.useMap(kCanvasW, kCanvasH);
    b.selectTile(tileSize);
    const long long painted = b.painted.pixels;
    long long i = 0;
    for (auto _ : state) {
        const QPointF p = Bench::cell(i++);
        event(*b.w, float(p.x()), float(p.y()));
        QApplication::processEvents();
    }
    paintedPerStep(state, painted);
    settle(*b.w);
}

// A move with the left button held, and one with none.
void DragStep20(benchmark::State& state) {
    Steps(state, 20, [](bv::frmMain& w, float x, float y) { w.Canvas_MouseMove(1, 0, x, y); });
}
void HoverMove(benchmark::State& state) {
    Steps(state, 20, [](bv::frmMain& w, float x, float y) { w.Canvas_MouseMove(0, 0, x, y); });
}
BENCHMARK(DragStep20)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverMove)->Unit(benchmark::kMicrosecond);

// A left mouse-down: the snapshot, the stamp and the refresh.
void Stamp20(benchmark::State& state) {
    Steps(state, 20, [](bv::frmMain& w, float x, float y) { w.Canvas_MouseDown(1, 0, x, y); });
}
void Stamp60(benchmark::State& state) {
    Steps(state, 60, [](bv::frmMain& w, float x, float y) { w.Canvas_MouseDown(1, 0, x, y); });
}
BENCHMARK(Stamp20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stamp60)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- maps of two sizes

// A 20 x 20 stamp's mouse-down and its repaint on the map given by the arguments. With `settled`
// the file of the previous stamp is written before the next press (outside the timing).
void stampOnMap(benchmark::State& state, bool settled) {
    if (!ready(state)) return;
    Bench& b = bench();
    b.useMap(int(state.range(0)), int(state.range(1)));
    b.selectTile(20);
    const long long painted = b.painted.pixels;
    long long i = 0;
    for (auto _ : state) {
        const QPointF p = Bench::cell(i++);
        b.w->Canvas_MouseDown(1, 0, float(p.x()), float(p.y()));
        QApplication::processEvents();
        if (settled) {
            state.PauseTiming();
            settle(*b.w);
            state.ResumeTiming();
        }
    }
    paintedPerStep(state, painted);
    settle(*b.w);
}
void Stamp(benchmark::State& state) { stampOnMap(state, true); }
void StampRapid(benchmark::State& state) { stampOnMap(state, false); }

// Edit > Undo after a stamp (made outside the timing), and the repaint it asks for.
void Undo(benchmark::State& state) {
    if (!ready(state)) return;
    Bench& b = bench();
    b.useMap(int(state.range(0)), int(state.range(1)));
    b.selectTile(20);
    long long i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QPointF p = Bench::cell(i++);
        b.w->Canvas_MouseDown(1, 0, float(p.x()), float(p.y()));
        QApplication::processEvents();
        settle(*b.w);
        state.ResumeTiming();
        b.w->mnuEditUndo_Click();
        QApplication::processEvents();
    }
}

// Two buffers of the map's pixels, touched once so the floors do not count first-touch faults.
struct Buffers {
    std::vector<quint32> from, to;
    int w = 0, h = 0;
    Buffers(int mw, int mh) : from(size_t(mw) * mh, 0x00336699u), to(size_t(mw) * mh, 1u), w(mw), h(mh) {}
};

// One memcpy of the map's pixels.
void Memcpy_Floor(benchmark::State& state) {
    Buffers m(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        std::memcpy(m.to.data(), m.from.data(), m.to.size() * 4);
        benchmark::DoNotOptimize(m.to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * qint64(m.to.size()) * 4);
}

// One 20 x 20 cell copied from one map-sized buffer to the other, row by row.
void Copy20_Floor(benchmark::State& state) {
    Buffers m(int(state.range(0)), int(state.range(1)));
    long long i = 0;
    for (auto _ : state) {
        const QPointF p = Bench::cell(i++);
        const size_t at = size_t(p.y() - 5) * size_t(m.w) + size_t(p.x() - 5);
        for (int r = 0; r < 20; ++r) std::memcpy(&m.to[at + size_t(r) * m.w], &m.from[at + size_t(r) * m.w], 80);
        benchmark::DoNotOptimize(m.to.data());
        benchmark::ClobberMemory();
    }
}

// A drag in real time: moves every 8 ms at about 950 pixels a second, through the canvas's own
// event handlers. A move is delivered when it is due and the window is free; the moves that came
// due meanwhile are merged into the newest.
void Drag(benchmark::State& state) {
    if (!ready(state)) return;
    Bench& b = bench();
    b.useMap(int(state.range(0)), int(state.range(1)));
    b.selectTile(20, 77);  // a tile of its own, found nowhere else on the map
    const QImage tile = b.w->Picture1->hDC().image().copy(0, 0, 20, 20);
    constexpr int kMoves = 120;
    constexpr double kStepPx = 950.0 * 0.008;
    using Clock = std::chrono::steady_clock;
    const int border = b.w->Canvas->borderWidth();
    long long lost = 0, cells = 0, row = 0;
    const auto send = [&](QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local(x + border, y + border);
        QMouseEvent e(type, local, b.w->Canvas->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(b.w->Canvas, &e);
    };
    for (auto _ : state) {
        // A fresh row of the visible canvas each time, and a tile that differs from every cell.
        const double y = 5 + 20 * (row++ % (kCanvasH / 20 - 1));
        const double x0 = 5;
        const Clock::time_point start = Clock::now();
        send(QEvent::MouseButtonPress, x0, y, Qt::LeftButton, Qt::LeftButton);
        QApplication::processEvents();
        int delivered = 0;
        while (delivered < kMoves) {
            const auto due = int(std::chrono::duration<double>(Clock::now() - start).count() / 0.008);
            if (due <= delivered) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(8000LL * (delivered + 1)));
                continue;
            }
            delivered = std::min(due, kMoves);
            const double x = x0 + kStepPx * delivered;
            send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
        }
        send(QEvent::MouseButtonRelease, x0 + kStepPx * kMoves, y, Qt::LeftButton, Qt::NoButton);
        state.PauseTiming();
        // Every cell the path crossed, looked up on the map: does it hold the tile?
        const QImage& img = b.w->Canvas->hDC().image();
        const int path = int(x0 + kStepPx * kMoves) / 20 + 1, top = int(y) - 5;
        for (int c = 0; c < path; ++c) {
            bool same = true;
            for (int r = 0; r < 20 && same; ++r)
                same = std::memcmp(img.constScanLine(top + r) + 20 * c * 4, tile.constScanLine(r), 80) == 0;
            if (!same) ++lost;
        }
        cells += path;
        settle(*b.w);
        state.ResumeTiming();
    }
    b.selectTile(20);
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
    state.counters["cells_lost"] = benchmark::Counter(double(lost), benchmark::Counter::kAvgIterations);
}

void mapArgs(benchmark::internal::Benchmark* b) { b->Args({1920, 1080})->Args({4096, 4096}); }
// One unit for everything a ratio compares.
BENCHMARK(Memcpy_Floor)->Apply(mapArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(Copy20_Floor)->Apply(mapArgs)->Unit(benchmark::kMicrosecond);
// The settled ones wait for a whole file write outside the timing at every step: a fixed count
// keeps the run short.
BENCHMARK(Stamp)->Apply(mapArgs)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(StampRapid)->Apply(mapArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(Undo)->Apply(mapArgs)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(Drag)->Args({4096, 4096})->Unit(benchmark::kMillisecond)->Iterations(5);

// The snapshot file as the worker writes it, and the same bytes written with QFile.
void SnapshotFileWrite(benchmark::State& state) {
    if (!ready(state)) return;
    bench().useMap(int(state.range(0)), int(state.range(1)));
    const bv::Picture map = bench().w->Canvas->image();
    const QString path = QDir::current().filePath(QStringLiteral("scratch.~mp"));
    for (auto _ : state)
        if (!bv::SavePicture(map, path, bv::SaveDurability::Scratch).isEmpty()) state.SkipWithError("cannot write");
}
void WriteSameBytes_Floor(benchmark::State& state) {
    if (!ready(state)) return;
    bench().useMap(int(state.range(0)), int(state.range(1)));
    const QByteArray bytes = bv::encodeBmp24(bench().w->Canvas->image().image());
    const QString path = QDir::current().filePath(QStringLiteral("plain.bmp"));
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(SnapshotFileWrite)->Apply(mapArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytes_Floor)->Apply(mapArgs)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- peak memory

long long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return (long long)resident * sysconf(_SC_PAGESIZE);
}

long long peakResidentBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (long long)u.ru_maxrss * 1024;
}

// A 24-bit bitmap of the map picture, written a row at a time so that making it costs no memory
// the measurement would see.
void writeMapFile(const QString& path, int w, int h) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 size = 54 + quint32(rowBytes) * quint32(h);
    unsigned char header[54] = {'B', 'M'};
    const auto put32 = [&](int at, quint32 v) { for (int i = 0; i < 4; ++i) header[at + i] = (v >> (8 * i)) & 255; };
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    put32(22, quint32(h));
    header[26] = 1;
    header[28] = 24;
    put32(34, size - 54);
    f.write(reinterpret_cast<const char*>(header), 54);
    QByteArray row(rowBytes, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char((x * 7 + y) & 255);
            row[3 * x + 1] = char((y / 20 * 67) & 255);
            row[3 * x + 2] = char((x / 20 * 41) & 255);
        }
        f.write(row);
    }
}

int peakMemory() {
    constexpr int kSide = 4096;
    const double mapBytes = double(kSide) * kSide * 4;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("map.bmp"));
    writeMapFile(path, kSide, kSide);
    ScriptDialogs dialogs;
    dialogs.openPath = path;
    auto w = std::make_unique<bv::frmMain>(dialogs);
    w->Load();
    w->show();
    QApplication::processEvents();
    settle(*w);
    const long long before = residentBytes();
    w->mnuFileOpen_Click();
    for (int i = 0; i < 10; ++i) {
        w->Canvas_MouseDown(1, 0, float(5 + 20 * i), 5);
        QApplication::processEvents();
    }
    w->Canvas_MouseDown(1, 0, 5, 25);
    for (int i = 1; i < 30; ++i) w->Canvas_MouseMove(1, 0, float(5 + 20 * i), 25);
    QApplication::processEvents();
    w->mnuEditUndo_Click();
    QApplication::processEvents();
    for (int i = 0; i < 5; ++i) w->Canvas_MouseDown(1, 0, float(5 + 20 * i), 45);
    w->mnuEditUndo_Click();
    w->mnuFileNew_Click();
    w->Canvas_MouseDown(1, 0, 5, 65);
    QApplication::processEvents();
    settle(*w);
    const long long peak = peakResidentBytes();
    std::printf("peak resident memory above the start: %.1f MiB = %.2f maps of %d x %d\n", (peak - before) / 1048576.0,
                double(peak - before) / mapBytes, kSide, kSide);
    w.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--peak_memory") return peakMemory();
    InitializeWithRepetitions(&argc, argv, 5);
    TimesKept kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    std::printf("\n");
    kept.printRatio("DragStep20", "HoverMove");
    for (const char* map : {"1920/1080", "4096/4096"}) {
        const auto name = [map](const char* what) { return std::string(what) + "/" + map; };
        const std::string stamp = name("Stamp"), undo = name("Undo");
        kept.printRatio(stamp.c_str(), name("Memcpy_Floor").c_str());
        kept.printRatio(stamp.c_str(), name("Copy20_Floor").c_str());
        kept.printRatio(name("StampRapid").c_str(), name("Memcpy_Floor").c_str());
        kept.printRatio(name("StampRapid").c_str(), name("Copy20_Floor").c_str());
        kept.printRatio(undo.c_str(), name("Memcpy_Floor").c_str());
        kept.printRatio(name("SnapshotFileWrite").c_str(), name("WriteSameBytes_Floor").c_str());
    }
    bench().w.reset();
    benchmark::Shutdown();
    return 0;
}
