/*
 * Measures a plain UTF-8 string in one font by laying it out on a fresh measuring context, with
 * optional wrapping and a line limit, and reading the layout's logical extents.
 */
#include "platform/graphics/cairo/PlainTextMeasure.h"

#include "platform/graphics/cairo/FontDescriptions.h"
#include "platform/graphics/cairo/TextSettings.h"

#include <algorithm>
#include <cmath>

namespace graphics::cairo {

namespace {

// Pango counts 1/1024 points in an int; wider limits mean no limit.
int pangoWidth(double points) {
    // Clamps to G_MAXINT so the conversion cannot overflow: 3,000,000 points is 3,072,000,000
    // units, so it becomes G_MAXINT. It is only called with a positive width.
    return static_cast<int>(std::min(points * PANGO_SCALE, static_cast<double>(G_MAXINT)));
}

} // namespace

Size plainTextSize(std::string_view utf8, const Font& font, double maxWidth, int numberOfLines,
                   bool wrapByCharacter) {
    auto context = TextSettings::makeMeasuringContext();
    PangoLayoutHandle layout{pango_layout_new(context.get())};
    auto description = describe(font);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    if (maxWidth > 0) {
        pango_layout_set_width(layout.get(), pangoWidth(maxWidth));
        pango_layout_set_wrap(layout.get(), wrapByCharacter ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
    if (numberOfLines > 0) {
        // A negative height tells Pango how many lines to keep.
        pango_layout_set_height(layout.get(), -numberOfLines);
        // Pango applies the line limit only when ellipsizing, so the last kept line ends with an
        // ellipsis.
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    // Logical extents, not ink, give the box the text's lines take up, converted from Pango units
    // to points.
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

} // namespace graphics::cairo
