#pragma once

#include "platform/foundation/Export.h"

#include <functional>

namespace ui {

// An entry that a library put into one of the process-wide tables (selector
// table, class registry), taken out again when this object goes away. A
// library keeps it in a static object, so unloading the library (whose code
// the entry would call) removes the entry, and whatever the entry covered
// answers again.
class PLATFORM_API Installation {
public:
    Installation() = default;
    // An installation that runs `uninstall` once, when it goes away.
    explicit Installation(std::function<void()> uninstall)
        : m_uninstall(std::move(uninstall)) {}

    // Takes over the other's entry, leaving it empty.
    Installation(Installation&& other) noexcept;
    // Removes the entry held now, then takes over the other's.
    Installation& operator=(Installation&& other) noexcept;
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

private:
    void uninstall();

    std::function<void()> m_uninstall;
};

} // namespace ui
