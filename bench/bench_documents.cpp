// The map commands, each next to its floor in the same run: Save of a 4096 x 4096 map next to
// writing the same bytes durably (write, then fsync, as Save does before its rename) and
// plainly, with the parts of a save alone; Open of that map next to decoding the same file and
// to reading its bytes; Undo on a 1920 x 1080 map (from memory, and shown) next to a memcpy of
// the map. Ratios of medians over all repetitions at the end.
#include "documents/MapDocument.h"
#include "platform/Bmp.h"
#include "platform/PictureBox.h"
#include "platform/PictureFiles.h"
#include "platform/Raster.h"
#include "settings/StartDir.h"
#include <QApplication>
#include <QFile>
#include <QWindow>
#include <QTemporaryDir>
#include "BenchFiles.h"
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;
// The map that Save and Open move, as large as the measurements.
constexpr int kMapW = 4096, kMapH = 4096;

// Answers every message with OK and every open dialog with one file.
class SilentDialogs : public bv::Dialogs {
public:
    QString openPath;
    int MsgBox(QWidget*, const QString&, int, const QString&) override { return bv::vbOK; }
    bool ShowOpen(QWidget*, bv::CommonDialogState& cd) override {
        cd.FileName = openPath;
        return true;
    }
    bool ShowSave(QWidget*, bv::CommonDialogState& cd) override { return !cd.FileName.isEmpty(); }
    bool ShowColor(QWidget*, bv::CommonDialogState&) override { return false; }
    bool ShowFont(QWidget*, bv::CommonDialogState&) override { return false; }
    bool ShowPrinter(QWidget*, bv::CommonDialogState&) override { return false; }
    QString BrowseForFolder(QWidget*, const QString&) override { return {}; }
};

// The controls the document commands work on, with a drawn map on the canvas.
struct Editor {
    QTemporaryDir dir;
    QWidget form;
    bv::PictureBox* canvas = new bv::PictureBox(&form, QStringLiteral("Canvas"));
    SilentDialogs dialogs;
    bv::CommonDialog dlg{dialogs, &form};
    QString MapFileName;
    bool HasFileName = true;
    bv::UndoSnapshot snapshot{dir.path()};
    bv::UndoAvailability undo;
    bv::DocumentContext ctx{form, *canvas, dialogs, dlg, MapFileName, HasFileName, snapshot, undo};

    explicit Editor(int w = kW, int h = kH) {
        bv::setStartDir(dir.path());
        MapFileName = dir.filePath(QStringLiteral("map.bmp"));
        dialogs.openPath = MapFileName;
        form.resize(w, h);
        canvas->setWidth(w);
        canvas->setHeight(h);
        // Cells of a few colours with a changing detail, as tiles give.
        bv::Surface& s = canvas->hDC();
        for (int y = 0; y < h; y += 20)
            for (int x = 0; x < w; x += 20) {
                bv::FillBox(s, x, y, x + 19, y + 19, bv::RGB((x / 20 * 41) & 255, (y / 20 * 67) & 255, 128));
                bv::SetPixelV(s, x + 7, y + 9, bv::RGB(x & 255, y & 255, (x + y) & 255));
            }
        form.show();
        // Painting starts once the window is exposed.
        for (int i = 0; i < 20 && !form.windowHandle()->isExposed(); ++i) QApplication::processEvents();
        QApplication::processEvents();
    }
};

// Made in main, after the application object, and gone before it.
std::unique_ptr<Editor> theEditor;
Editor& editor() { return *theEditor; }
std::unique_ptr<Editor> theLargeMap;
Editor& largeMap() { return *theLargeMap; }

const QByteArray& mapBytes() {
    static const QByteArray bytes = bv::encodeBmp24(editor().canvas->image().image());
    return bytes;
}
const QByteArray& largeMapBytes() {
    static const QByteArray bytes = bv::encodeBmp24(largeMap().canvas->image().image());
    return bytes;
}

qint64 bytesPer(benchmark::State& state) { return state.iterations() * mapBytes().size(); }
qint64 largeBytesPer(benchmark::State& state) { return state.iterations() * largeMapBytes().size(); }

void Save_Map(benchmark::State& state) {
    Editor& e = largeMap();
    for (auto _ : state)
        if (bv::mnuFileSave_Click(e.ctx) != bv::SaveResult::Saved) state.SkipWithError("not saved");
    state.SetBytesProcessed(largeBytesPer(state));
}

