/*
 * Applies the scroll view setters, each forwarding its value unchanged to the view. Two of them,
 * scroll enabling and directional lock, can also be called by selector name. bySelector wraps a
 * setter type into a table method. That method reads an optional bool argument, applies the setter
 * through the same operator| that ordinary chains use, and returns the receiver. The two
 * Installation objects are namespace-scope constants, so the selectors are installed during this
 * unit's static initialization.
 */
#include "zeluisetter/ScrollViewSetters.h"

#include "platform/ui/runtime/SelectorTable.h"

namespace zelui::setter {

void ContentInset::apply(ui::ScrollView& view) const {
    view.setContentInset(value);
}

void ContentInsetAdjustmentBehavior::apply(ui::ScrollView& view) const {
    view.setContentInsetAdjustmentBehavior(value);
}

void IndicatorStyle::apply(ui::ScrollView& view) const {
    view.setIndicatorStyle(value);
}

void ShowsVerticalScrollIndicator::apply(ui::ScrollView& view) const {
    view.setShowsVerticalScrollIndicator(value);
}

void ShowsHorizontalScrollIndicator::apply(ui::ScrollView& view) const {
    view.setShowsHorizontalScrollIndicator(value);
}

void KeyboardDismissMode::apply(ui::ScrollView& view) const {
    view.setKeyboardDismissMode(value);
}

void Bounces::apply(ui::ScrollView& view) const {
    view.setBounces(value);
}

void AlwaysBounceVertical::apply(ui::ScrollView& view) const {
    view.setAlwaysBounceVertical(value);
}

void AlwaysBounceHorizontal::apply(ui::ScrollView& view) const {
    view.setAlwaysBounceHorizontal(value);
}

void IsPagingEnabled::apply(ui::ScrollView& view) const {
    view.setPagingEnabled(value);
}

void IsScrollEnabled::apply(ui::ScrollView& view) const {
    view.setScrollEnabled(value);
}

void IsDirectionalLockEnabled::apply(ui::ScrollView& view) const {
    view.setDirectionalLockEnabled(value);
}

namespace {

// Called by selector, a setter takes its flag as the one argument (bool) and
// answers the receiver (std::shared_ptr<ui::ScrollView>); without a flag it
// changes nothing and still answers the receiver.
template <class Setter> ui::SelectorTable::Method bySelector() {
    // The reference form of dynamic_cast throws std::bad_cast, rather than giving null, when the
    // receiver is not a ScrollView.
    return [](ui::Object& receiver, const ui::Arguments& arguments) -> std::any {
        auto& view = dynamic_cast<ui::ScrollView&>(receiver);
        // `view | Setter{*flag}` goes through operator|, so a selector call and a direct chain run
        // the same apply.
        if (auto flag = ui::argument<bool>(arguments, 0))
            view | Setter{*flag};
        // shared_from_this needs the view to be owned by a shared_ptr already; the result is
        // upcast to the declared answer type.
        return std::static_pointer_cast<ui::ScrollView>(view.shared_from_this());
    };
}

// Installed when the library is loaded, removed when it is unloaded.
const ui::Installation scrollEnabledSelector = ui::SelectorTable::shared().install(
    typeid(ui::ScrollView), "isScrollEnabled:", bySelector<IsScrollEnabled>());
// Both selectors are keyed to typeid(ui::ScrollView) and differ only in name and wrapped setter.
const ui::Installation directionalLockSelector = ui::SelectorTable::shared().install(
    typeid(ui::ScrollView), "isDirectionalLockEnabled:", bySelector<IsDirectionalLockEnabled>());

} // namespace

} // namespace zelui::setter
