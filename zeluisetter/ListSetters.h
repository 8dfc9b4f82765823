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
// The same for a table's section headers and footers.
ZELUI_API void registerHeaderFooterNibs(ui::TableView& table, const std::vector<std::string>& classNames);
// The same for a collection's cells.
ZELUI_API void registerCellNibs(ui::CollectionView& collection, const std::vector<std::string>& classNames);
// The same for a collection's supplementary views of `kind`.
ZELUI_API void registerSupplementaryNibs(ui::CollectionView& collection,
                                         const std::vector<std::string>& classNames, const std::string& kind);

namespace setter {

// A delegate or data source of either list view; the object may serve both.
template <class Delegate> struct ListDelegate {
    // As given to zelui::delegate().
    std::shared_ptr<Delegate> value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const requires std::convertible_to<Delegate*, ui::TableViewDelegate*> {
        table.setDelegate(value);
    }
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection)
        const requires std::convertible_to<Delegate*, ui::CollectionViewDelegate*> {
        collection.setDelegate(value);
    }
};
// What zelui::dataSource() makes.
template <class DataSource> struct ListDataSource {
    // As given to zelui::dataSource().
    std::shared_ptr<DataSource> value;
    // Sets the value on `table`.
    void
    apply(ui::TableView& table) const requires std::convertible_to<DataSource*, ui::TableViewDataSource*> {
        table.setDataSource(value);
    }
    // Sets the value on `collection`.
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

// What zelui::registerWithNib() makes.
template <class... Classes> struct RegisterWithNib {
    // Cell classes of a table (an empty list registers nothing).
    void apply(ui::TableView& table) const requires(std::derived_from<Classes, ui::TableViewCell>&&...) {
        registerCellNibs(table, registeredNames<Classes...>());
    }
    // Header and footer view classes of a table.
    void apply(ui::TableView& table) const
        requires(sizeof...(Classes) > 0 &&
                 (std::derived_from<Classes, ui::TableViewHeaderFooterView> && ...)) {
        registerHeaderFooterNibs(table, registeredNames<Classes...>());
    }
    // Cell classes of a collection.
    void apply(ui::CollectionView& collection) const
        requires(std::derived_from<Classes, ui::CollectionViewCell>&&...) {
        registerCellNibs(collection, registeredNames<Classes...>());
    }
};
// What zelui::registerWithNib() makes.
template <class... Classes> struct RegisterSupplementaryWithNib {
    // The supplementary kind (a header or footer of a section) they are for.
    std::string kind;
    // Supplementary view classes of a collection, for `kind`.
    void apply(ui::CollectionView& collection) const
        requires(std::derived_from<Classes, ui::CollectionReusableView>&&...) {
        registerSupplementaryNibs(collection, registeredNames<Classes...>(), kind);
    }
};

// What zelui::allowsMultipleSelection() makes.
struct ZELUI_API AllowsMultipleSelection {
    // As given to zelui::allowsMultipleSelection().
    bool value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};

// Table view.

// What zelui::rowHeight() makes.
struct ZELUI_API RowHeight {
    // As given to zelui::rowHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::estimatedRowHeight() makes.
struct ZELUI_API EstimatedRowHeight {
    // As given to zelui::estimatedRowHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::sectionHeaderHeight() makes.
struct ZELUI_API SectionHeaderHeight {
    // As given to zelui::sectionHeaderHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::sectionFooterHeight() makes.
struct ZELUI_API SectionFooterHeight {
    // As given to zelui::sectionFooterHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::estimatedSectionHeaderHeight() makes.
struct ZELUI_API EstimatedSectionHeaderHeight {
    // As given to zelui::estimatedSectionHeaderHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::estimatedSectionFooterHeight() makes.
struct ZELUI_API EstimatedSectionFooterHeight {
    // As given to zelui::estimatedSectionFooterHeight().
    double value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::separatorStyle() makes.
struct ZELUI_API SeparatorStyle {
    // As given to zelui::separatorStyle().
    ui::TableViewCellSeparatorStyle value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::separatorColor() makes.
struct ZELUI_API SeparatorColor {
    // As given to zelui::separatorColor().
    graphics::Color value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};
// What zelui::separatorInset() makes.
struct ZELUI_API SeparatorInset {
    // As given to zelui::separatorInset().
    graphics::EdgeInsets value;
    // Sets the value on `table`.
    void apply(ui::TableView& table) const;
};

// Collection view.

// What zelui::layout() makes.
struct ZELUI_API Layout {
    // As given to zelui::layout().
    std::shared_ptr<ui::CollectionViewLayout> value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};
// Flow layouts only: any other layout is left as it is.
struct ZELUI_API ScrollDirection {
    // As given to zelui::scrollDirection().
    ui::ScrollDirection value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};
// Flow layouts only: any other layout is left as it is.
struct ZELUI_API EstimatedItemSize {
    // As given to zelui::estimatedItemSize().
    graphics::Size value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};
// What zelui::allowsSelection() makes.
struct ZELUI_API AllowsSelection {
    // As given to zelui::allowsSelection().
    bool value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};
// What zelui::setVerticalScrollIndicatorVisible() makes.
struct ZELUI_API VerticalScrollIndicatorVisible {
    // As given to zelui::setVerticalScrollIndicatorVisible().
    bool value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};
// What zelui::setsHorizontalScrollIndicatorVisible() makes.
struct ZELUI_API HorizontalScrollIndicatorVisible {
    // As given to zelui::setsHorizontalScrollIndicatorVisible().
    bool value;
    // Sets the value on `collection`.
    void apply(ui::CollectionView& collection) const;
};

} // namespace setter

// The list's delegate; the list holds it weakly, so the caller keeps it alive.
template <class Delegate> setter::ListDelegate<Delegate> delegate(std::shared_ptr<Delegate> delegate) {
    return {std::move(delegate)};
}
// The list's data source; the list holds it weakly, so the caller keeps it alive.
// The list's data source; the list holds it weakly, so the caller keeps it alive.
template <class DataSource>
setter::ListDataSource<DataSource> dataSource(std::shared_ptr<DataSource> dataSource) {
    return {std::move(dataSource)};
}
// Registers each class's interface file (named after the class) as the
// reusable cell, header or footer view of that name.
template <class... Classes> setter::RegisterWithNib<Classes...> registerWithNib() {
    return {};
}
// Registers each class's interface file as a supplementary view of the kind given.
template <class... Classes>
setter::RegisterSupplementaryWithNib<Classes...> registerWithNib(std::string forSupplementaryViewOfKind) {
    return {std::move(forSupplementaryViewOfKind)};
}
// Whether several rows or items may be selected at once.
inline setter::AllowsMultipleSelection allowsMultipleSelection(bool allows) {
    return {allows};
}
// The height of every row that does not size itself.
inline setter::RowHeight rowHeight(double height) {
    return {height};
}
// A guess at row heights so the table can size its scrolling before laying rows out.
inline setter::EstimatedRowHeight estimatedRowHeight(double height) {
    return {height};
}
// The height of section headers.
inline setter::SectionHeaderHeight sectionHeaderHeight(double height) {
    return {height};
}
// The height of section footers.
inline setter::SectionFooterHeight sectionFooterHeight(double height) {
    return {height};
}
// A guess at section header heights.
inline setter::EstimatedSectionHeaderHeight estimatedSectionHeaderHeight(double height) {
    return {height};
}
// A guess at section footer heights.
inline setter::EstimatedSectionFooterHeight estimatedSectionFooterHeight(double height) {
    return {height};
}
// Whether rows are separated by a line.
inline setter::SeparatorStyle separatorStyle(ui::TableViewCellSeparatorStyle style) {
    return {style};
}
// The colour of the lines between rows.
inline setter::SeparatorColor separatorColor(graphics::Color color) {
    return {color};
}
// How far the lines between rows stay from the edges.
inline setter::SeparatorInset separatorInset(graphics::EdgeInsets inset) {
    return {inset};
}
// The layout that places the collection's items.
inline setter::Layout layout(std::shared_ptr<ui::CollectionViewLayout> layout) {
    return {std::move(layout)};
}
// The direction a flow layout places items and scrolls in.
inline setter::ScrollDirection scrollDirection(ui::ScrollDirection direction) {
    return {direction};
}
// A guess at item sizes, for a flow layout whose items size themselves.
inline setter::EstimatedItemSize estimatedItemSize(graphics::Size size) {
    return {size};
}
// Whether items may be selected at all.
inline setter::AllowsSelection allowsSelection(bool allows) {
    return {allows};
}
// Whether the vertical scroll indicator shows.
inline setter::VerticalScrollIndicatorVisible setVerticalScrollIndicatorVisible(bool visible) {
    return {visible};
}
// Whether the horizontal scroll indicator shows.
inline setter::HorizontalScrollIndicatorVisible setsHorizontalScrollIndicatorVisible(bool visible) {
    return {visible};
}

} // namespace zelui
