// Configures a few controls of a watering card with chained setters, prints
// what each control ended up with and draws the card's shapes to a PNG (this
// interface platform draws views, layers, borders and shadows; label and
// button texts are laid out but not drawn).
//
//     setters-card [card.png]

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "zeluisetter/ZelUISetter.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

namespace {

// Returns the held text's C string, or "(none)" when the optional is empty; the pointer is only
// valid while the optional passed in is alive, which in the prints below lasts until the end of
// the printf statement.
const char* orNone(const std::optional<std::string>& text) {
    return text ? text->c_str() : "(none)";
}

// One plant pot of the card: a rounded swatch in the plant's colour.
std::shared_ptr<ui::View> pot(graphics::Color color) {
    // Only the width of 72 is set here; the height stays zero until the pots row gets its 72-high
    // frame further down.
    auto view = ui::View::create({0, 0, 72, 0});
    *view | zelui::backgroundColor(color) | zelui::cornerRadius(12) |
        zelui::applySketchShadow(graphics::Color::black(), 0.25f, 0, 2, 8, 0);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Configures a watering card with chained setters and draws its shapes to a PNG",
                 "setters-card"};
    std::string output = "setters-card.png";
    app.add_option("output", output, "The PNG file to write")->capture_default_str();
    // On a parse error or a help request this macro returns from main, so nothing after it runs.
    CLI11_PARSE(app, argc, argv);

    // Neither label is added to the card, so their settings are only read back by the prints
    // below.
    auto title = ui::Label::create();
    *title | zelui::text("Monstera") | zelui::font(graphics::Font::boldSystemFont(20)) |
        zelui::textColor(graphics::Color::label());

    auto detail = ui::Label::create();
    *detail | zelui::text("Water today: 250 ml, the soil is dry two fingers deep") |
        zelui::font(graphics::Font::systemFont(14)) | zelui::textColor(graphics::Color::secondaryLabel()) |
        zelui::numberOfLines(2);

    // The button's frame fixes only its 36 height; each state gets its own title, so selecting it
    // later changes which title is current.
    auto water = ui::Button::create(ui::ButtonType::custom, {0, 0, 0, 36});
    *water | zelui::title("Mark as watered", ui::ControlState::normal) |
        zelui::title("Watered", ui::ControlState::selected) |
        zelui::titleColor(graphics::Color::white(), ui::ControlState::normal) |
        zelui::backgroundColor(graphics::Color::systemGreen()) | zelui::cornerRadius(10);

    auto watered = pot(graphics::Color::systemGreen());
    // Of the three pots, only this one gets a border: red, 3 wide.
    auto thirsty = pot(graphics::Color::systemOrange());
    *thirsty | zelui::borderColor(graphics::Color::systemRed()) | zelui::borderWidth(3);
    // The 0.4 alpha is what the pots line reads back.
    auto resting = pot(graphics::Color::systemTeal());
    *resting | zelui::alpha(0.4);
    auto pots = ui::StackView::create({watered, thirsty, resting});
    *pots | zelui::axis(ui::LayoutAxis::horizontal) | zelui::spacing(16) |
        zelui::distribution(ui::StackDistribution::fillEqually);
    // The row's 72 height plus the column's spacing and the button's 36 give the column's height.
    pots->setFrame({0, 0, 0, 72});

    // The column keeps each row's height and stretches it across the card.
    auto column = ui::StackView::create({pots, water});
    *column | zelui::axis(ui::LayoutAxis::vertical) | zelui::spacing(16);
    // Worked numbers: the width is 288 minus 20 on each side, giving 248. The height is 72 + 16 +
    // 36, giving 124, so the card's 164 leaves 20 below the column as above it.
    column->setFrame({20, 20, 248, 124});

    auto card = ui::View::create({0, 0, 288, 164});
    *card | zelui::backgroundColor(graphics::Color::systemGray6()) | zelui::cornerRadius(16) |
        zelui::borderColor(graphics::Color::systemGray4()) | zelui::borderWidth(1);
    // Only the column is added, so only the pots and the button are rendered inside the card.
    card->addSubview(column);

    std::printf("title: %s, %d line(s)\n", orNone(title->text()), title->numberOfLines());
    std::printf("detail: %s, %d line(s)\n", orNone(detail->text()), detail->numberOfLines());
    std::printf("button: %s / selected %s, corner radius %.0f\n",
                orNone(water->title(ui::ControlState::normal)),
                orNone(water->title(ui::ControlState::selected)), water->layer()->cornerRadius());
    // After selection the current title is the one set for the selected state, "Watered".
    water->setSelected(true);
    std::printf("button once selected: %s\n", orNone(water->currentTitle()));
    // Prints 3, the pots handed to the stack.
    std::printf("pots: %zu side by side, the last at alpha %.1f\n", pots->arrangedSubviews().size(),
                resting->alpha());

    // Renders only the card's layer tree at scale 2, so the PNG is 576 by 328 pixels for the 288
    // by 164 card.
    const auto png = ui::LayerRenderer::image(*card->layer(), 2).writePNG(output);
    // On a write failure the error text goes to stderr and the program exits with 1.
    if (!png) {
        std::fprintf(stderr, "setters-card: %s\n", png.error().c_str());
        return 1;
    }
    std::printf("card: %s\n", output.c_str());
    return 0;
}
