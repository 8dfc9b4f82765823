/*
 * Three presets that set every field of an appearance except its title text attributes, so
 * choosing a preset fully replaces any earlier background, blur and shadow choice while the title
 * keeps its font and colour.
 */
#include "platform/ui/controller/NavigationBarAppearance.h"

namespace ui {

namespace {

// Used by the default and opaque presets; the transparent preset clears the shadow colour instead,
// so no line is drawn.
const graphics::Color shadowLineColor{0, 0, 0, 0.3};

} // namespace

void NavigationBarAppearance::configureWithDefaultBackground() {
    backgroundColor = graphics::Color::systemBackground().withAlphaComponent(0.8);
    backgroundImage.reset();
    hasBackgroundEffect = true;
    shadowColor = shadowLineColor;
    shadowImage.reset();
}

void NavigationBarAppearance::configureWithOpaqueBackground() {
    backgroundColor = graphics::Color::systemBackground();
    backgroundImage.reset();
    hasBackgroundEffect = false;
    shadowColor = shadowLineColor;
    shadowImage.reset();
}

void NavigationBarAppearance::configureWithTransparentBackground() {
    backgroundColor.reset();
    backgroundImage.reset();
    hasBackgroundEffect = false;
    shadowColor.reset();
    shadowImage.reset();
}

} // namespace ui
