// A library opened at run time by the unloading tests: while it is loaded it
// replaces the navigation controller's pop, adds an operation to every view,
// registers a class of its own and makes interface files build it for "Label".
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/runtime/SelectorTable.h"

namespace {

class ModuleBadge : public ui::View {
public:
    static std::shared_ptr<ModuleBadge> create() { return std::shared_ptr<ModuleBadge>(new ModuleBadge); }
};

const ui::Installation pop = ui::SelectorTable::shared().install<ui::NavigationController>(
    "popViewControllerAnimated:",
    [](ui::NavigationController&, const ui::Arguments&) { return std::any(std::string("module")); });
const ui::Installation greeting = ui::SelectorTable::shared().install<ui::View>(
    "moduleGreeting", [](ui::View&, const ui::Arguments&) { return std::any{}; });
const ui::Installation badge = ui::ClassRegistry::shared().install<ModuleBadge>();
const ui::Installation label = ui::ClassRegistry::shared().install(
    "Label", [] { return std::shared_ptr<ui::Object>(ModuleBadge::create()); });

} // namespace
