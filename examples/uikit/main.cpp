// A small profile screen of a plant-care app, built with the view, image and
// list helpers of ZelUtils and written as a PNG at the screen's scale:
//
//     profile_screen [profile.png]
//
// Every view is placed by constraints, the labels sized by their text. The
// avatar is rounded and circled by a gradient ring, the plant card has a
// dashed border, the plants are typed cells of a table, and the notes field
// is a text view with a placeholder.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <platform/graphics/Image.h>
#include <platform/ui/controller/ViewController.h>
#include <platform/ui/controls/label/Label.h>
#include <platform/ui/controls/table/TableView.h>
#include <platform/ui/controls/text/TextView.h>
#include <platform/ui/system/Screen.h>
#include <platform/ui/view/ImageView.h>
#include <platform/ui/window/Window.h>
#include <string>
#include <vector>
#include <zelutils/uikit/controls/ListViews.h>
#include <zelutils/uikit/controls/TextInput.h>
#include <zelutils/uikit/image/ColorUtilities.h>
#include <zelutils/uikit/image/ImageUtilities.h>
#include <zelutils/uikit/view/ViewAppearance.h>
#include <zelutils/uikit/view/ViewDecoration.h>

namespace {

using graphics::Color;
using ui::LayoutConstraint;

struct Plant {
    std::string name;
    std::string schedule;
    Color leaf;
};

// Adds the view to the parent, to be placed by constraints.
template <class V> std::shared_ptr<V> placed(ui::View& parent, std::shared_ptr<V> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    return view;
}

// One plant per row: a round leaf-coloured badge, the plant's name and its
// schedule below it.
class PlantCell : public ui::TableViewCell {
public:
    static std::shared_ptr<PlantCell> create(const graphics::Rect& frame = {}) {
        auto cell = finish(adopt(new PlantCell), frame);
        ui::View& content = *cell->contentView();
        cell->m_badge = placed(content, ui::View::create());
        zel::setCornerRadius(*cell->m_badge, 16);
        cell->m_name = placed(content, ui::Label::create());
        cell->m_schedule = placed(content, ui::Label::create());
        cell->m_schedule->setFont(graphics::Font::systemFont(12));
        cell->m_schedule->setTextColor(Color::secondaryLabel());
        const auto& badge = cell->m_badge;
        const auto& name = cell->m_name;
        const auto& schedule = cell->m_schedule;
        LayoutConstraint::activate({
            badge->leadingAnchor().constraintEqualTo(content.leadingAnchor(), 16),
            badge->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
            badge->widthAnchor().constraintEqualToConstant(32),
            badge->heightAnchor().constraintEqualToConstant(32),
            name->leadingAnchor().constraintEqualTo(badge->trailingAnchor(), 12),
            name->centerYAnchor().constraintEqualTo(content.centerYAnchor(), -8),
            schedule->leadingAnchor().constraintEqualTo(name->leadingAnchor()),
            schedule->centerYAnchor().constraintEqualTo(content.centerYAnchor(), 10),
        });
        return cell;
    }

