#pragma once

#include "platform/graphics/Color.h"
#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/Angle.h"
#include "platform/widgethost/view/BlendMode.h"
#include "platform/widgethost/view/Environment.h"
#include "platform/widgethost/view/Font.h"

#include <memory>
#include <optional>
#include <string>

namespace widgethost {

class Shape;

// The modifiers that leave a view's size alone: they annotate the view they
// are applied to and act on its own frame when it is drawn.
struct Attributes {
    std::string accessibilityIdentifier;
    // Environment values for the view and everything inside it.
    std::optional<graphics::Color> foregroundColor;
    std::optional<Font> font;
    double opacity = 1;
    std::shared_ptr<const Shape> clipShape;
    Angle rotation;
    BlendMode blendMode = BlendMode::normal;
    Edges ignoredSafeAreaEdges = Edges::none;

    // The environment inside a view with these attributes.
    Environment applied(Environment outer) const {
        if (foregroundColor)
            outer.foregroundColor = *foregroundColor;
        if (font)
            outer.font = *font;
        return outer;
    }
};

} // namespace widgethost
