/*
 * Keeps a locked map from class to selector to a list of entries, where the last entry of a list
 * answers. Lookups return copies of the operation, so callers run it outside the lock. Entries
 * that are dropped are destroyed only after the lock is released. Installed entries carry a number
 * from 1 upward, so uninstalling removes just that one entry and lets whatever lies beneath it
 * answer again.
 */
#include "platform/ui/runtime/SelectorTable.h"

#include "platform/ui/runtime/ClassHierarchy.h"

#include <algorithm>

namespace ui {

SelectorTable& SelectorTable::shared() {
    static SelectorTable* table =
        new SelectorTable; // never destroyed: registrars of unloading libraries may still touch it
    return *table;
}

void SelectorTable::add(std::type_index owner, std::string selector, Method method) {
    Method replaced; // destroyed outside the lock: it may be anything
    std::lock_guard lock(m_mutex);
    // A missing class or selector list is created here.
    auto& entries = m_methods[owner][std::move(selector)];
    // Only the added entry (number 0) is replaced, so a selector never holds more than one added
    // entry, and its installed entries stay.
    if (auto found = std::ranges::find(entries, 0u, &Entry::installation); found != entries.end()) {
        replaced = std::move(found->method);
        entries.erase(found);
    }
    // The entry goes to the back, so it answers even over installations made earlier.
    entries.push_back({0, std::move(method)});
}

Installation SelectorTable::install(std::type_index owner, std::string selector, Method method) {
    std::lock_guard lock(m_mutex);
    // Numbering starts at 1, so an installation never matches an added entry's 0.
    const std::uint64_t installation = ++m_lastInstallation;
    m_methods[owner][selector].push_back({installation, std::move(method)});
    // The captured this stays valid because the shared table is allocated once and never deleted.
    return Installation([this, owner, selector = std::move(selector), installation] {
        uninstall(owner, selector, installation);
    });
}

// The entry is found by its number, not its position, so entries installed before or after it are
// left in place.
void SelectorTable::uninstall(std::type_index owner, const std::string& selector,
                              std::uint64_t installation) {
    Method removed; // its destructor runs the installing library's code: outside the lock
    std::lock_guard lock(m_mutex);
    auto owned = m_methods.find(owner);
    if (owned == m_methods.end())
        return;
    auto entries = owned->second.find(selector);
    if (entries == owned->second.end())
        return;
    auto found = std::ranges::find(entries->second, installation, &Entry::installation);
    if (found == entries->second.end())
        return;
    removed = std::move(found->method);
    entries->second.erase(found);
    // An emptied selector list is erased, but the class's map stays, even when it is empty.
    if (entries->second.empty())
        owned->second.erase(entries);
}

bool SelectorTable::remove(std::type_index owner, std::string_view selector) {
    // Declared before the lock, so the removed operations are destroyed after it is released.
    std::vector<Entry> removed;
    std::lock_guard lock(m_mutex);
    auto owned = m_methods.find(owner);
    if (owned == m_methods.end())
        return false;
    auto found = owned->second.find(selector);
    if (found == owned->second.end())
        return false;
    // Installations removed here leave their Installation objects alive. Their later uninstall
    // finds nothing and returns.
    removed = std::move(found->second);
    owned->second.erase(found);
    return true;
}

std::optional<SelectorTable::Method> SelectorTable::method(std::type_index owner,
                                                           std::string_view selector) const {
    std::lock_guard lock(m_mutex);
    auto owned = m_methods.find(owner);
    if (owned == m_methods.end())
        return std::nullopt;
    auto found = owned->second.find(selector);
    if (found == owned->second.end() || found->second.empty())
        return std::nullopt;
    // back() is the latest entry. It is returned as a copy so the caller can run it without the
    // lock.
    return found->second.back().method;
}

std::optional<SelectorTable::Method> SelectorTable::resolve(const Object& receiver,
                                                            std::string_view selector) const {
    // Classes are checked nearest first, and the first one with an entry wins. For example, a
    // subclass with no entry of its own reaches its direct base's entry before any class further
    // up.
    for (std::type_index type : classAncestry(typeid(receiver))) {
        if (auto found = method(type, selector))
            return found;
    }
    return std::nullopt;
}

} // namespace ui