// The same bytes written to a file with plain calls; with `durably`, flushed to the disk
// before the file is closed.
void writeBytes(benchmark::State& state, const char* name, bool durably) {
    const QByteArray p = QFile::encodeName(largeMap().dir.filePath(QString::fromLatin1(name)));
    const QByteArray& bytes = largeMapBytes();
    for (auto _ : state)
        if (!writeBytesPlainly(p, bytes, durably)) state.SkipWithError("cannot write");
    state.SetBytesProcessed(largeBytesPer(state));
}

void WriteSameBytesDurably_Floor(benchmark::State& state) { writeBytes(state, "durable.bmp", true); }
void WriteSameBytes_Floor(benchmark::State& state) { writeBytes(state, "plain.bmp", false); }

// The parts of a save alone, to tell where its time goes.
void Part_CanvasImage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(largeMap().canvas->image().image().constBits());
}

void Part_Encode(benchmark::State& state) {
    const QImage img = largeMap().canvas->image().image();
    for (auto _ : state)
        bv::streamBmp24(img, [](const char* bytes, qsizetype) {
            benchmark::DoNotOptimize(static_cast<const char*>(bytes));
            return true;
        });
    state.SetBytesProcessed(largeBytesPer(state));
}

void Open_Map(benchmark::State& state) {
    Editor& e = largeMap();
    bv::SavePicture(e.canvas->image(), e.MapFileName);
    for (auto _ : state) {
        bv::mnuFileOpen_Click(e.ctx);
        benchmark::DoNotOptimize(e.canvas->hDC().image().constBits());
    }
    state.SetBytesProcessed(largeBytesPer(state));
}

// Decoding the file Open reads into a picture: the floor of an Open.
void DecodeSameFile_Floor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bv::LoadPicture(largeMap().MapFileName).picture.image().constBits());
    state.SetBytesProcessed(largeBytesPer(state));
}

// Reading a file's bytes whole: the floor of anything that loads it.
void readBytes(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(f.readAll().constData());
    }
    state.SetBytesProcessed(bytesPer(state));
}

void ReadSameBytes_Floor(benchmark::State& state) {
    readBytes(state, largeMap().MapFileName);
    state.SetBytesProcessed(largeBytesPer(state));
}

// The canvas taking the opened picture alone.
void Part_SetPicture(benchmark::State& state) {
    const bv::Picture pic = bv::LoadPicture(largeMap().MapFileName).picture;
    for (auto _ : state) {
        largeMap().canvas->setPicture(pic);
        benchmark::DoNotOptimize(largeMap().canvas->hDC().image().constBits());
    }
}

// Undo as the user sees it: the snapshot in memory put on the canvas and painted.
void Undo_AndShow(benchmark::State& state) {
    Editor& e = editor();
    e.snapshot.write(*e.canvas);
    e.snapshot.waitForWrites();
    for (auto _ : state) {
        bv::mnuEditUndo_Click(e.ctx);
        e.canvas->repaint();
    }
    state.SetBytesProcessed(bytesPer(state));
}

// One memcpy of the map's pixels between two buffers touched before: the floor of an Undo that
// copies the snapshot into the canvas.
void MemcpyMap_Floor(benchmark::State& state) {
    std::vector<quint32> from(size_t(kW) * kH, 0x00336699u), to(size_t(kW) * kH, 1u);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// The show alone: a paint of the whole canvas.
void Part_Repaint(benchmark::State& state) {
    for (auto _ : state) editor().canvas->repaint();
}

// Each floor runs right after its command, on the file the command used.
BENCHMARK(Save_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytesDurably_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_CanvasImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_Map)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeSameFile_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSameBytes_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_SetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(Undo_AndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyMap_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Part_Repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeWithRepetitions(&argc, argv);
    theEditor = std::make_unique<Editor>();
    theLargeMap = std::make_unique<Editor>(kMapW, kMapH);
    TimesKept kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    std::printf("\nSave and Open of a %d x %d map, Undo on a %d x %d map, against their floors\n", kMapW, kMapH, kW, kH);
    for (const auto& [command, floor] : {std::pair{"Save_Map", "WriteSameBytesDurably_Floor"}, {"Save_Map", "WriteSameBytes_Floor"},
                                         {"Open_Map", "DecodeSameFile_Floor"}, {"Open_Map", "ReadSameBytes_Floor"},
                                         {"Undo_AndShow", "MemcpyMap_Floor"}}) {
        kept.printRatio(command, floor);
    }
    theLargeMap.reset();
    theEditor.reset();
    benchmark::Shutdown();
    return 0;
}
