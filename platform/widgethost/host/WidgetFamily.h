#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Size.h"

#include <memory>
#include <optional>
#include <string_view>

namespace widgethost {

class Shape;

// The lock-screen widget families the host shows.
enum class WidgetFamily { accessoryCircular, accessoryRectangular };

// The family's name on the command line ("accessoryCircular").
PLATFORM_API std::string_view familyName(WidgetFamily family);
// The family of that name, or none.
PLATFORM_API std::optional<WidgetFamily> familyNamed(std::string_view name);

// The room a widget of the family gets, in points.
PLATFORM_API graphics::Size displaySize(WidgetFamily family);

// The outline the host cuts a widget of the family to: a circle for the circular
// family, none (the whole rectangle) for the rectangular one.
PLATFORM_API std::shared_ptr<const Shape> familyMask(WidgetFamily family);

} // namespace widgethost
