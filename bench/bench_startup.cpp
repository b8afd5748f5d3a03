// Building screens from their definitions, and drawing the pictures.
#include "app/catalogue.h"
#include "resources/pictures.h"
#include "shell/builder.h"
#include "shell/look.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Times construction alone, without painting. Each pass also includes destroying the screen at the
// end of the loop body.
void BM_BuildMainMenu(benchmark::State &state)
{
    for (auto _ : state) {
        auto screen = tetrasec::shell::buildScreen(tetrasec::shell::mainMenuScreen());
        benchmark::DoNotOptimize(screen.get());
    }
}
BENCHMARK(BM_BuildMainMenu)->Unit(benchmark::kMicrosecond);

void BM_RenderMainMenu(benchmark::State &state)
{
    // Built once outside the loop, so the figure covers painting and the conversion to an image.
    auto screen = tetrasec::shell::buildScreen(tetrasec::shell::mainMenuScreen());
    for (auto _ : state) {
        QImage shot = screen->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(BM_RenderMainMenu)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor chooses the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fonts are registered before any benchmark runs, which keeps that one-time cost out of the
    // figures.
    tetrasec::shell::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
