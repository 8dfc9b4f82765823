// Configures the controls of a small watering card with chained setters,
// prints what each control ended up with and draws the card to a PNG.
//
//     setters-card [card.png]

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "zeluisetter/ZelUISetter.h"

#include <cstdio>
#include <string>

namespace {

const char* orNone(const std::optional<std::string>& text) {
    return text ? text->c_str() : "(none)";
}

} // namespace

int main(int argc, char** argv) {
    const std::string output = argc > 1 ? argv[1] : "setters-card.png";

    auto title = ui::Label::create();
    *title | zelui::text("Monstera") | zelui::font(graphics::Font::boldSystemFont(20)) |
        zelui::textColor(graphics::Color::label());

    auto detail = ui::Label::create();
    *detail | zelui::text("Water today: 250 ml, the soil is dry two fingers deep") |
        zelui::font(graphics::Font::systemFont(14)) | zelui::textColor(graphics::Color::secondaryLabel()) |
        zelui::numberOfLines(2);

    auto water = ui::Button::create();
    *water | zelui::title("Mark as watered", ui::ControlState::normal) |
        zelui::title("Watered", ui::ControlState::selected) |
        zelui::titleColor(graphics::Color::white(), ui::ControlState::normal) |
        zelui::backgroundColor(graphics::Color::systemGreen()) | zelui::cornerRadius(10);

    auto column = ui::StackView::create({title, detail, water});
    *column | zelui::axis(ui::LayoutAxis::vertical) | zelui::spacing(8);
    column->setFrame({16, 16, 248, 128});

    auto card = ui::View::create({0, 0, 280, 160});
    *card | zelui::backgroundColor(graphics::Color::systemGray6()) | zelui::cornerRadius(16) |
        zelui::borderColor(graphics::Color::systemGray4()) | zelui::borderWidth(1);
    card->addSubview(column);
    card->layoutIfNeeded();

    std::printf("title: %s, %d line(s)\n", orNone(title->text()), title->numberOfLines());
    std::printf("detail: %s, %d line(s)\n", orNone(detail->text()), detail->numberOfLines());
    std::printf("button: %s / selected %s, corner radius %.0f\n",
                orNone(water->title(ui::ControlState::normal)),
                orNone(water->title(ui::ControlState::selected)), water->layer()->cornerRadius());
    water->setSelected(true);
    std::printf("button once selected: %s\n", orNone(water->currentTitle()));

    const auto png = ui::LayerRenderer::image(*card->layer(), 2).writePNG(output);
    if (!png) {
        std::fprintf(stderr, "setters-card: %s\n", png.error().c_str());
        return 1;
    }
    std::printf("card: %s\n", output.c_str());
    return 0;
}
