#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "zelutils/Export.h"

#include <optional>

namespace zel {

// The look of the web view screen, made once per process on first use.
struct ZEL_API ZelWebViewConstants {
    // Behind the page while it loads.
    graphics::Color screenBackgroundColor;
    // The bar above the page.
    graphics::Color titleBarBackgroundColor;
    // The title's font in the bar.
    graphics::Font titleFont;
    // The title's colour in the bar.
    graphics::Color titleColor;
    // The close button's symbol; none where the symbol catalogue lacks it.
    std::optional<graphics::Image> closeButtonImage;
    // The close button's tint.
    graphics::Color closeButtonTint;

    // The one set of constants; safe to call from any thread.
    static const ZelWebViewConstants& shared();
};

} // namespace zel
