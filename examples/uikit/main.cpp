// A small profile screen of a plant-care app, built with the view, image and
// list helpers of ZelUtils and written as a PNG at the screen's scale:
//
//     profile_screen [profile.png]
//
// The avatar is rounded and circled by a gradient ring, the plant card has a
// dashed border, the plants are typed cells of a table, and the notes field
// is a text view with a placeholder.

#include <cstdio>
#include <platform/graphics/Image.h>
#include <platform/ui/controls/label/Label.h>
#include <platform/ui/controls/table/TableView.h>
#include <platform/ui/controls/text/TextView.h>
#include <platform/ui/system/Screen.h>
#include <platform/ui/view/ImageView.h>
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

struct Plant {
    std::string name;
    std::string schedule;
    Color leaf;
};

// One plant per row: a round leaf-coloured badge and the plant's name.
class PlantCell : public ui::TableViewCell {
public:
    static std::shared_ptr<PlantCell> create(const graphics::Rect& frame = {}) {
        auto cell = finish(adopt(new PlantCell), frame);
        cell->m_badge = ui::View::create({16, 12, 32, 32});
        zel::setCornerRadius(*cell->m_badge, 16);
        cell->m_name = ui::Label::create({60, 10, 240, 20});
        cell->m_schedule = ui::Label::create({60, 30, 240, 16});
        cell->m_schedule->setFont(graphics::Font::systemFont(12));
        cell->m_schedule->setTextColor(Color::secondaryLabel());
        for (const auto& view : {cell->m_badge, std::shared_ptr<ui::View>(cell->m_name),
                                 std::shared_ptr<ui::View>(cell->m_schedule)})
            cell->contentView()->addSubview(view);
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
    const std::string output = argc > 1 ? argv[1] : "profile.png";
    ui::Screen::main().setScale(2);

    auto screen = ui::View::create({0, 0, 375, 640});
    screen->setBackgroundColor(zel::Color::getHexColor(0xF6F4EE, 1));

    // A header washed from mint to paper.
    auto header = ui::View::create({0, 0, 375, 150});
    screen->addSubview(header);
    zel::addGradientLayer(*header,
                          {zel::Color::getHexColor(0x9ED8B8, 1), zel::Color::getHexColor(0xF6F4EE, 1)},
                          std::nullopt, zel::GradientDirection::topToBottom);

    // The avatar, rounded, inside a gradient ring.
    auto ring = ui::View::create({135, 40, 104, 104});
    screen->addSubview(ring);
    zel::addCircularGradientLayer(
        *ring, {zel::Color::getHexColor(0xFFB347, 1), zel::Color::getHexColor(0xE0457B, 1)}, std::nullopt,
        zel::GradientDirection::topRightToBottomLeft, 5);
    auto avatar = ui::ImageView::create(graphics::Rect{143, 48, 88, 88});
    avatar->setImage(avatarPicture());
    zel::setCornerRadius(*avatar, 44);
    screen->addSubview(avatar);

    auto name = ui::Label::create({0, 152, 375, 24});
    name->setText("Maya's plants");
    name->setTextAlignment(ui::TextAlignment::center);
    name->setFont(zel::Font::rounded(20, graphics::FontWeight::semibold));
    screen->addSubview(name);

    // The plants, in a card with a dashed border and a soft shadow.
    auto card = ui::View::create({16, 190, 343, 260});
    card->setBackgroundColor(Color::white());
    zel::roundCorners(*card, zel::View::CornerRadiusSide::all, 16);
    zel::applySketchShadow(*card->layer(), Color::black(), 0.12f, 0, 4, 16, 0);
    zel::makeDashedBorder(*card, "cardBorder", 2, std::nullopt, zel::Color::getHexColor(0x3B8E6B, 1),
                          std::vector<double>{6, 4}, 16);
    screen->addSubview(card);

    auto table = ui::TableView::create({8, 8, 327, 244});
    table->setRowHeight(56);
    table->registerClass<PlantCell>(zel::identifier<PlantCell>());
    auto plants = std::make_shared<PlantList>(std::vector<Plant>{
        {"Monstera", "every 7 days", zel::Color::getHexColor(0x2E7D32, 1)},
        {"Fern", "today", zel::Color::getHexColor(0x66BB6A, 1)},
        {"Calathea", "every 6 days", zel::Color::getHexColor(0x8E24AA, 1)},
        {"Pothos", "overdue by 2 days", zel::Color::getHexColor(0xF9A825, 1)},
    });
    table->setDataSource(plants);
    table->reloadData();
    card->addSubview(table);

    // Notes, empty so far: the placeholder shows.
    auto notes = ui::TextView::create({16, 470, 343, 120});
    notes->setBackgroundColor(Color::white());
    zel::setCornerRadius(*notes, 12);
    zel::setBorderWidth(*notes, 1);
    zel::setBorderColor(*notes, zel::Color::color(200, 200, 190, 1));
    zel::setPlaceholder(*notes, "Notes about your plants", graphics::Font::systemFont(15),
                        Color::placeholderText());
    notes->setTextContainerInset({12, 8, 12, 8});
    notes->setFrame(notes->frame()); // the placeholder follows the new insets
    screen->addSubview(notes);

    auto tip = ui::View::create({167, 600, 40, 20});
    tip->setBackgroundColor(zel::Color::getHexColor(0x3B8E6B, 1));
    zel::drawTriangleDown(*tip);
    screen->addSubview(tip);

    const graphics::Image picture = zel::asImage(*screen);
    if (auto written = picture.writePNG(output); !written) {
        std::fprintf(stderr, "%s\n", written.error().c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", output.c_str(), picture.pixelWidth(), picture.pixelHeight());
    return 0;
}
