/*
 * Builds the home screen and answers for its table: create fills the starting plant list, and
 * loadView lays out the greeting, the add field, the table and three grids of demo buttons, with
 * the screen as the table's own data source and delegate. Table rows are read straight from
 * m_plants, so addPlant appends to m_plants first and reloads the table after. A row tap and the
 * "Plant details" button both go through openPlant. loadView calls shared_from_this, which works
 * because the private constructor leaves create, which owns the screen in a shared_ptr, as the
 * only way to make one.
 */
#include "HomeScreen.h"

#include "PlantScreen.h"

#include <iostream>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/controls/button/Button.h>
#include <platform/ui/controls/label/Label.h>
#include <zeluisetter/ZelUISetter.h>
#include <zelutils/hud/HUDShortcuts.h>

namespace companion {

namespace {

// The screen's background, the Add and highlighted grid buttons' fill, and the grid buttons'
// resting fill.
const graphics::Color paper{0.95, 0.96, 0.94};
const graphics::Color leafGreen{0.18, 0.56, 0.36};
const graphics::Color mint{0.86, 0.93, 0.88};

// Left and right inset of every row of content; the inner width is the view's width less twice
// this.
constexpr double margin = 16;
// Used both for the table's rows and for its height, which shows 4 rows (208) before it scrolls.
constexpr double rowHeight = 52;
constexpr double buttonHeight = 36;
constexpr double buttonGap = 8;
// Buttons per grid row; buttonGrid places buttons left to right, then wraps.
constexpr int columns = 3;
// Reuse identifier: must be the same string at registerClass and at dequeueReusableCell.
constexpr const char* plantCell = "PlantCell";

// A plant per row: a dot of its leaf colour, its name, and when it wants water.
class PlantCell : public ui::TableViewCell {
public:
    // The dot is 24 by 24 with corner radius 12, so it is drawn as a circle; both labels start at
    // x 52, 12 past the dot's right edge at 40, and stack at y 7 and 29 to fit a 52-high row.
    static std::shared_ptr<PlantCell> create(const graphics::Rect& frame = {}) {
        auto cell = finish(adopt(new PlantCell), frame);
        cell->m_dot = ui::View::create({margin, 14, 24, 24});
        *cell->m_dot | zelui::cornerRadius(12);
        cell->m_name = ui::Label::create({52, 7, 300, 22});
        *cell->m_name | zelui::font(graphics::Font::systemFont(17, graphics::FontWeight::semibold)) |
            zelui::textColor(graphics::Color::label());
        cell->m_schedule = ui::Label::create({52, 29, 300, 18});
        *cell->m_schedule | zelui::font(graphics::Font::systemFont(13)) |
            zelui::textColor(graphics::Color::secondaryLabel());
        // An initializer list needs one element type, so the labels are converted to
        // shared_ptr<View> alongside the dot.
        for (const auto& view : {cell->m_dot, std::shared_ptr<ui::View>(cell->m_name),
                                 std::shared_ptr<ui::View>(cell->m_schedule)})
            cell->contentView()->addSubview(view);
        return cell;
    }

