#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/runtime/Installation.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace ui {

// Per-class table of operations reachable by selector name ("setupPosition:",
// "popViewControllerAnimated:"). The platform exposes a few of its own
// operations here; a library adds its operations, or replaces a member of a
// platform class for every instance in the process, with an installation
// kept in a static object: made when the library is loaded, undone when it is
// unloaded, after which the operation it covered (if any) answers again.
//
//     const ui::Installation viewDidLoad = ui::SelectorTable::shared().install<ui::NavigationController>(
//         "viewDidLoad", [](ui::NavigationController& controller, const ui::Arguments&) {
//             controller.ViewController::viewDidLoad();
//             return std::any{};
//         });
//
// `add` enters an operation for the life of the process: for the platform
// itself and for a program's own code, never for a library that may be
// unloaded. Under one class and selector the latest entry answers.
//
// Which members consult the table before running is stated in their headers.
class PLATFORM_API SelectorTable {
public:
    // An operation entered in the table: given the receiver and arguments, it answers (an empty any for
    // none).
    using Method = std::function<std::any(Object& receiver, const Arguments& arguments)>;

    // The process-wide table; it lives as long as the process.
    static SelectorTable& shared();

    // Adds the operation of class `owner` under `selector` for good,
    // replacing one that was added (not installed) before.
    void add(std::type_index owner, std::string selector, Method method);
    // Adds the operation of `Receiver` for good; `method` gets the receiver already cast.
    template <class Receiver>
    void add(std::string selector, std::function<std::any(Receiver&, const Arguments&)> method) {
        add(typeid(Receiver), std::move(selector), forReceiver(std::move(method)));
    }
    // Adds the operation for as long as the installation is kept.
    [[nodiscard]] Installation install(std::type_index owner, std::string selector, Method method);
    // Installs the operation of `Receiver` for as long as the installation is kept.
    template <class Receiver>
    [[nodiscard]] Installation install(std::string selector,
                                       std::function<std::any(Receiver&, const Arguments&)> method) {
        return install(typeid(Receiver), std::move(selector), forReceiver(std::move(method)));
    }
    // Removes every operation of `owner` under `selector`.
    bool remove(std::type_index owner, std::string_view selector);

    // The operation that class `owner` itself has under `selector` (not inherited).
    std::optional<Method> method(std::type_index owner, std::string_view selector) const;
    // The operation the receiver answers to: its own class first, then its bases.
    std::optional<Method> resolve(const Object& receiver, std::string_view selector) const;

private:
    // Installed entries carry their own number; added ones carry none.
    struct Entry {
        std::uint64_t installation = 0;
        Method method;
    };

    SelectorTable() = default;
    template <class Receiver>
    static Method forReceiver(std::function<std::any(Receiver&, const Arguments&)> method) {
        return [method = std::move(method)](Object& receiver, const Arguments& arguments) {
            return method(dynamic_cast<Receiver&>(receiver), arguments);
        };
    }
    void uninstall(std::type_index owner, const std::string& selector, std::uint64_t installation);

    mutable std::mutex m_mutex;
    std::uint64_t m_lastInstallation = 0;
    // The latest entry of each list answers.
    std::map<std::type_index, std::map<std::string, std::vector<Entry>, std::less<>>> m_methods;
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
