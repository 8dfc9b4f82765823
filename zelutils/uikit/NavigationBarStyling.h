#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Size.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/view/ImageView.h"
#include "zelutils/Export.h"
#include "zelutils/uikit/NavigationBarTransparency.h"

#include <memory>
#include <optional>

namespace zel {

// Opaque in a colour (a 1 × 1 image of it as background, black shadow) or
// transparent (clear everything, translucent), through changeProperties.
ZEL_API void changeTransparency(ui::NavigationBar& bar, const NavigationBar::Transparency& transparency);

// The title's font and colour: in the standard appearance (and as scroll-edge
// appearance) from system version 15.0, else in the bar's title attributes.
ZEL_API void changeTitleTextAttributes(ui::NavigationBar& bar, const graphics::Font& font,
                                       const graphics::Color& color);

// The shadow of the bar's layer: offset, radius, colour and opacity, in this order.
ZEL_API void addShadow(ui::NavigationBar& bar, const graphics::Color& shadowColor, float shadowOpacity,
                       graphics::Size shadowOffset, double shadowRadius);
// Offset (0, 0), radius 0, clear colour, opacity 0.
ZEL_API void removeShadow(ui::NavigationBar& bar);

// The bar's hairline: the first image view at most one point high, searching
// from the bar itself through its subviews depth first. Nothing happens
// without one.
ZEL_API void hideBottomHairline(ui::NavigationBar& bar);
// Shows the hairline again.
ZEL_API void showBottomHairline(ui::NavigationBar& bar);
// The hairline under `view` as described above, or null.
ZEL_API std::shared_ptr<ui::ImageView> findHairline(ui::View& view);

// The common styling step. From system version 15.0 the standard appearance
// gets a transparent background in the bar tint colour and becomes the
// scroll-edge appearance too; earlier versions get the bar tint, a 1 × 1
// shadow image of the shadow colour, the background image for the default
// metrics, the background colour, no layer shadow and a visible hairline.
// Both set the translucency.
ZEL_API void changeProperties(ui::NavigationBar& bar, bool isTranslucent,
                              const std::optional<graphics::Image>& backgroundImage,
                              const graphics::Color& shadowColor, const graphics::Color& backgroundColor,
                              const graphics::Color& barTintColor);

// Clears the older styling properties; appearance objects stay as they are.
ZEL_API void revert(ui::NavigationBar& bar);

} // namespace zel
