#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "zelutils/Export.h"

#include <optional>

namespace zel {

// The look of the web view screen, made once per process on first use.
struct ZEL_API ZelWebViewConstants {
    graphics::Color screenBackgroundColor;
    graphics::Color titleBarBackgroundColor;
    graphics::Font titleFont;
    graphics::Color titleColor;
    std::optional<graphics::Image> closeButtonImage;
    graphics::Color closeButtonTint;

    static const ZelWebViewConstants& shared();
};

} // namespace zel
