#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/runtime/ClassName.h"
#include "platform/ui/runtime/Installation.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Makes objects from their class's simple name, for interface files (Nib):
// a file names classes as text, and this table turns each name into a new
// instance. The platform's own views and controls are registered from the
// start; an application registers its own classes, by their simple names:
//
//     ui::ClassRegistry::shared().add<PlantCell>(); // needs a static PlantCell::create()
//     auto cell = ui::ClassRegistry::shared().make("PlantCell");
//
// A library, which may be unloaded while the process goes on, installs its
// classes instead and keeps the installation in a static object: unloading
// the library removes them, and a class it covered is made as before.
//
//     const ui::Installation plantCell = ui::ClassRegistry::shared().install<PlantCell>();
class PLATFORM_API ClassRegistry {
public:
    // Makes a new instance of one class.
    using Factory = std::function<std::shared_ptr<Object>()>;

    // The process-wide registry; it lives as long as the process.
    static ClassRegistry& shared();

    // Adds the factory of `className` for good, replacing one that was
    // added (not installed) before.
    void add(std::string className, Factory factory);
    // Adds class `T` under its simple name for good, made with T::create().
    template <class T>
    requires requires {
        { T::create() } -> std::convertible_to<std::shared_ptr<T>>;
    }
    void add() {
        add(simpleClassName(typeid(T)), [] { return std::shared_ptr<Object>(T::create()); });
    }
    // Adds the factory for as long as the installation is kept; the latest
    // factory of a name makes its objects.
    [[nodiscard]] Installation install(std::string className, Factory factory);
    // Installs class `T` under its simple name for as long as the installation is kept.
    template <class T>
    requires requires {
        { T::create() } -> std::convertible_to<std::shared_ptr<T>>;
    }
    [[nodiscard]] Installation install() {
        return install(simpleClassName(typeid(T)), [] { return std::shared_ptr<Object>(T::create()); });
    }

    // Whether a factory is registered under the name.
    bool contains(std::string_view className) const;
    // A new instance, or null for a name that is not registered.
    std::shared_ptr<Object> make(std::string_view className) const;

private:
    // Installed factories carry their own number; added ones carry none.
    struct Entry {
        std::uint64_t installation = 0;
        Factory factory;
    };

    ClassRegistry();
    void uninstall(const std::string& className, std::uint64_t installation);

    mutable std::mutex m_mutex;
    std::uint64_t m_lastInstallation = 0;
    std::map<std::string, std::vector<Entry>, std::less<>> m_factories;
};

} // namespace ui
