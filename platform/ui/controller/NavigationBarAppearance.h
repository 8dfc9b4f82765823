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
    // Painted over the blur; absent leaves only the blur (or nothing).
    std::optional<graphics::Color> backgroundColor;
    // Drawn over the bar, above the colour, when present.
    std::optional<graphics::Image> backgroundImage;
    // The translucent blur behind the bar's background colour.
    bool hasBackgroundEffect = true;
    // The line below the bar; absent draws none.
    std::optional<graphics::Color> shadowColor;
    // Shown instead of the shadow colour when present.
    std::optional<graphics::Image> shadowImage;
    // The title's font and colour; empty uses the defaults.
    graphics::TextAttributes titleTextAttributes;

    // A translucent blurred background with a thin shadow (the default).
    void configureWithDefaultBackground();
    // An opaque background in the system background colour, with the shadow.
    void configureWithOpaqueBackground();
    // No background, blur or shadow at all.
    void configureWithTransparentBackground();

    // Two appearances are equal when every setting is.
    friend bool operator==(const NavigationBarAppearance&, const NavigationBarAppearance&) = default;
};

} // namespace ui
