#pragma once

#include "platform/widgethost/view/Views.h"

#include <concepts>

namespace dewdrop {

// Three colour layers under any content: a deep blue-grey, darkened, and a
// faint red that only lends its saturation to what lies below. Each layer
// fills all the room the widget gets, safe areas included.
template <typename ContentFunction>
requires std::invocable<const ContentFunction&>
struct BackgroundView {
    ContentFunction contentView;

    widgethost::View body() const {
        using namespace widgethost;
        using graphics::Color;
        return ZStack(Alignment::center(),
                      {ColorView(Color(0.118, 0.192, 0.258, 1)).ignoresSafeArea(),
                       ColorView(Color::black().withAlphaComponent(0.4)).ignoresSafeArea(),
                       ColorView(Color(1, 0.2, 0.2, 0.1)).blendMode(BlendMode::saturation).ignoresSafeArea(),
                       View(contentView())});
    }
};

template <typename ContentFunction> BackgroundView(ContentFunction) -> BackgroundView<ContentFunction>;

} // namespace dewdrop
