#pragma once

#include "platform/foundation/Export.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ui {

// Arguments and results of operations called by selector name.
using Arguments = std::vector<std::any>;

// The root of the interface object model: views, layers, controllers, bar
// items and gesture recognisers are Objects held by std::shared_ptr.
//
// An Object answers operations by selector name (see SelectorTable): target–
// action pairs, notification observers and bar button items name the operation
// they call, and a library can add or replace operations class-wide.
//
//     if (auto result = controller->perform("popViewControllerAnimated:", {true}))
//         ...; // the operation ran; *result is what it returned (maybe empty)
class PLATFORM_API Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();

    // The simple name of the dynamic class, without namespaces ("NavigationController").
    std::string className() const;

    // Whether the class (or a base class) has an operation under `selector`.
    bool responds(std::string_view selector) const;
    // Runs the operation under `selector`; none when the object does not respond.
    std::optional<std::any> perform(std::string_view selector, const Arguments& arguments = {});

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    Object() = default;

    // A member that libraries may replace class-wide starts with this: when the
    // table holds an operation under `selector` for exactly the class `owner`
    // (the class whose member is running), it runs that instead and returns its
    // result. A replacement reaches the base behaviour through a qualified call
    // (`controller.ViewController::viewDidLoad()`), never the virtual member.
    std::optional<std::any> runReplacement(std::type_index owner, std::string_view selector,
                                           const Arguments& arguments = {});
};

} // namespace ui
