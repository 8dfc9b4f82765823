/*
 * Answers selectors through the shared SelectorTable. responds and perform search the receiver's
 * class and then its bases. runReplacement looks only at the exact owner class, so a replacement
 * entered for a base class does not take over a member that is running in a subclass.
 */
#include "platform/ui/runtime/Object.h"

#include "platform/ui/runtime/ClassName.h"
#include "platform/ui/runtime/SelectorTable.h"

namespace ui {

Object::~Object() = default;

std::string Object::className() const {
    return simpleClassName(typeid(*this));
}

bool Object::responds(std::string_view selector) const {
    return SelectorTable::shared().resolve(*this, selector).has_value();
}

std::optional<std::any> Object::perform(std::string_view selector, const Arguments& arguments) {
    auto method = SelectorTable::shared().resolve(*this, selector);
    if (!method)
        return std::nullopt;
    // The operation may release the last other reference to the receiver.
    auto protector = weak_from_this().lock();
    return (*method)(*this, arguments);
}

std::optional<std::any> Object::runReplacement(std::type_index owner, std::string_view selector,
                                               const Arguments& arguments) {
    // method, not resolve, is used here, so an entry of a subclass or base class is never picked
    // for owner.
    auto method = SelectorTable::shared().method(owner, selector);
    if (!method)
        return std::nullopt;
    return (*method)(*this, arguments);
}

} // namespace ui