    // Sets all three views on every call, because a dequeued cell may still show the plant it was
    // last used for.
    void show(const Plant& plant) {
        *m_dot | zelui::backgroundColor(plant.leaf);
        *m_name | zelui::text(plant.name);
        *m_schedule | zelui::text("Water " + plant.schedule);
    }

private:
    std::shared_ptr<ui::View> m_dot;
    std::shared_ptr<ui::Label> m_name;
    std::shared_ptr<ui::Label> m_schedule;
};

std::shared_ptr<ui::Label> label(const std::string& text, const graphics::Rect& frame,
                                 const graphics::Font& font, const graphics::Color& color) {
    auto label = ui::Label::create(frame);
    *label | zelui::text(text) | zelui::font(font) | zelui::textColor(color);
    return label;
}

} // namespace

// The four plants are the list shown before the user adds any; AlertDemos is handed the screen it
// presents over.
std::shared_ptr<HomeScreen> HomeScreen::create(std::filesystem::path guideFolder) {
    auto screen = std::shared_ptr<HomeScreen>(new HomeScreen(std::move(guideFolder)));
    screen->setTitle("My plants");
    screen->m_alerts = std::make_unique<AlertDemos>(screen);
    screen->m_plants = {
        {"Boston fern", "today", graphics::Color(0.40, 0.73, 0.42)},
        {"Monstera", "in 2 days", graphics::Color(0.18, 0.49, 0.20)},
        {"Calathea", "in 4 days", graphics::Color(0.56, 0.14, 0.67)},
        {"Pothos", "2 days overdue", graphics::Color(0.98, 0.66, 0.15)},
    };
    return screen;
}

// The base loadView runs first so that view() has a view to lay out below.
void HomeScreen::loadView() {
    ui::ViewController::loadView();
    ui::View& view = *this->view();
    view | zelui::backgroundColor(paper);
    // With a 390-wide view, inner is 358.
    const double width = view.bounds().width();
    const double inner = width - 2 * margin;

    view.addSubview(label("Good morning, Maya", {margin, 16, inner, 30}, graphics::Font::boldSystemFont(24),
                          graphics::Color::label()));
    view.addSubview(label("The Boston fern wants water today. Tap a plant to open it.",
                          {margin, 48, inner, 20}, graphics::Font::systemFont(14),
                          graphics::Color::secondaryLabel()));

    // The field is 88 narrower than the inner width: 80 for the Add button and 8 of gap, since Add
    // starts at width - margin - 80.
    m_newPlant = ui::TextField::create({margin, 80, inner - 88, 40});
    *m_newPlant | zelui::placeholder("New plant's name") |
        zelui::borderStyle(ui::TextBorderStyle::roundedRect) | zelui::font(graphics::Font::systemFont(16)) |
        zelui::backgroundColor(graphics::Color::white());
    auto add = ui::Button::create(ui::ButtonType::custom, {width - margin - 80, 80, 80, 40});
    *add | zelui::title("Add", ui::ControlState::normal) |
        zelui::titleFont(graphics::Font::systemFont(16, graphics::FontWeight::semibold)) |
        zelui::titleColor(graphics::Color::white(), ui::ControlState::normal) |
        zelui::backgroundColor(leafGreen) | zelui::cornerRadius(10);
    add->addAction([this](ui::Control&) { addPlant(); }, ui::ControlEvents::touchUpInside);
    view.addSubview(m_newPlant);
    view.addSubview(add);

    // Starts at 132, 12 below the field's bottom at 120, and ends at 340, leaving 12 before the
    // HUD grid at 352.
    m_table = ui::TableView::create({margin, 132, inner, rowHeight * 4});
    *m_table | zelui::rowHeight(rowHeight) | zelui::separatorColor(graphics::Color::systemGray5()) |
        zelui::backgroundColor(graphics::Color::white()) | zelui::cornerRadius(12) |
        zelui::clipsToBounds(true);
    m_table->registerClass<PlantCell>(plantCell);
    // The same screen is given to the table twice, once through each interface it implements.
    std::shared_ptr<HomeScreen> self = std::static_pointer_cast<HomeScreen>(shared_from_this());
    *m_table | zelui::dataSource(std::static_pointer_cast<ui::TableViewDataSource>(self)) |
        zelui::delegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    view.addSubview(m_table);

    // Grid tops are stacked by hand: 7 HUD buttons make 3 rows, 24 + 3 × 44 = 156 high, ending at
    // 508, so Alerts starts at 512; its 5 buttons make 2 rows, 112 high, ending at 624, so Screens
    // starts at 628.
    view.addSubview(buttonGrid("The HUD", 352,
                               {{"Indicator", [this] { m_hud.showNextIndicator(); }},
                                {"Drawn icon", [this] { m_hud.showNextAnimatedIcon(); }},
                                {"Symbol icon", [this] { m_hud.showNextSymbolIcon(); }},
                                {"Progress", [this] { m_hud.runProgress(); }},
                                {"Success", [this] { m_hud.showSuccessImage(); }},
                                {"Error", [this] { m_hud.showErrorImage(); }},
                                {"Hide HUD", [this] { m_hud.dismiss(); }}}));
    view.addSubview(buttonGrid("Alerts and permissions", 512,
                               {{"One button", [this] { m_alerts->showOneButton(); }},
                                {"Two buttons", [this] { m_alerts->showTwoButtons(); }},
                                {"Care tips", [this] { m_alerts->showMultiline(); }},
                                {"Add a note", [this] { m_alerts->showTextEntry(); }},
                                {"Camera access", [this] { m_alerts->requestCamera(); }}}));
    view.addSubview(buttonGrid("Screens", 628,
                               {{"Plant details", [this] { openPlant(0); }},
                                {"Fern guide (web)", [this] { m_guide.open(*this); }}}));
}

// Lays out a heading and the buttons in rows of `columns`, each button running its function on
// touch-up, and returns the grid for the caller to add.
std::shared_ptr<ui::View>
HomeScreen::buttonGrid(const std::string& heading, double top,
                       std::vector<std::pair<std::string, std::function<void()>>> buttons) {
    // Reads the view's width, so it can only run once the view exists, as from loadView.
    const double width = view()->bounds().width() - 2 * margin;
    // Three buttons share the inner width less two gaps: with 358, each is (358 - 16) / 3 = 114
    // wide.
    const double buttonWidth = (width - (columns - 1) * buttonGap) / columns;
    // Rounds up, so 7 buttons need (7 + 2) / 3 = 3 rows and 3 buttons need 1.
    const int rows = (static_cast<int>(buttons.size()) + columns - 1) / columns;
    auto grid = ui::View::create({margin, top, width, 24 + rows * (buttonHeight + buttonGap)});
    grid->addSubview(label(heading, {0, 0, width, 20},
                           graphics::Font::systemFont(13, graphics::FontWeight::semibold),
                           graphics::Color::secondaryLabel()));
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // Button 4 lands in column 1, row 1: x = 114 + 8 = 122 and y = 24 + 44 = 68.
        const double x = static_cast<double>(index % columns) * (buttonWidth + buttonGap);
        const double y = 24 + static_cast<double>(index / columns) * (buttonHeight + buttonGap);
        auto button = ui::Button::create(ui::ButtonType::custom, {x, y, buttonWidth, buttonHeight});
        *button | zelui::title(buttons[index].first, ui::ControlState::normal) |
            zelui::titleFont(graphics::Font::systemFont(14, graphics::FontWeight::semibold)) |
            zelui::titleColor(leafGreen, ui::ControlState::normal) |
            zelui::titleColor(graphics::Color::white(), ui::ControlState::highlighted) |
            zelui::backgroundColor(mint, ui::ControlState::normal) |
            zelui::backgroundColor(leafGreen, ui::ControlState::highlighted) | zelui::cornerRadius(9);
        // `buttons` is a by-value parameter, so each function can be moved into its action.
        button->addAction([action = std::move(buttons[index].second)](ui::Control&) { action(); },
                          ui::ControlEvents::touchUpInside);
        grid->addSubview(button);
    }
    return grid;
}

