/*
 * Styles a navigation bar in one of two ways by system version: from 15.0 through appearance
 * objects, earlier through the bar's direct properties. changeTransparency picks values and hands
 * them to changeProperties, which applies whichever path usesAppearances selects. The shadow,
 * hairline and title helpers work beside it, and revert resets only the direct properties. On
 * older systems changeProperties calls removeShadow and showBottomHairline, so a shadow added or a
 * hairline hidden before it is undone. Those calls therefore belong after it.
 */
#include "zelutils/uikit/NavigationBarStyling.h"

#include "platform/graphics/ImageContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/system/Device.h"

namespace zel {

namespace {

// A 1 × 1 image of the colour; none when no drawing context can be had.
std::optional<graphics::Image> onePointImage(const graphics::Color& color) {
    // A one-by-one canvas; the fill below covers it entirely with the colour.
    auto canvas = graphics::ImageContext::create({1, 1});
    if (!canvas)
        return std::nullopt;
    canvas->context().fill(graphics::Rect{0, 0, 1, 1}, color);
    return canvas->makeImage();
}

// An image without content (no pixels), which the transparent look sets as background.
graphics::Image emptyImage() {
    return graphics::ImageRenderer(graphics::Size{}).image([](graphics::GraphicsContext&) {});
}

bool usesAppearances() {
    // This version check decides, throughout the file, between appearance objects and the older
    // direct bar properties.
    return ui::Device::current().isSystemVersionAtLeast(15, 0);
}

} // namespace

void changeTransparency(ui::NavigationBar& bar, const NavigationBar::Transparency& transparency) {
    if (auto color = transparency.backgroundColor()) {
        // Without a drawing context the bar keeps no background image.
        changeProperties(bar, false, onePointImage(*color), graphics::Color::black(), *color, *color);
        return;
    }
    // Transparent case: translucent, with a content-less background image and clear colours
    // throughout.
    changeProperties(bar, true, emptyImage(), graphics::Color::clear(), graphics::Color::clear(),
                     graphics::Color::clear());
}

void changeTitleTextAttributes(ui::NavigationBar& bar, const graphics::Font& font,
                               const graphics::Color& color) {
    graphics::TextAttributes attributes{.font = font, .foregroundColor = color};
    if (usesAppearances()) {
        // Edited in place and then copied to the scroll-edge appearance, so the title looks the
        // same when content reaches the bar's edge.
        bar.standardAppearance().titleTextAttributes = attributes;
        bar.setScrollEdgeAppearance(bar.standardAppearance());
        return;
    }
    bar.setTitleTextAttributes(attributes);
}

void addShadow(ui::NavigationBar& bar, const graphics::Color& shadowColor, float shadowOpacity,
               graphics::Size shadowOffset, double shadowRadius) {
    const auto& layer = bar.layer();
    layer->setShadowOffset(shadowOffset);
    layer->setShadowRadius(shadowRadius);
    layer->setShadowColor(shadowColor);
    layer->setShadowOpacity(shadowOpacity);
}

void removeShadow(ui::NavigationBar& bar) {
    const auto& layer = bar.layer();
    layer->setShadowOffset({0, 0});
    layer->setShadowRadius(0);
    layer->setShadowColor(graphics::Color::clear());
    layer->setShadowOpacity(0);
}

std::shared_ptr<ui::ImageView> findHairline(ui::View& view) {
    // The view itself is tested before any subview, and a height of 0 also meets the one-point
    // limit.
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(view.shared_from_this());
        image && image->bounds().height() <= 1)
        return image;
    // Depth first: the whole subtree of an earlier subview is searched before the next sibling.
    for (const auto& subview : view.subviews()) {
        if (auto found = findHairline(*subview))
            return found;
    }
    return nullptr;
}

void hideBottomHairline(ui::NavigationBar& bar) {
    if (auto hairline = findHairline(bar))
        hairline->setHidden(true);
}

void showBottomHairline(ui::NavigationBar& bar) {
    if (auto hairline = findHairline(bar))
        hairline->setHidden(false);
}

void changeProperties(ui::NavigationBar& bar, bool isTranslucent,
                      const std::optional<graphics::Image>& backgroundImage,
                      const graphics::Color& shadowColor, const graphics::Color& backgroundColor,
                      const graphics::Color& barTintColor) {
    if (usesAppearances()) {
        ui::NavigationBarAppearance& standard = bar.standardAppearance();
        // Setting the colour after this call keeps the transparent configuration from overwriting
        // it.
        standard.configureWithTransparentBackground();
        standard.backgroundColor = barTintColor;
        // Written back and then copied, so the standard and scroll-edge appearances match.
        bar.setStandardAppearance(standard);
        bar.setScrollEdgeAppearance(bar.standardAppearance());
    } else {
        bar.setBarTintColor(barTintColor);
        // Gets a null shadow image when no drawing context is available.
        bar.setShadowImage(onePointImage(shadowColor));
        bar.setBackgroundImage(backgroundImage, ui::BarMetrics::defaultMetrics);
        bar.setBackgroundColor(backgroundColor);
        // Clears any layer shadow and shows the hairline again, undoing earlier addShadow and
        // hideBottomHairline calls.
        removeShadow(bar);
        showBottomHairline(bar);
    }
    // Applied on both paths, after the version-specific styling.
    bar.setTranslucent(isTranslucent);
}

void revert(ui::NavigationBar& bar) {
    // Passing nullopt hands each of these properties back to the platform's default, while
    // translucency is set off explicitly.
    bar.setBarTintColor(std::nullopt);
    bar.setTranslucent(false);
    bar.setShadowImage(std::nullopt);
    bar.setBackgroundImage(std::nullopt, ui::BarMetrics::defaultMetrics);
    bar.setBackgroundColor(std::nullopt);
}

} // namespace zel
