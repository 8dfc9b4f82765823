#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/Bundle.h"

#include <memory>
#include <typeinfo>

namespace ui {

// The bundle that holds a class: the directory of the program or shared
// library whose code defines it (where its type information lives). A class
// of the program itself gives the main bundle.
//
//     auto bundle = ui::bundleForClass(typeid(*view));
PLATFORM_API std::shared_ptr<foundation::Bundle> bundleForClass(const std::type_info& type);

} // namespace ui
