/*
 * Holds one undo callback and runs it at most once. A move hands the callback over and empties the
 * source, and uninstall clears the member before calling it, so a later call finds nothing to run.
 */
#include "platform/ui/runtime/Installation.h"

#include <utility>

namespace ui {

Installation::Installation(Installation&& other) noexcept
    : m_uninstall(std::exchange(other.m_uninstall, nullptr)) {}

Installation& Installation::operator=(Installation&& other) noexcept {
    if (this != &other) {
        // The entry held now is removed first, so replacing it by assignment still undoes it.
        uninstall();
        m_uninstall = std::exchange(other.m_uninstall, nullptr);
    }
    return *this;
}

Installation::~Installation() {
    uninstall();
}

void Installation::uninstall() {
    if (auto undo = std::exchange(m_uninstall, nullptr))
        undo();
}

} // namespace ui