// Reloads on every appearance, so the rows match m_plants again after coming back from a pushed
// screen.
void HomeScreen::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    m_table->reloadData();
}

// There is only the one section; the section number is not used.
int HomeScreen::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(m_plants.size());
}

std::shared_ptr<ui::TableViewCell> HomeScreen::cellForRow(ui::TableView& table,
                                                          const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<PlantCell>(plantCell, indexPath);
    // The row is used as an index into m_plants with no check, which holds as long as numberOfRows
    // reports m_plants.size().
    cell->show(m_plants[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void HomeScreen::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Clears the selection first, so the row is no longer selected when the user comes back.
    table.deselectRow(indexPath);
    openPlant(static_cast<std::size_t>(indexPath.row));
}

// Does nothing when the screen is not in a navigation controller or the row is past the list; the
// plant is copied into PlantScreen, so that screen does not change the list.
void HomeScreen::openPlant(std::size_t row) {
    if (auto navigation = navigationController(); navigation && row < m_plants.size())
        navigation->pushViewController(PlantScreen::create(m_plants[row]), true);
}

void HomeScreen::addPlant() {
    // A field with no text counts as empty.
    const std::string name = m_newPlant->text().value_or("");
    // Only an empty name is refused; a name of spaces is added, and so is a name already in the
    // list.
    if (name.empty()) {
        zel::Utils::showHUDOnlyText("Type the plant's name first", 1.5);
        return;
    }
    // Every added plant gets the same schedule and colour.
    m_plants.push_back({name, "in 7 days", graphics::Color::systemTeal()});
    std::cout << "plant added: " << name << std::endl;
    *m_newPlant | zelui::text(std::nullopt);
    m_table->reloadData();
    // Scrolls to the new last row, in section 0; the list holds at least the plant just pushed, so
    // the index is never negative.
    m_table->scrollToRow({0, static_cast<int>(m_plants.size()) - 1}, ui::TableViewScrollPosition::bottom,
                         true);
}

} // namespace companion
