#pragma once

#include "platform/ui/controller/ViewController.h"

namespace ui {

// Shows one of several screens at a time, chosen by the selected index.
class PLATFORM_API TabBarController : public ViewController {
public:
    // A tab bar controller over `controllers`, the first selected (none without any).
    static std::shared_ptr<TabBarController>
    create(std::vector<std::shared_ptr<ViewController>> controllers = {});

    // The screens in tab order; the controller owns them.
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_controllers; }
    // Keeps the selection when that screen stays, else selects the first.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers);
    // None without screens.
    std::optional<std::size_t> selectedIndex() const { return m_selected; }
    // An index out of range is ignored.
    void setSelectedIndex(std::size_t index);
    // The screen shown, or null without screens.
    std::shared_ptr<ViewController> selectedViewController() const;
    // A controller that is not one of the screens is ignored.
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    void loadView() override;

protected:
    TabBarController() = default;
    std::vector<std::shared_ptr<ViewController>> appearanceChildren() const override;

private:
    void select(std::optional<std::size_t> index);
    void layOutContent();

    std::vector<std::shared_ptr<ViewController>> m_controllers;
    std::optional<std::size_t> m_selected;
};

} // namespace ui
