// The widget's render alone: layout of the entry's view and drawing it at
// scale 3, per family, without process start, fetch or PNG encoding (the PNG
// write is measured on its own).

#include "platform/widgethost/host/EntryRenderer.h"
#include "widget/bundle/LockScreenWidgetBundle.h"
#include "widget/timeline/PlantEntry.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace dewdrop;

// Each call builds a fresh LockScreenWidgetBundle and takes the configuration at `index`; the
// benchmarks below use 0 as the circular family and 1 as the rectangular one.
widgethost::WidgetConfiguration widget(std::size_t index) {
    return LockScreenWidgetBundle().body().at(index)->body();
}

// The static local is created on the first call only, so later calls, including those inside timed
// loops, just copy the shared pointer and never reload the assets.
std::shared_ptr<const widgethost::AssetCatalog> assets() {
    static auto catalog =
        widgethost::AssetCatalog::create(foundation::Bundle::open(DEWDROP_WIDGET_RESOURCES_DIR));
    return catalog;
}

// A fixed entry with two upcoming tasks, so every run lays out and draws the same content.
widgethost::AnyEntry upcomingEntry() {
    PlantEntry entry{std::chrono::system_clock::now(),
                     Tasks{.upcomingTasks = std::vector<Task>{
                               Task{.userPlantID = 7, .name = "Monstera", .intervalDays = 7, .day = 3},
                               Task{.userPlantID = 9, .name = "Snake Plant", .intervalDays = 14, .day = 9}}}};
    // The entry's own date goes beside it, and the entry itself is held behind a shared pointer to
    // const.
    return {entry.date, std::make_shared<const PlantEntry>(entry)};
}

void renderFamily(benchmark::State& state, std::size_t index) {
    // The configuration and the entry are built before the loop, so each iteration times only
    // drawEntry at scale 3.
    const auto configuration = widget(index);
    const auto entry = upcomingEntry();
    for (auto _ : state) {
        auto image = widgethost::drawEntry(configuration, entry, assets(), 3);
        // DoNotOptimize keeps the unused image from being optimised away.
        benchmark::DoNotOptimize(image);
    }
}

void BM_RenderCircular(benchmark::State& state) {
    renderFamily(state, 0);
}
void BM_RenderRectangular(benchmark::State& state) {
    renderFamily(state, 1);
}

// Layout alone: set against BM_RenderRectangular, it shows how much of a render is drawing.
void BM_LayoutRectangular(benchmark::State& state) {
    const auto configuration = widget(1);
    const auto entry = upcomingEntry();
    for (auto _ : state) {
        auto root = widgethost::layoutEntry(configuration, entry, assets());
        benchmark::DoNotOptimize(root);
    }
}

void BM_WritePNGRectangular(benchmark::State& state) {
    // The image is drawn once before the loop, and each iteration rewrites the same temporary
    // file, which is deleted after the run.
    const auto image = widgethost::drawEntry(widget(1), upcomingEntry(), assets(), 3);
    const auto path = std::filesystem::temp_directory_path() / "widget-render-bench.png";
    for (auto _ : state)
        benchmark::DoNotOptimize(image.writePNG(path));
    std::filesystem::remove(path);
}

// All four results are reported in milliseconds.
BENCHMARK(BM_RenderCircular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderRectangular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutRectangular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePNGRectangular)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads the benchmark flags and runs every benchmark registered above.
BENCHMARK_MAIN();
