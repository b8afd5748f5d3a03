// Per screen: building it from its definition plus its first paint, offscreen.
// First the cold figure (each screen once, its pictures drawn for the first time),
// then the steady state with Google Benchmark.
#include "app/catalogue.h"
#include "shell/builder.h"
#include "shell/look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void firstShow(const tetrasec::shell::ScreenDef &def)
{
    auto screen = tetrasec::shell::buildScreen(def);
    QImage shot = screen->grab().toImage();
    benchmark::DoNotOptimize(shot.constBits());
}

void coldFirstShows(const tetrasec::shell::Catalogue &c)
{
    // The process's one-time font set-up, which would otherwise fall on the first screen:
    // reading the system's fonts, making the built-in ones known, the first use of each face.
    QElapsedTimer fonts;
    fonts.start();
    benchmark::DoNotOptimize(QFontDatabase::families().size());
    QElapsedTimer registration;
    registration.start();
    tetrasec::shell::registerFonts();
    const double registered = double(registration.nsecsElapsed()) / 1e6;
    for (const char *face : {"MS Sans Serif", "a_Rewinder", "a_AvanteTitlerCpsUpC", "a_AvanteBsNr", "a_Alterna"})
        benchmark::DoNotOptimize(QFontMetrics(tetrasec::shell::makeFont({face, 9, 700})).height());
    std::printf("font set-up %.2f ms\n", double(fonts.nsecsElapsed()) / 1e6);
    std::printf("font registration %.2f ms\n", registered);

    std::vector<double> ms;
    std::printf("%-16s %10s\n", "screen (cold)", "ms");
    for (const tetrasec::shell::CatalogueEntry &entry : c.screens) {
        const tetrasec::shell::ScreenDef *def = entry.def;
        QElapsedTimer t;
        t.start();
        firstShow(*def);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        std::printf("%-16s %10.2f\n", def->name, ms.back());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("median %.2f ms, worst %.2f ms\n\n", sorted[sorted.size() / 2], sorted.back());
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tetrasec::shell::Catalogue c = tetrasec::app::catalogue();
    coldFirstShows(c);
    for (const tetrasec::shell::CatalogueEntry &entry : c.screens) {
        const tetrasec::shell::ScreenDef *def = entry.def;
        const auto firstShows = [def](benchmark::State &state) {
            for (auto _ : state)
                firstShow(*def);
        };
        benchmark::RegisterBenchmark((std::string("BM_FirstShow/") + def->name).c_str(), firstShows)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
