#pragma once

#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/controls/table/ReusableView.h"
#include "platform/ui/runtime/ClassName.h"
#include "platform/ui/runtime/Object.h"

#include <concepts>
#include <memory>
#include <string>

namespace zel {

// The simple name of the type it is named on (a subclass gives its own name).
template <class T> std::string className() {
    return ui::simpleClassName(typeid(T));
}

// The simple name of the object's dynamic type.
inline std::string className(const ui::Object& object) {
    return object.className();
}

// Cells, header/footer and supplementary views are registered and dequeued
// under their simple type name.
template <std::derived_from<ui::ReusableView> T> std::string identifier() {
    return className<T>();
}

// The interface file named after the type, from the main bundle.
template <std::derived_from<ui::ReusableView> T> std::shared_ptr<ui::Nib> getNib() {
    return ui::Nib::create(identifier<T>());
}

} // namespace zel
