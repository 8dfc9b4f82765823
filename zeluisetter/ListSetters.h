#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Size.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/runtime/ClassName.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace zelui {

// Registration from interface files: each name in order, its nib loaded from
// the main bundle and registered under that same name.
ZELUI_API void registerCellNibs(ui::TableView& table, const std::vector<std::string>& classNames);
ZELUI_API void registerHeaderFooterNibs(ui::TableView& table, const std::vector<std::string>& classNames);
ZELUI_API void registerCellNibs(ui::CollectionView& collection, const std::vector<std::string>& classNames);
ZELUI_API void registerSupplementaryNibs(ui::CollectionView& collection,
                                         const std::vector<std::string>& classNames, const std::string& kind);

namespace setter {

// A delegate or data source of either list view; the object may serve both.
template <class Delegate> struct ListDelegate {
    std::shared_ptr<Delegate> value;
    void apply(ui::TableView& table) const requires std::convertible_to<Delegate*, ui::TableViewDelegate*> {
        table.setDelegate(value);
    }
    void apply(ui::CollectionView& collection)
        const requires std::convertible_to<Delegate*, ui::CollectionViewDelegate*> {
        collection.setDelegate(value);
    }
};
template <class DataSource> struct ListDataSource {
    std::shared_ptr<DataSource> value;
    void
    apply(ui::TableView& table) const requires std::convertible_to<DataSource*, ui::TableViewDataSource*> {
        table.setDataSource(value);
    }
    void apply(ui::CollectionView& collection)
        const requires std::convertible_to<DataSource*, ui::CollectionViewDataSource*> {
        collection.setDataSource(value);
    }
};

// The classes' own names, as declared, without namespaces. A class with a
// create() of its own is also made known to the class registry, so the
// interface file can name it, for as long as the code that names it here
// stays loaded (the static belongs to the program or library that calls).
template <class Class> std::string registeredName() {
    if constexpr (requires {
                      { Class::create() } -> std::convertible_to<std::shared_ptr<Class>>;
                  }) {
        static const ui::Installation installed = ui::ClassRegistry::shared().install<Class>();
    }
    return ui::simpleClassName(typeid(Class));
}

// Braced lists run left to right, so the names keep the caller's order.
template <class... Classes> std::vector<std::string> registeredNames() {
    return {registeredName<Classes>()...};
}

template <class... Classes> struct RegisterWithNib {
    // Cell classes of a table (an empty list registers nothing).
    void apply(ui::TableView& table) const requires(std::derived_from<Classes, ui::TableViewCell>&&...) {
        registerCellNibs(table, registeredNames<Classes...>());
    }
    void apply(ui::TableView& table) const
        requires(sizeof...(Classes) > 0 &&
                 (std::derived_from<Classes, ui::TableViewHeaderFooterView> && ...)) {
        registerHeaderFooterNibs(table, registeredNames<Classes...>());
    }
    void apply(ui::CollectionView& collection) const
        requires(std::derived_from<Classes, ui::CollectionViewCell>&&...) {
        registerCellNibs(collection, registeredNames<Classes...>());
    }
};
template <class... Classes> struct RegisterSupplementaryWithNib {
    std::string kind;
    void apply(ui::CollectionView& collection) const
        requires(std::derived_from<Classes, ui::CollectionReusableView>&&...) {
        registerSupplementaryNibs(collection, registeredNames<Classes...>(), kind);
    }
};

struct ZELUI_API AllowsMultipleSelection {
    bool value;
    void apply(ui::TableView& table) const;
    void apply(ui::CollectionView& collection) const;
};

// Table view.
struct ZELUI_API RowHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API EstimatedRowHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API SectionHeaderHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API SectionFooterHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API EstimatedSectionHeaderHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API EstimatedSectionFooterHeight {
    double value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API SeparatorStyle {
    ui::TableViewCellSeparatorStyle value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API SeparatorColor {
    graphics::Color value;
    void apply(ui::TableView& table) const;
};
struct ZELUI_API SeparatorInset {
    graphics::EdgeInsets value;
    void apply(ui::TableView& table) const;
};

// Collection view.
struct ZELUI_API Layout {
    std::shared_ptr<ui::CollectionViewLayout> value;
    void apply(ui::CollectionView& collection) const;
};
// Flow layouts only: any other layout is left as it is.
struct ZELUI_API ScrollDirection {
    ui::ScrollDirection value;
    void apply(ui::CollectionView& collection) const;
};
// Flow layouts only: any other layout is left as it is.
struct ZELUI_API EstimatedItemSize {
    graphics::Size value;
    void apply(ui::CollectionView& collection) const;
};
struct ZELUI_API AllowsSelection {
    bool value;
    void apply(ui::CollectionView& collection) const;
};
struct ZELUI_API VerticalScrollIndicatorVisible {
    bool value;
    void apply(ui::CollectionView& collection) const;
};
struct ZELUI_API HorizontalScrollIndicatorVisible {
    bool value;
    void apply(ui::CollectionView& collection) const;
};

} // namespace setter

template <class Delegate> setter::ListDelegate<Delegate> delegate(std::shared_ptr<Delegate> delegate) {
    return {std::move(delegate)};
}
template <class DataSource>
setter::ListDataSource<DataSource> dataSource(std::shared_ptr<DataSource> dataSource) {
    return {std::move(dataSource)};
}
template <class... Classes> setter::RegisterWithNib<Classes...> registerWithNib() {
    return {};
}
template <class... Classes>
setter::RegisterSupplementaryWithNib<Classes...> registerWithNib(std::string forSupplementaryViewOfKind) {
    return {std::move(forSupplementaryViewOfKind)};
}
inline setter::AllowsMultipleSelection allowsMultipleSelection(bool allows) {
    return {allows};
}
inline setter::RowHeight rowHeight(double height) {
    return {height};
}
inline setter::EstimatedRowHeight estimatedRowHeight(double height) {
    return {height};
}
inline setter::SectionHeaderHeight sectionHeaderHeight(double height) {
    return {height};
}
inline setter::SectionFooterHeight sectionFooterHeight(double height) {
    return {height};
}
inline setter::EstimatedSectionHeaderHeight estimatedSectionHeaderHeight(double height) {
    return {height};
}
inline setter::EstimatedSectionFooterHeight estimatedSectionFooterHeight(double height) {
    return {height};
}
inline setter::SeparatorStyle separatorStyle(ui::TableViewCellSeparatorStyle style) {
    return {style};
}
inline setter::SeparatorColor separatorColor(graphics::Color color) {
    return {color};
}
inline setter::SeparatorInset separatorInset(graphics::EdgeInsets inset) {
    return {inset};
}
inline setter::Layout layout(std::shared_ptr<ui::CollectionViewLayout> layout) {
    return {std::move(layout)};
}
inline setter::ScrollDirection scrollDirection(ui::ScrollDirection direction) {
    return {direction};
}
inline setter::EstimatedItemSize estimatedItemSize(graphics::Size size) {
    return {size};
}
inline setter::AllowsSelection allowsSelection(bool allows) {
    return {allows};
}
inline setter::VerticalScrollIndicatorVisible setVerticalScrollIndicatorVisible(bool visible) {
    return {visible};
}
inline setter::HorizontalScrollIndicatorVisible setsHorizontalScrollIndicatorVisible(bool visible) {
    return {visible};
}

} // namespace zelui
