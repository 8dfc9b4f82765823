#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/Handle.h"

#include <dlfcn.h>
#include <expected>
#include <filesystem>
#include <string>

namespace foundation {

// Why a module or one of its symbols could not be had: the library asked for
// and the loader's reason, ready for a log line or an error description.
struct PLATFORM_API ModuleError {
    // The library asked for.
    std::string library;
    // The loader's reason.
    std::string reason;

    // Both, as one line.
    std::string description() const;
    // Same library and reason.
    bool operator==(const ModuleError&) const = default;
};

// A shared object opened at run time. Heavy engines go through Engine
// (Engine.h), which opens their modules with this once per process and checks
// their interface tables.
//
//     auto module = Module::openBeside(&someFunctionOfThisLibrary, "libfoundation_engine_icu.so");
//     if (!module) return std::unexpected(module.error());
//     auto entry = module->symbol<const Table*()>("foundation_engine_icu");
//
// Closing the module (destroying the last owner) unmaps it; nothing taken from
// it may be used afterwards.
class PLATFORM_API Module {
public:
    // Opens `path` as given: a bare file name goes through the loader's search
    // path, anything with a slash is taken as it stands.
    static std::expected<Module, ModuleError> open(const std::filesystem::path& path);

    // Opens `fileName` from the folder of the shared object that holds
    // `anchor` (an address inside the calling library), so a front library
    // finds its backend beside itself in the build tree and when installed,
    // whatever the current directory or LD_LIBRARY_PATH. The name may hold no
    // slash and no "..", and the file is checked to be a complete shared
    // object before the loader maps it (see checkSharedObjectFile).
    static std::expected<Module, ModuleError> openBeside(const void* anchor, const std::string& fileName);

    // The address of an exported symbol, typed as the caller declares it.
    template <typename T> std::expected<T*, ModuleError> symbol(const std::string& name) const {
        auto address = rawSymbol(name);
        if (!address)
            return std::unexpected(address.error());
        return reinterpret_cast<T*>(*address);
    }

    // The path it was opened from.
    const std::filesystem::path& path() const { return m_path; }

    // Gives up this holder without unmapping: the module stays loaded until
    // the process ends. For engines whose threads, types or exit handlers
    // outlive every caller, where unloading at exit would pull code from under
    // them (and hide what their globals hold from the leak checker).
    void keepForProcess() && { [[maybe_unused]] void* kept = m_handle.release(); }

private:
    Module(void* handle, std::filesystem::path path)
        : m_handle(handle)
        , m_path(std::move(path)) {}
    std::expected<void*, ModuleError> rawSymbol(const std::string& name) const;

    Handle<void, dlclose> m_handle;
    std::filesystem::path m_path;
};

} // namespace foundation
