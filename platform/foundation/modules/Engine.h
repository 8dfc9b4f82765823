#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/modules/Module.h"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace foundation {

// The first member of every engine's interface table: the interface version
// the module was built against and the size of its table, so that a module
// left over from another build is refused before anything of it is called.
struct EngineTableHeader {
    // The interface version the module was built against.
    std::uint32_t version;
    // sizeof the module's table, as the module was built.
    std::uint32_t size;
};

// Which engine: a front library's short name ("graphics", "web", "zelutils")
// and the implementation ("cairo", "webkit", "icu"). Every engine follows one
// naming scheme, derived from these two names:
//
//   module file       lib<front>_engine_<implementation>.so, beside the front library
//   entry symbol      <front>_engine_<implementation>, an extern "C" function without
//                     arguments returning a pointer to the interface table
//   CMake target      <front library target>_engine_<implementation>, made with
//                     project_module (cmake/ProjectTargets.cmake)
//   sources           the folder <implementation>/ of the front library's concern
//                     (platform/graphics/cairo/, platform/web/webkit/, ...)
//   interface header  EngineInterface.h in that folder: the table (EngineTableHeader
//                     first), its version constant and the engine's EngineName
//
// Both names must be plain: neither may hold a slash or "..". Names are
// constants (string literals), so a front may reach its engine during static
// initialisation.
struct PLATFORM_API EngineName {
    // The front library's short name ("graphics").
    std::string_view front;
    // The implementation's short name ("cairo").
    std::string_view implementation;

    // lib<front>_engine_<implementation>.so
    std::string fileName() const;
    // <front>_engine_<implementation>
    std::string entrySymbol() const;
};

// Writes the one log line a process gets about an engine it cannot use
// (subsystem "platform", category "engines"). Engine calls it for a module it
// cannot load; a front whose engine loads but then cannot start calls it for
// that reason, once.
PLATFORM_API void logEngineFailure(const ModuleError& error);

namespace detail {

// Opens the engine's module beside the library holding `anchor`, after
// checking the file is a complete shared object of this machine's class (a
// truncated one would crash the process inside dlopen).
PLATFORM_API std::expected<Module, ModuleError> openEngineModule(const void* anchor, const EngineName& name);
// Refuses a table of another interface version or size.
PLATFORM_API std::expected<void, ModuleError> checkEngineTable(const Module& module,
                                                               const EngineTableHeader* header,
                                                               std::uint32_t version, std::size_t size);

} // namespace detail

// An engine: a shared object holding a heavy library, which a front library
// opens the first time a caller needs it, so a process that never needs it
// never maps it.
//
//     // In the front library, reached by every operation that needs the engine:
//     const PlatformMediaBackend* ... {
//         static const foundation::Engine<PlatformMediaBackend> engine(&anchor, mediaEngineName,
//                                                                       platformMediaBackendVersion);
//         auto table = engine.interface();
//         if (!table) return std::unexpected(...table.error()...);
//
// The module is opened on the first call to interface(), once per process and
// from any thread; every later call answers the same, without opening again.
// A module that is opened stays mapped for the rest of the process: engines
// keep threads, exit handlers and objects that outlive every static.
//
// Missing-engine policy, the same for every engine: when the module is
// missing, incomplete, not a shared object of this machine, lacks its entry
// point or was built against another interface version or table size, the
// caller gets a ModuleError naming the file and the reason, and the process
// gets exactly one log line about it (logEngineFailure). Nothing aborts.
// Each front says in its headers what an operation whose signature has no
// room for an error answers then.
template <typename Interface> class Engine {
    static_assert(std::is_standard_layout_v<Interface>, "an interface table is a plain struct");
    static_assert(std::is_same_v<decltype(Interface::header), EngineTableHeader>,
                  "an interface table begins with its EngineTableHeader");

public:
    // `anchor` is an address inside the front library: the module is looked
    // for in that library's folder.
    Engine(const void* anchor, EngineName name, std::uint32_t version)
        : m_anchor(anchor)
        , m_name(std::move(name))
        , m_version(version) {}

    // The engine's table, opening the module on the first call; or why the
    // engine cannot be used (the same answer on every call).
    std::expected<const Interface*, ModuleError> interface() const {
        std::call_once(m_opened, [this] {
            m_table = open();
            if (!*m_table)
                logEngineFailure(m_table->error());
        });
        return *m_table;
    }

    // Which engine this is.
    const EngineName& name() const { return m_name; }

private:
    std::expected<const Interface*, ModuleError> open() const {
        static_assert(offsetof(Interface, header) == 0);
        auto module = detail::openEngineModule(m_anchor, m_name);
        if (!module)
            return std::unexpected(module.error());
        auto entry = module->template symbol<const Interface*()>(m_name.entrySymbol());
        if (!entry)
            return std::unexpected(entry.error());
        const Interface* table = (*entry)();
        if (auto checked = detail::checkEngineTable(*module, table ? &table->header : nullptr, m_version,
                                                    sizeof(Interface));
            !checked)
            return std::unexpected(checked.error());
        std::move(*module).keepForProcess();
        return table;
    }

    const void* m_anchor;
    EngineName m_name;
    std::uint32_t m_version;
    mutable std::once_flag m_opened;
    mutable std::optional<std::expected<const Interface*, ModuleError>> m_table;
};

} // namespace foundation
