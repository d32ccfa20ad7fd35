// Start-up without its fixed delay: the splash shown, the main window created, loaded and shown;
// and the delay itself, for comparison.
#include "app/Main.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

static void BM_StartUpWithoutDelay(benchmark::State& state) {
    // Built once outside the loop, so its cost is not timed, and it outlives each main window that
    // is given it.
    bv::QtDialogs dialogs;
    for (auto _ : state) {
        auto* splash = new bv::frmSplash();
        splash->Form_Load();
        splash->show();
        // show() only queues a paint event; repaint() draws at once, so the splash's drawing falls
        // inside the measured time.
        splash->repaint();
        auto* main = new bv::frmMain(dialogs);
        main->Load();
        splash->close();
        main->show();
        (void)QTest::qWaitForWindowExposed(main);
        // Tearing down both windows is kept off the clock; each iteration starts from new ones.
        state.PauseTiming();
        delete splash;
        delete main;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWithoutDelay)->Unit(benchmark::kMillisecond);

static void BM_SplashDelay(benchmark::State& state) {
    for (auto _ : state) bv::busyDelay(3000000);
}
BENCHMARK(BM_SplashDelay)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed. A non-empty
    // value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
