/*
 * Makes the screen's colours, font and close symbol once in a function-local static, whose
 * initialisation C++ guarantees happens once even across threads, and returns that same object on
 * every call.
 */
#include "zelutils/webview/ZelWebViewConstants.h"

namespace zel {

const ZelWebViewConstants& ZelWebViewConstants::shared() {
    static const ZelWebViewConstants constants{
        .screenBackgroundColor = graphics::Color::systemBackground(),
        .titleBarBackgroundColor = graphics::Color::systemBackground(),
        .titleFont = graphics::Font::systemFont(18, graphics::FontWeight::semibold),
        .titleColor = graphics::Color::label(),
        .closeButtonImage = graphics::Image::systemNamed("multiply"),
        .closeButtonTint = graphics::Color::label(),
    };
    return constants;
}

} // namespace zel
