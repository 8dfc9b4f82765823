#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/layer/Layer.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"
#include "zelutils/uikit/view/CornerRadiusSide.h"

#include <memory>
#include <optional>
#include <vector>

namespace zel {

// The layer's corner radius. Setting it also masks the content to the
// rounded bounds exactly when the radius is greater than 0.
ZEL_API double cornerRadius(const ui::View& view);
// Sets the radius, and the masking with it.
ZEL_API void setCornerRadius(ui::View& view, double radius);

// The layer's border colour, none when the layer has none. Setting none
// changes nothing: the previous colour stays.
ZEL_API std::optional<graphics::Color> borderColor(const ui::View& view);
// Sets the border colour; none keeps the previous one.
ZEL_API void setBorderColor(ui::View& view, const std::optional<graphics::Color>& color);

// The layer's border width, in points.
ZEL_API double borderWidth(const ui::View& view);
// Sets the layer's border width, in points.
ZEL_API void setBorderWidth(ui::View& view, double width);

// Rounds only the side's corners with the radius; masking to the bounds is
// left as it is, so content is clipped only where masking is already on.
ZEL_API void roundCorners(ui::View& view, View::CornerRadiusSide side, double radius);

// The height of the frame of the view's safe-area layout guide.
ZEL_API double safeAreaHeight(ui::View& view);

// Sets every view's hidden flag to the value, in list order.
ZEL_API void setAllViewsHidden(const std::vector<std::shared_ptr<ui::View>>& views, bool hidden);

// Shadow in the terms of a design tool: `blur` is divided by the main
// screen's scale to give the shadow radius; a `spread` other than 0 makes the
// shadow the layer's bounds grown by it on every side, while 0 clears the
// shadow path so the shadow follows the content.
ZEL_API void applySketchShadow(ui::Layer& layer, const graphics::Color& color, float alpha, double x,
                               double y, double blur, double spread);

namespace View {

// The bottom safe-area inset of the application's key window (the key window
// of the first window scene active in the foreground); 0 without one.
ZEL_API double safeAreaBottomHeight();

} // namespace View

namespace Font {

// The system font of the size and weight in its rounded design, or the plain
// system font when no rounded design is installed.
ZEL_API graphics::Font rounded(double size, graphics::FontWeight weight);

} // namespace Font

} // namespace zel
