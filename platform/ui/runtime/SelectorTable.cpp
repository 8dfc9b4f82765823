#include "platform/ui/runtime/SelectorTable.h"

#include "platform/ui/runtime/ClassHierarchy.h"

namespace ui {

SelectorTable& SelectorTable::shared() {
    static SelectorTable* table =
        new SelectorTable; // never destroyed: registrars of unloading libraries may still touch it
    return *table;
}

void SelectorTable::add(std::type_index owner, std::string selector, Method method) {
    std::lock_guard lock(m_mutex);
    m_methods[owner].insert_or_assign(std::move(selector), std::move(method));
}

bool SelectorTable::remove(std::type_index owner, std::string_view selector) {
    std::lock_guard lock(m_mutex);
    auto owned = m_methods.find(owner);
    if (owned == m_methods.end())
        return false;
    auto found = owned->second.find(selector);
    if (found == owned->second.end())
        return false;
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
    if (found == owned->second.end())
        return std::nullopt;
    return found->second;
}

std::optional<SelectorTable::Method> SelectorTable::resolve(const Object& receiver,
                                                            std::string_view selector) const {
    for (std::type_index type : classAncestry(typeid(receiver))) {
        if (auto found = method(type, selector))
            return found;
    }
    return std::nullopt;
}

} // namespace ui
