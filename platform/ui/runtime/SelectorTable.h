#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <typeindex>

namespace ui {

// Per-class table of operations reachable by selector name ("setupPosition:",
// "popViewControllerAnimated:"). The platform exposes a few of its own
// operations here; a library adds its operations, or replaces a member of a
// platform class for every instance in the process, from a static registrar
// that runs when the library is loaded:
//
//     static const bool installed = [] {
//         ui::SelectorTable::shared().add<ui::NavigationController>(
//             "viewDidLoad", [](ui::NavigationController& controller, const ui::Arguments&) {
//                 controller.ViewController::viewDidLoad();
//                 return std::any{};
//             });
//         return true;
//     }();
//
// Which members consult the table before running is stated in their headers.
class PLATFORM_API SelectorTable {
public:
    using Method = std::function<std::any(Object& receiver, const Arguments& arguments)>;

    static SelectorTable& shared();

    // Adds or replaces the operation of class `owner` under `selector`.
    void add(std::type_index owner, std::string selector, Method method);
    template <class Receiver>
    void add(std::string selector, std::function<std::any(Receiver&, const Arguments&)> method) {
        add(typeid(Receiver), std::move(selector),
            [method = std::move(method)](Object& receiver, const Arguments& arguments) {
                return method(dynamic_cast<Receiver&>(receiver), arguments);
            });
    }
    bool remove(std::type_index owner, std::string_view selector);

    // The operation that class `owner` itself has under `selector` (not inherited).
    std::optional<Method> method(std::type_index owner, std::string_view selector) const;
    // The operation the receiver answers to: its own class first, then its bases.
    std::optional<Method> resolve(const Object& receiver, std::string_view selector) const;

private:
    SelectorTable() = default;

    mutable std::mutex m_mutex;
    std::map<std::type_index, std::map<std::string, Method, std::less<>>> m_methods;
};

// The argument at `index` when it is there and of type T.
template <class T> std::optional<T> argument(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size())
        return std::nullopt;
    if (const T* value = std::any_cast<T>(&arguments[index]))
        return *value;
    return std::nullopt;
}

} // namespace ui
