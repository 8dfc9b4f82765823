#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Point.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"
#include "zelutils/uikit/view/GradientDirection.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

// Lays the view out, then puts a linear gradient over its bounds beneath all
// its other sublayers. The gradient keeps that size when the view changes.
// No locations spreads the colours evenly.
ZEL_API void addGradientLayer(ui::View& view, const std::vector<graphics::Color>& colors,
                              const std::optional<std::vector<double>>& locations,
                              GradientDirection gradientDirection);

// Puts a gradient over the view's bounds, above all its sublayers, that shows
// only through a ring: the circle inscribed in the view's left square (centre
// and radius from the frame height H: (H/2, H/2), H/2) stroked `borderWidth`
// wide.
ZEL_API void addCircularGradientLayer(ui::View& view, const std::vector<graphics::Color>& colors,
                                      const std::optional<std::vector<double>>& locations,
                                      GradientDirection gradientDirection, double borderWidth);

// Turns the view into a down-pointing triangle of its background colour, as
// wide as the view and half as high, at its top; the view itself becomes clear.
ZEL_API void drawTriangleDown(ui::View& view);

// A straight line from start to end as the uppermost sublayer, named `id`.
// No pattern draws it solid.
ZEL_API void makeDashedLine(ui::View& view, const std::string& id, graphics::Point startPosition,
                            graphics::Point endPosition, double tickness,
                            const std::optional<graphics::Color>& fillColor, const graphics::Color& dashColor,
                            const std::optional<std::vector<double>>& pattern);

// A rounded rectangle along the view's frame size as the uppermost sublayer,
// named `id`, with round line joins.
ZEL_API void makeDashedBorder(ui::View& view, const std::string& id, double tickness,
                              const std::optional<graphics::Color>& fillColor,
                              const graphics::Color& dashColor,
                              const std::optional<std::vector<double>>& pattern, double cornerRaduis);

// Removes every sublayer named `id`; the others keep their order.
ZEL_API void removeDashedBorderLine(ui::View& view, const std::string& id);

// The view's layer rendered at its frame size and the main screen's scale.
ZEL_API graphics::Image asImage(ui::View& view);

} // namespace zel
