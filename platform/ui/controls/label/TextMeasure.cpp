#include "platform/ui/controls/label/TextMeasure.h"

#include "platform/graphics/Handle.h"
#include "platform/graphics/TextSettings.h"

#include <cmath>
#include <pango/pangocairo.h>

namespace ui {

graphics::Size measureText(std::string_view text, const graphics::Font& font, double maxWidth,
                           int numberOfLines, LineBreakMode lineBreakMode) {
    if (text.empty())
        return {0, 0};
    auto context = graphics::TextSettings::makeMeasuringContext();
    graphics::PangoLayoutHandle layout{pango_layout_new(context.get())};
    auto description = font.makeDescription();
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (maxWidth > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), lineBreakMode == LineBreakMode::byCharWrapping
                                                ? PANGO_WRAP_CHAR
                                                : PANGO_WRAP_WORD_CHAR);
    }
    if (numberOfLines > 0) {
        // A negative height tells Pango how many lines to keep.
        pango_layout_set_height(layout.get(), -numberOfLines);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return {std::ceil(static_cast<double>(logical.width) / PANGO_SCALE),
            std::ceil(static_cast<double>(logical.height) / PANGO_SCALE)};
}

} // namespace ui
