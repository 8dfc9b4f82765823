// A timeline entry as the host reads it back from an entry file ("date" in
// ISO 8601 and the widget's own fields, nesting bounded before parsing), laid
// out and drawn by each of the widgets.
#include "FuzzInput.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/widgethost/host/EntryFile.h"
#include "platform/widgethost/host/EntryRenderer.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto widgets = dewdrop::LockScreenWidgetBundle().body();
    static const std::shared_ptr<const widgethost::AssetCatalog> assets =
        widgethost::AssetCatalog::create(foundation::Bundle::open(DEWDROP_WIDGET_RESOURCES_DIR));
    const auto json = widgethost::parseEntry(fuzzing::textOf(data, size));
    if (!json)
        return 0;
    for (const auto& widget : widgets) {
        const auto configuration = widget->body();
        const auto entry = configuration.decode(*json);
        if (!entry)
            continue;
        widgethost::layoutEntry(configuration, *entry, assets);
        widgethost::drawEntry(configuration, *entry, assets, 1);
    }
    return 0;
}