    void show(const Plant& plant) {
        m_badge->setBackgroundColor(plant.leaf);
        m_name->setText(plant.name);
        m_schedule->setText(plant.schedule);
    }

private:
    std::shared_ptr<ui::View> m_badge;
    std::shared_ptr<ui::Label> m_name;
    std::shared_ptr<ui::Label> m_schedule;
};

class PlantList : public ui::TableViewDataSource {
public:
    explicit PlantList(std::vector<Plant> plants)
        : m_plants(std::move(plants)) {}

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(m_plants.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& indexPath) override {
        auto cell = zel::dequeueReusableCell<PlantCell>(table, indexPath);
        cell->show(m_plants[indexPath.row]);
        return cell;
    }

private:
    std::vector<Plant> m_plants;
};

// The avatar: the app's "DefaultAvatar" image when it ships one, else a drawn one.
graphics::Image avatarPicture() {
    if (auto avatar = zel::Image::avatarImage())
        return *avatar;
    return zel::Image::gradientImage(
        {0, 0, 88, 88}, {zel::Color::getHexColor(0xA8E6CF, 1), zel::Color::getHexColor(0x3B8E6B, 1)},
        zel::GradientDirection::topLeftToBottomRight);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws a plant-care profile screen dressed with the helpers of ZelUtils to a PNG",
                 "profile_screen"};
    std::string output = "profile.png";
    app.add_option("output", output, "The PNG file to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The phone: its screen, and a window over all of it with the profile as its root.
    ui::Screen::main().setBounds({0, 0, 375, 640});
    ui::Screen::main().setScale(2);
    auto window = ui::Window::create();
    auto profile = ui::ViewController::create();
    window->setRootViewController(profile);
    ui::View& screen = *profile->view();
    screen.setBackgroundColor(zel::Color::getHexColor(0xF6F4EE, 1));

    auto header = placed(screen, ui::View::create());
    auto ring = placed(screen, ui::View::create());
    auto avatar = placed(screen, ui::ImageView::create(avatarPicture()));
    auto name = placed(screen, ui::Label::create());
    name->setText("Maya's plants");
    name->setTextAlignment(ui::TextAlignment::center);
    name->setFont(zel::Font::rounded(20, graphics::FontWeight::semibold));
    auto card = placed(screen, ui::View::create());
    auto table = placed(*card, ui::TableView::create());
    auto notes = placed(screen, ui::TextView::create());
    auto tip = placed(screen, ui::View::create());
    LayoutConstraint::activate({
        header->topAnchor().constraintEqualTo(screen.topAnchor()),
        header->leadingAnchor().constraintEqualTo(screen.leadingAnchor()),
        header->trailingAnchor().constraintEqualTo(screen.trailingAnchor()),
        header->heightAnchor().constraintEqualToConstant(150),

        ring->topAnchor().constraintEqualTo(screen.topAnchor(), 40),
        ring->centerXAnchor().constraintEqualTo(screen.centerXAnchor()),
        ring->widthAnchor().constraintEqualToConstant(104),
        ring->heightAnchor().constraintEqualToConstant(104),
        avatar->centerXAnchor().constraintEqualTo(ring->centerXAnchor()),
        avatar->centerYAnchor().constraintEqualTo(ring->centerYAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(88),
        avatar->heightAnchor().constraintEqualToConstant(88),

        name->topAnchor().constraintEqualTo(ring->bottomAnchor(), 8),
        name->centerXAnchor().constraintEqualTo(screen.centerXAnchor()),

        card->topAnchor().constraintEqualTo(name->bottomAnchor(), 13),
        card->leadingAnchor().constraintEqualTo(screen.leadingAnchor(), 16),
        card->trailingAnchor().constraintEqualTo(screen.trailingAnchor(), -16),
        card->heightAnchor().constraintEqualToConstant(260),
        table->topAnchor().constraintEqualTo(card->topAnchor(), 8),
        table->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 8),
        table->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -8),
        table->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -8),

        notes->topAnchor().constraintEqualTo(card->bottomAnchor(), 20),
        notes->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        notes->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        notes->heightAnchor().constraintEqualToConstant(120),

        tip->topAnchor().constraintEqualTo(notes->bottomAnchor(), 10),
        tip->centerXAnchor().constraintEqualTo(screen.centerXAnchor()),
        tip->widthAnchor().constraintEqualToConstant(40),
        tip->heightAnchor().constraintEqualToConstant(20),
    });

    // A header washed from mint to paper; the gradient lays the header out first.
    zel::addGradientLayer(*header,
                          {zel::Color::getHexColor(0x9ED8B8, 1), zel::Color::getHexColor(0xF6F4EE, 1)},
                          std::nullopt, zel::GradientDirection::topToBottom);

    // The plants, in a card with a soft shadow.
    card->setBackgroundColor(Color::white());
    zel::roundCorners(*card, zel::View::CornerRadiusSide::all, 16);
    zel::applySketchShadow(*card->layer(), Color::black(), 0.12f, 0, 4, 16, 0);
    table->setRowHeight(56);
    table->registerClass<PlantCell>(zel::identifier<PlantCell>());
    auto plants = std::make_shared<PlantList>(std::vector<Plant>{
        {"Monstera", "every 7 days", zel::Color::getHexColor(0x2E7D32, 1)},
        {"Fern", "today", zel::Color::getHexColor(0x66BB6A, 1)},
        {"Calathea", "every 6 days", zel::Color::getHexColor(0x8E24AA, 1)},
        {"Pothos", "overdue by 2 days", zel::Color::getHexColor(0xF9A825, 1)},
    });
    table->setDataSource(plants);

    // Notes, empty so far: the placeholder shows, and follows the insets when laid out.
    notes->setBackgroundColor(Color::white());
    zel::setCornerRadius(*notes, 12);
    zel::setBorderWidth(*notes, 1);
    zel::setBorderColor(*notes, zel::Color::color(200, 200, 190, 1));
    zel::setPlaceholder(*notes, "Notes about your plants", graphics::Font::systemFont(15),
                        Color::placeholderText());
    notes->setTextContainerInset({12, 8, 12, 8});

    tip->setBackgroundColor(zel::Color::getHexColor(0x3B8E6B, 1));

    // What is drawn from a view's size waits for the layout.
    screen.layoutIfNeeded();
    table->reloadData();
    zel::addCircularGradientLayer(
        *ring, {zel::Color::getHexColor(0xFFB347, 1), zel::Color::getHexColor(0xE0457B, 1)}, std::nullopt,
        zel::GradientDirection::topRightToBottomLeft, 5);
    zel::setCornerRadius(*avatar, 44);
    zel::makeDashedBorder(*card, "cardBorder", 2, std::nullopt, zel::Color::getHexColor(0x3B8E6B, 1),
                          std::vector<double>{6, 4}, 16);
    zel::drawTriangleDown(*tip);

    const graphics::Image picture = zel::asImage(screen);
    if (auto written = picture.writePNG(output); !written) {
        std::fprintf(stderr, "%s\n", written.error().c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", output.c_str(), picture.pixelWidth(), picture.pixelHeight());
    return 0;
}
