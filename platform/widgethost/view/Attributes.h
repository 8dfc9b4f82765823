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
    // Names the element in the inspection of a laid-out tree; empty for none.
    std::string accessibilityIdentifier;
    // Environment values for the view and everything inside it.
    std::optional<graphics::Color> foregroundColor;
    // The font for its text; none inherits.
    std::optional<Font> font;
    // Its opacity, 0 to 1.
    double opacity = 1;
    // Clips the drawing to the shape in its frame; null for none.
    std::shared_ptr<const Shape> clipShape;
    // Turns the drawing about the frame's centre.
    Angle rotation;
    // How its drawing combines with what lies below.
    BlendMode blendMode = BlendMode::normal;
    // The edges whose safe area it extends into.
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
