/*
 * Keeps, for each class name, a list of factory entries guarded by one mutex. Entries numbered 0
 * come from the built-in table or from add. Numbered entries come from install and are removed
 * when their Installation calls uninstall. make uses the last entry of a name, so removing the
 * newest entry lets the one before it make the class again. Factories are copied or moved out
 * under the lock and then called or destroyed after it is released, so no factory code runs while
 * the mutex is held.
 */
#include "platform/ui/controls/nib/ClassRegistry.h"

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/collection/CollectionView.h"
#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/search/SearchBar.h"
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/controls/table/TableView.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/view/ImageView.h"

#include <algorithm>

namespace ui {

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry* registry = new ClassRegistry; // never destroyed: static registrars may outlive it
    return *registry;
}

// Runs inside the one-time initialisation of the static in shared(), so it takes no lock. Built-in
// classes are entries numbered 0, so add under one of these names replaces the built-in factory.
ClassRegistry::ClassRegistry() {
    m_factories["View"].push_back({0, [] { return View::create(); }});
    m_factories["ImageView"].push_back({0, [] { return ImageView::create(); }});
    m_factories["Label"].push_back({0, [] { return Label::create(); }});
    m_factories["Control"].push_back({0, [] { return Control::create(); }});
    m_factories["Button"].push_back({0, [] { return Button::create(); }});
    m_factories["TextField"].push_back({0, [] { return TextField::create(); }});
    m_factories["TextView"].push_back({0, [] { return TextView::create(); }});
    m_factories["StackView"].push_back({0, [] { return StackView::create(); }});
    m_factories["ScrollView"].push_back({0, [] { return ScrollView::create(); }});
    m_factories["TableView"].push_back({0, [] { return TableView::create(); }});
    m_factories["TableViewCell"].push_back({0, [] { return TableViewCell::create(); }});
    m_factories["TableViewHeaderFooterView"].push_back(
        {0, [] { return TableViewHeaderFooterView::create(); }});
    m_factories["CollectionView"].push_back(
        {0, [] { return CollectionView::create({}, CollectionViewFlowLayout::create()); }});
    m_factories["CollectionViewCell"].push_back({0, [] { return CollectionViewCell::create(); }});
    m_factories["CollectionReusableView"].push_back({0, [] { return CollectionReusableView::create(); }});
    m_factories["SearchBar"].push_back({0, [] { return SearchBar::create(); }});
}

void ClassRegistry::add(std::string className, Factory factory) {
    Factory replaced; // destroyed outside the lock
    std::lock_guard lock(m_mutex);
    auto& entries = m_factories[std::move(className)];
    // Only the entry numbered 0 is replaced; installed entries under the same name stay. The new
    // entry goes to the back, so it becomes the one make uses, ahead of any earlier installations.
    if (auto found = std::ranges::find(entries, 0u, &Entry::installation); found != entries.end()) {
        replaced = std::move(found->factory);
        entries.erase(found);
    }
    entries.push_back({0, std::move(factory)});
}

Installation ClassRegistry::install(std::string className, Factory factory) {
    std::lock_guard lock(m_mutex);
    // Numbers start at 1 and only grow, so they never equal the 0 of added entries, and uninstall
    // removes exactly the entry made here.
    const std::uint64_t installation = ++m_lastInstallation;
    m_factories[className].push_back({installation, std::move(factory)});
    // The Installation keeps a raw pointer to the registry. The constructor is private and
    // shared() never destroys the one instance it makes, so the pointer stays valid.
    return Installation(
        [this, className = std::move(className), installation] { uninstall(className, installation); });
}

// An unknown name or number does nothing, so a second removal of the same installation is
// harmless.
void ClassRegistry::uninstall(const std::string& className, std::uint64_t installation) {
    Factory removed; // its destructor runs the installing library's code: outside the lock
    std::lock_guard lock(m_mutex);
    auto entries = m_factories.find(className);
    if (entries == m_factories.end())
        return;
    auto found = std::ranges::find(entries->second, installation, &Entry::installation);
    if (found == entries->second.end())
        return;
    removed = std::move(found->factory);
    entries->second.erase(found);
    // Erasing the empty list makes contains report false once a name's last factory is gone.
    if (entries->second.empty())
        m_factories.erase(entries);
}

bool ClassRegistry::contains(std::string_view className) const {
    std::lock_guard lock(m_mutex);
    // The map's std::less<> comparator finds a string_view key without building a std::string.
    return m_factories.find(className) != m_factories.end();
}

std::shared_ptr<Object> ClassRegistry::make(std::string_view className) const {
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_factories.find(className);
        if (found == m_factories.end() || found->second.empty())
            return nullptr;
        // The factory is copied so that it is called after the lock is released. A factory that
        // itself calls make then does not try to lock the non-recursive mutex a second time.
        factory = found->second.back().factory;
    }
    return factory();
}

} // namespace ui
