#pragma once

#include "AlertDemos.h"
#include "GardenGuide.h"
#include "HudDemos.h"
#include "Plant.h"

#include <filesystem>
#include <functional>
#include <platform/ui/controller/ViewController.h>
#include <platform/ui/controls/table/TableView.h>
#include <platform/ui/controls/text/TextField.h>
#include <string>
#include <utility>
#include <vector>

namespace companion {

// The companion's first screen: a greeting, a field to add a plant, the
// user's plants (a tap opens one), and a row of buttons for each part of the
// libraries to try: the HUD, the alerts, the permission prompt and the web
// view screen.
class HomeScreen : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // `guideFolder` holds the web view screen's page.
    static std::shared_ptr<HomeScreen> create(std::filesystem::path guideFolder);

    void loadView() override;
    void viewWillAppear(bool animated) override;

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

    // What the buttons do, also for a caller that shows each screen in turn.
    HudDemos& hud() { return m_hud; }
    AlertDemos& alerts() { return *m_alerts; }
    GardenGuide& guide() { return m_guide; }
    // Pushes the plant at `row` of the list.
    void openPlant(std::size_t row);
    // Adds the plant named in the field to the list.
    void addPlant();

private:
    explicit HomeScreen(std::filesystem::path guideFolder)
        : m_guide(std::move(guideFolder)) {}

    std::shared_ptr<ui::View> buttonGrid(const std::string& heading, double top,
                                         std::vector<std::pair<std::string, std::function<void()>>> buttons);

    std::vector<Plant> m_plants;
    std::shared_ptr<ui::TextField> m_newPlant;
    std::shared_ptr<ui::TableView> m_table;
    HudDemos m_hud;
    std::unique_ptr<AlertDemos> m_alerts;
    GardenGuide m_guide;
};

} // namespace companion
