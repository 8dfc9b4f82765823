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

namespace ui {

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry* registry = new ClassRegistry; // never destroyed: static registrars may outlive it
    return *registry;
}

ClassRegistry::ClassRegistry() {
    m_factories.emplace("View", [] { return View::create(); });
    m_factories.emplace("ImageView", [] { return ImageView::create(); });
    m_factories.emplace("Label", [] { return Label::create(); });
    m_factories.emplace("Control", [] { return Control::create(); });
    m_factories.emplace("Button", [] { return Button::create(); });
    m_factories.emplace("TextField", [] { return TextField::create(); });
    m_factories.emplace("TextView", [] { return TextView::create(); });
    m_factories.emplace("StackView", [] { return StackView::create(); });
    m_factories.emplace("ScrollView", [] { return ScrollView::create(); });
    m_factories.emplace("TableView", [] { return TableView::create(); });
    m_factories.emplace("TableViewCell", [] { return TableViewCell::create(); });
    m_factories.emplace("TableViewHeaderFooterView", [] { return TableViewHeaderFooterView::create(); });
    m_factories.emplace("CollectionView",
                        [] { return CollectionView::create({}, CollectionViewFlowLayout::create()); });
    m_factories.emplace("CollectionViewCell", [] { return CollectionViewCell::create(); });
    m_factories.emplace("CollectionReusableView", [] { return CollectionReusableView::create(); });
    m_factories.emplace("SearchBar", [] { return SearchBar::create(); });
}

void ClassRegistry::add(std::string className, Factory factory) {
    std::lock_guard lock(m_mutex);
    m_factories.insert_or_assign(std::move(className), std::move(factory));
}

bool ClassRegistry::contains(std::string_view className) const {
    std::lock_guard lock(m_mutex);
    return m_factories.find(className) != m_factories.end();
}

std::shared_ptr<Object> ClassRegistry::make(std::string_view className) const {
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_factories.find(className);
        if (found == m_factories.end())
            return nullptr;
        factory = found->second;
    }
    return factory();
}

} // namespace ui
