#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/runtime/ClassName.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace ui {

// Makes objects from their class's simple name, for interface files (Nib):
// a file names classes as text, and this table turns each name into a new
// instance. The platform's own views and controls are registered from the
// start; an application registers its own classes, by their simple names:
//
//     ui::ClassRegistry::shared().add<PlantCell>(); // needs a static PlantCell::create()
//     auto cell = ui::ClassRegistry::shared().make("PlantCell");
class PLATFORM_API ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    static ClassRegistry& shared();

    // Adds or replaces the factory of `className`.
    void add(std::string className, Factory factory);
    template <class T>
    requires requires {
        { T::create() } -> std::convertible_to<std::shared_ptr<T>>;
    }
    void add() {
        add(simpleClassName(typeid(T)), [] { return std::shared_ptr<Object>(T::create()); });
    }

    bool contains(std::string_view className) const;
    // A new instance, or null for a name that is not registered.
    std::shared_ptr<Object> make(std::string_view className) const;

private:
    ClassRegistry();

    mutable std::mutex m_mutex;
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace ui
