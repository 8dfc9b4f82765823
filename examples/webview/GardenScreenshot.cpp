#include "GardenScreenshot.h"

#include <platform/graphics/AttributedString.h>
#include <platform/graphics/ImageRenderer.h>
#include <platform/ui/layer/LayerRenderer.h>

namespace {

void drawBarContents(graphics::GraphicsContext& context, ui::Window& window,
                     ui::NavigationController& navigation) {
    const auto& bar = navigation.navigationBar();
    if (navigation.isNavigationBarHidden() || !bar->topItem())
        return;
    const graphics::Rect frame = bar->convert(bar->bounds(), &window);
    const auto& item = *bar->topItem();

    if (item.title()) {
        graphics::TextAttributes attributes = bar->standardAppearance().titleTextAttributes;
        if (bar->titleTextAttributes())
            attributes = *bar->titleTextAttributes();
        graphics::AttributedString title(*item.title(), attributes);
        const graphics::Size size = title.size();
        title.draw(context, graphics::Point{frame.midX() - size.width / 2, frame.midY() - size.height / 2});
    }
    if (auto close = item.leftBarButtonItem(); close && close->image()) {
        const double side = 22;
        auto image = close->image()->withTintColor(close->tintColor().value_or(bar->tintColor()));
        image.draw(context, graphics::Rect{frame.minX() + 16, frame.midY() - side / 2, side, side});
    }
}

} // namespace

graphics::Image drawScreen(ui::Window& window, ui::NavigationController& navigation, double scale) {
    graphics::ImageRenderer renderer(window.bounds().size, {.scale = scale, .opaque = true});
    return renderer.image([&](graphics::GraphicsContext& context) {
        ui::LayerRenderer::render(*window.layer(), context);
        drawBarContents(context, window, navigation);
    });
}
