/*
 * Builds the screen for one plant: create copies the plant in and uses its name as the title, and
 * viewDidLoad lays out a leaf-coloured circle, the name, the watering schedule and a button. The
 * button confirms the watering with the HUD, then pops back to the list. Its action holds the
 * screen only weakly, so it does not keep the screen alive, and a tap after the screen is gone
 * does nothing.
 */
#include "PlantScreen.h"

#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/controls/button/Button.h>
#include <platform/ui/controls/label/Label.h>
#include <zeluisetter/ZelUISetter.h>
#include <zelutils/hud/ProgressHUD.h>

namespace companion {

std::shared_ptr<PlantScreen> PlantScreen::create(Plant plant) {
    auto screen = std::shared_ptr<PlantScreen>(new PlantScreen(std::move(plant)));
    screen->setTitle(screen->m_plant.name);
    return screen;
}

void PlantScreen::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    ui::View& view = *this->view();
    const double width = view.bounds().width();
    view | zelui::backgroundColor(graphics::Color(0.95, 0.96, 0.94));

    // 120 wide at width / 2 - 60, so it is centred; radius 60, half its side, makes it a circle.
    auto leaf = ui::View::create({width / 2 - 60, 84, 120, 120});
    *leaf | zelui::backgroundColor(m_plant.leaf) | zelui::cornerRadius(60) |
        zelui::applySketchShadow(graphics::Color::black(), 0.2f, 0, 4, 12, 0);
    auto name = ui::Label::create({20, 222, width - 40, 36});
    *name | zelui::text(m_plant.name) | zelui::font(graphics::Font::boldSystemFont(28)) |
        zelui::textAlignment(ui::TextAlignment::center);
    auto schedule = ui::Label::create({20, 262, width - 40, 24});
    *schedule | zelui::text("Water " + m_plant.schedule) | zelui::font(graphics::Font::systemFont(17)) |
        zelui::textColor(graphics::Color::secondaryLabel()) | zelui::textAlignment(ui::TextAlignment::center);
    auto water = ui::Button::create(ui::ButtonType::custom, {40, 320, width - 80, 50});
    *water | zelui::title("Mark as watered", ui::ControlState::normal) |
        zelui::titleFont(graphics::Font::systemFont(17, graphics::FontWeight::semibold)) |
        zelui::titleColor(graphics::Color::white(), ui::ControlState::normal) |
        zelui::backgroundColor(graphics::Color(0.18, 0.56, 0.36)) | zelui::cornerRadius(12);
    // shared_from_this works because create is the only way to make the screen and owns it in a
    // shared_ptr.
    std::weak_ptr<PlantScreen> weakSelf = std::static_pointer_cast<PlantScreen>(shared_from_this());
    water->addAction(
        [weakSelf](ui::Control&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            zel::ProgressHUD::showSucceed(self->m_plant.name + " watered", false, std::nullopt);
            // Pops back to the list only when the screen was pushed; otherwise it stays shown
            // after the HUD.
            if (auto navigation = self->navigationController())
                navigation->popViewController(true);
        },
        ui::ControlEvents::touchUpInside);
    for (const auto& subview : {leaf, std::shared_ptr<ui::View>(name), std::shared_ptr<ui::View>(schedule),
                                std::shared_ptr<ui::View>(water)})
        view.addSubview(subview);
}

} // namespace companion
