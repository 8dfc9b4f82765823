/*
 * Draws a contact sheet into one opaque image: a white background, the title at the top left, then
 * a row of rounded cells, each holding the subject's layer tree rendered at startTime plus the
 * frame's index times step, with that offset printed under the cell.
 */
#include "ContactSheet.h"

#include "platform/graphics/AttributedString.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/graphics/Path.h"
#include "platform/ui/layer/LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hudpreview {

namespace {

// Layout sizes in points: outer margin, title band, caption band under the cells and the space
// between cells.
constexpr double margin = 16;
constexpr double titleHeight = 28;
constexpr double captionHeight = 22;
constexpr double gap = 8;

} // namespace

graphics::Image ContactSheet::render(double scale) const {
    const graphics::Size subjectSize = subject->bounds().size;
    // Square cells 30 points larger than the subject's longer side: a 60 by 60 subject gets
    // 90-point cells.
    const double cell = std::max(subjectSize.width, subjectSize.height) + 30;
    // For 11 frames of 90-point cells: 32 + 990 + 80 = 1102 wide and 32 + 28 + 90 + 22 = 172 high.
    const graphics::Size sheet{margin * 2 + frameCount * cell + (frameCount - 1) * gap,
                               margin * 2 + titleHeight + cell + captionHeight};
    graphics::ImageRenderer renderer(sheet, {.scale = scale, .opaque = true});
    return renderer.image([&](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{{0, 0}, sheet}, graphics::Color::white());
        graphics::AttributedString(
            title, {.font = graphics::Font::boldSystemFont(15), .foregroundColor = graphics::Color::label()})
            .draw(context, graphics::Point{margin, margin});
        for (int frame = 0; frame < frameCount; ++frame) {
            const double x = margin + frame * (cell + gap);
            const double y = margin + titleHeight;
            context.fill(graphics::Path::roundedRect({x, y, cell, cell}, 10), cellColor);
            {
                graphics::GraphicsContext::StateSaver saved(context);
                // Centres the subject in its cell; the saver restores the translation before the
                // next cell.
                context.translateBy(x + (cell - subjectSize.width) / 2, y + (cell - subjectSize.height) / 2);
                ui::LayerRenderer::render(*subject->layer(), context, startTime + frame * step);
            }
            // Steps finer than a hundredth of a second need a third decimal.
            const int decimals = std::abs(step * 100 - std::round(step * 100)) > 1e-9 ? 3 : 2;
            const std::string caption = fmt::format("{:.{}f} s", frame * step, decimals);
            graphics::AttributedString text(caption, {.font = graphics::Font::systemFont(11),
                                                      .foregroundColor = graphics::Color::secondaryLabel()});
            const double width = text.size().width;
            text.draw(context, graphics::Point{x + (cell - width) / 2, y + cell + 5});
        }
    });
}

} // namespace hudpreview
