/*
 * Wraps the dynamic loader: opens shared objects with every symbol bound at once, resolves a file
 * name against the folder of the library holding an anchor address after vetting the name and the
 * file, and looks up symbols, turning each loader failure into a ModuleError carrying the loader's
 * own message.
 */
#include "platform/foundation/modules/Module.h"

#include "platform/foundation/modules/SharedObjectFile.h"

#include <dlfcn.h>
#include <utility>

namespace foundation {

namespace {

// dlerror returns and clears the pending error; with none pending the reason falls back to
// "unknown reason".
std::string lastLoaderError() {
    const char* message = dlerror();
    return message ? message : "unknown reason";
}

} // namespace

std::string ModuleError::description() const {
    return "cannot load " + library + ": " + reason;
}

// RTLD_NOW makes unresolved symbols fail here, not at first call.
std::expected<Module, ModuleError> Module::open(const std::filesystem::path& path) {
    // RTLD_LOCAL keeps the engine's own symbols out of the global namespace,
    // where they could interpose on another module's.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::unexpected(ModuleError{path.string(), lastLoaderError()});
    return Module(handle, path);
}

std::expected<Module, ModuleError> Module::openBeside(const void* anchor, const std::string& fileName) {
    Dl_info info{};
    // dladdr gives 0 when the anchor lies in no mapped object.
    if (dladdr(anchor, &info) == 0 || !info.dli_fname)
        return std::unexpected(ModuleError{fileName, "the calling library's location is unknown"});
    // Only a plain file name may be joined: anything else could leave the folder.
    if (fileName.empty() || fileName == "." || fileName.find('/') != std::string::npos ||
        fileName.find("..") != std::string::npos)
        return std::unexpected(ModuleError{fileName, "not a plain file name"});
    // An anchor in /usr/lib/libgraphics.so yields /usr/lib/libgraphics_engine_cairo.so.
    const auto path = std::filesystem::path(info.dli_fname).parent_path() / fileName;
    if (auto checked = checkSharedObjectFile(path); !checked)
        return std::unexpected(ModuleError{path.string(), checked.error()});
    return open(path);
}

std::expected<void*, ModuleError> Module::rawSymbol(const std::string& name) const {
    // Clears a stale error so the message after a null result belongs to this lookup.
    dlerror();
    void* address = dlsym(m_handle.get(), name.c_str());
    // A symbol whose address is null is reported as missing as well.
    if (!address)
        return std::unexpected(
            ModuleError{m_path.string(), "no symbol " + name + " (" + lastLoaderError() + ")"});
    return address;
}

} // namespace foundation
