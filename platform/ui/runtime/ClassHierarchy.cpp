#include "platform/ui/runtime/ClassHierarchy.h"

#include <cxxabi.h>
#include <deque>

namespace ui {

std::vector<std::type_index> classAncestry(const std::type_info& type) {
    // The Itanium C++ ABI (g++, clang) describes single and multiple
    // inheritance with these two type-info classes.
    std::vector<std::type_index> ancestry;
    std::deque<const std::type_info*> pending{&type};
    while (!pending.empty()) {
        const std::type_info* current = pending.front();
        pending.pop_front();
        ancestry.emplace_back(*current);
        if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(current)) {
            pending.push_back(single->__base_type);
        } else if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(current)) {
            for (unsigned i = 0; i < multiple->__base_count; ++i)
                pending.push_back(multiple->__base_info[i].__base_type);
        }
    }
    return ancestry;
}

} // namespace ui
