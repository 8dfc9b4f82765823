/*
 * Uses dladdr to find the module whose code holds a type's run-time information, and opens that
 * module's directory as a bundle. It returns the main bundle when the module is unknown, when it
 * is the running program, or when its directory does not open as a bundle.
 */
#include "platform/ui/runtime/ClassBundle.h"

#include <dlfcn.h>
#include <filesystem>

namespace ui {

std::shared_ptr<foundation::Bundle> bundleForClass(const std::type_info& type) {
    Dl_info info{};
    if (dladdr(&type, &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return foundation::Bundle::main();
    std::error_code error;
    const auto module = std::filesystem::canonical(info.dli_fname, error);
    // Both paths are made canonical so that a symlink to the program still compares equal. A
    // failed canonical() gives an empty path.
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (module.empty() || module == program)
        return foundation::Bundle::main();
    auto bundle = foundation::Bundle::open(module.parent_path());
    return bundle ? bundle : foundation::Bundle::main();
}

} // namespace ui
