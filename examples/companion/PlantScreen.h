#pragma once

#include "Plant.h"

#include <platform/ui/controller/ViewController.h>

namespace companion {

// One plant, pushed from the home screen's list: its name, its schedule and a
// button that waters it and goes back.
class PlantScreen : public ui::ViewController {
public:
    static std::shared_ptr<PlantScreen> create(Plant plant);

    void viewDidLoad() override;

private:
    explicit PlantScreen(Plant plant)
        : m_plant(std::move(plant)) {}

    Plant m_plant;
};

} // namespace companion
