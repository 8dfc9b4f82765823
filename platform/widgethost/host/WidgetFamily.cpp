/*
 * Maps each widget family to its command-line name, its size in points and its clipping shape, and
 * maps names back to families.
 */
#include "platform/widgethost/host/WidgetFamily.h"

#include "platform/widgethost/view/Shape.h"

namespace widgethost {

std::string_view familyName(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::accessoryCircular:
        return "accessoryCircular";
    case WidgetFamily::accessoryRectangular:
        return "accessoryRectangular";
    }
    // Reached only for a value outside the enum; the result is then an empty view.
    return {};
}

std::optional<WidgetFamily> familyNamed(std::string_view name) {
    // Compares against each family's name in turn, so the lookup is exact and case-sensitive.
    for (auto family : {WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular}) {
        if (familyName(family) == name)
            return family;
    }
    return std::nullopt;
}

graphics::Size displaySize(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::accessoryCircular:
        return {72, 72};
    case WidgetFamily::accessoryRectangular:
        return {160, 72};
    }
    return {};
}

std::shared_ptr<const Shape> familyMask(WidgetFamily family) {
    // Only the circular family is clipped; null means the whole rectangle is kept.
    if (family == WidgetFamily::accessoryCircular)
        return std::make_shared<CircleShape>();
    return nullptr;
}

} // namespace widgethost
