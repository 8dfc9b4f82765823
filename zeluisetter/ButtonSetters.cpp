/*
 * Implements the button setters. Most apply calls pass the stored value, plus the control state
 * where there is one, to the matching button method. A background colour is first drawn into a
 * one-pixel image. bounceAnimation chains a shrink and a restore from the main queue, holding the
 * button until the completion runs.
 */
#include "zeluisetter/ButtonSetters.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/graphics/ImageContext.h"

namespace zelui {

namespace setter {

void Title::apply(ui::Button& button) const {
    button.setTitle(value, state);
}

void TitleFont::apply(ui::Button& button) const {
    button.titleLabel()->setFont(value);
}

void TitleColor::apply(ui::Button& button) const {
    button.setTitleColor(value, state);
}

void TitleShadowColor::apply(ui::Button& button) const {
    button.setTitleShadowColor(value, state);
}

void StateImage::apply(ui::Button& button) const {
    button.setImage(value, state);
}

void BackgroundImage::apply(ui::Button& button) const {
    button.setBackgroundImage(value, state);
}

void StateBackgroundColor::apply(ui::Button& button) const {
    // One pixel at scale 1 is enough: the button stretches its background image.
    auto canvas = graphics::ImageContext::create({1, 1}, 1);
    // If the image context cannot be made, the state's background image is cleared rather than
    // left as it was.
    if (!canvas) {
        button.setBackgroundImage(std::nullopt, state);
        return;
    }
    // Filling the whole 1 x 1 rect makes the image a single solid colour.
    canvas->context().fill(graphics::Rect{0, 0, 1, 1}, value);
    button.setBackgroundImage(canvas->makeImage(), state);
}

void ContentEdgeInsets::apply(ui::Button& button) const {
    button.setContentEdgeInsets(value);
}

void TitleEdgeInsets::apply(ui::Button& button) const {
    button.setTitleEdgeInsets(value);
}

void ImageEdgeInsets::apply(ui::Button& button) const {
    button.setImageEdgeInsets(value);
}

void ContentHorizontalAlignment::apply(ui::Button& button) const {
    button.setContentHorizontalAlignment(value);
}

void AddAction::apply(ui::Button& button) const {
    button.addTarget(target, action, events);
}

} // namespace setter

void bounceAnimation(ui::Button& button, double duration, std::function<void()> completion) {
    // shared_from_this requires the button to be owned by a shared_ptr. This strong reference
    // keeps it alive across the queued and animated steps.
    auto held = std::static_pointer_cast<ui::Button>(button.shared_from_this());
    // Dispatching async delays the start until after the current turn, even when called on the
    // main queue.
    foundation::DispatchQueue::main().async([held, duration, completion = std::move(completion)] {
        ui::View::animate(
            duration, [&] { held->setTransform(graphics::AffineTransform::scale(0.9, 0.9)); },
            [held, duration, completion](bool) {
                // The restore starts only in the shrink's completion. The finished flag is
                // ignored, so it runs either way.
                ui::View::animate(
                    duration, [&] { held->setTransform(graphics::AffineTransform::identity()); },
                    [held, completion](bool) {
                        // An empty std::function is skipped, since calling it would throw.
                        if (completion)
                            completion();
                    });
            });
    });
}

} // namespace zelui
