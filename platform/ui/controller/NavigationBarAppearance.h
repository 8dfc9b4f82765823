#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/TextAttributes.h"

#include <optional>

namespace ui {

// The look of a navigation bar in one state (standard, scrolled to the edge):
// background colour or image, blur, the shadow line below and the title's
// text attributes. A value: a bar keeps its own copies.
struct PLATFORM_API NavigationBarAppearance {
    std::optional<graphics::Color> backgroundColor;
    std::optional<graphics::Image> backgroundImage;
    // The translucent blur behind the bar's background colour.
    bool hasBackgroundEffect = true;
    std::optional<graphics::Color> shadowColor;
    std::optional<graphics::Image> shadowImage;
    graphics::TextAttributes titleTextAttributes;

    // A translucent blurred background with a thin shadow (the default).
    void configureWithDefaultBackground();
    // An opaque background in the system background colour, with the shadow.
    void configureWithOpaqueBackground();
    // No background, blur or shadow at all.
    void configureWithTransparentBackground();

    friend bool operator==(const NavigationBarAppearance&, const NavigationBarAppearance&) = default;
};

} // namespace ui
