/*
 * Helpers shared by the widget tests: an asset catalog of the extension's images, a layout call
 * that always passes that catalog, and builders for tasks and task lists. `widgetAssets` builds
 * the catalog once and hands the same shared pointer to every caller. `layOut` and the builders
 * depend on it only through that call, so tests can use them in any order.
 */
#pragma once

#include "platform/foundation/files/Bundle.h"
#include "platform/widgethost/layout/Layout.h"
#include "platform/widgethost/render/AssetCatalog.h"
#include "widget/timeline/PlantEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace widget_testing {

// The image assets of the extension, straight from the source tree.
inline std::shared_ptr<const widgethost::AssetCatalog> widgetAssets() {
    // A function-local static, so the bundle is opened and the catalog built only on the first
    // call; later calls and every test in the process share this one catalog.
    static auto assets =
        widgethost::AssetCatalog::create(foundation::Bundle::open(DEWDROP_WIDGET_RESOURCES_DIR));
    return assets;
}

inline widgethost::Element layOut(const widgethost::View& view, graphics::Size size) {
    // Only the assets are set in the layout options; the other options keep their defaults.
    return widgethost::layout(view, size, {.assets = widgetAssets()});
}

inline dewdrop::Task task(std::string name, std::int64_t interval, std::int64_t day, std::int64_t id = 1) {
    // The id defaults to 1, so two tasks built without an id share the same `userPlantID`.
    return dewdrop::Task{.userPlantID = id, .name = std::move(name), .intervalDays = interval, .day = day};
}

// A list of `count` tasks whose first is `first`.
inline std::vector<dewdrop::Task> list(dewdrop::Task first, int count = 1) {
    std::vector<dewdrop::Task> tasks{first};
    // Starts at 1 because `first` already fills slot 0, so a count of 0 or 1 gives just `first`.
    // For a count of 3 it adds "Plant 2" with id 2 and "Plant 3" with id 3, each with interval 5
    // and day 2.
    for (int i = 1; i < count; ++i)
        tasks.push_back(task("Plant " + std::to_string(i + 1), 5, 2, i + 1));
    return tasks;
}

} // namespace widget_testing
