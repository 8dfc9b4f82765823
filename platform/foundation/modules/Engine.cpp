/*
 * Derives an engine's module file name and entry symbol from its EngineName, refuses names that
 * could leave the front library's folder before opening the module beside it, and checks the
 * header of the table the entry point returns against the expected version and size; failures
 * become ModuleErrors, logged under one shared logger.
 */
#include "platform/foundation/modules/Engine.h"

#include "platform/foundation/logging/Log.h"

namespace foundation {

namespace {

// A name part that cannot leave the folder nor hide another file name.
bool isPlainNamePart(std::string_view part) {
    return !part.empty() && part.find('/') == std::string_view::npos &&
           part.find("..") == std::string_view::npos;
}

} // namespace

// For {"graphics", "cairo"} this gives "libgraphics_engine_cairo.so".
std::string EngineName::fileName() const {
    return "lib" + entrySymbol() + ".so";
}

std::string EngineName::entrySymbol() const {
    return std::string(front) + "_engine_" + std::string(implementation);
}

void logEngineFailure(const ModuleError& error) {
    // Built on the first failure and shared by every engine in the process.
    static const Logger engines("platform", "engines");
    engines.log(LogType::error, "engine unavailable: %{PUBLIC}@", {error.description()});
}

namespace detail {

std::expected<Module, ModuleError> openEngineModule(const void* anchor, const EngineName& name) {
    // Each part is checked alone; openBeside checks the joined file name again.
    if (!isPlainNamePart(name.front) || !isPlainNamePart(name.implementation))
        return std::unexpected(ModuleError{name.fileName(), "not a plain file name"});
    return Module::openBeside(anchor, name.fileName());
}

std::expected<void, ModuleError> checkEngineTable(const Module& module, const EngineTableHeader* header,
                                                  std::uint32_t version, std::size_t size) {
    const auto refuse = [&](std::string reason) {
        return std::unexpected(ModuleError{module.path().string(), std::move(reason)});
    };
    // A null header means the entry point returned a null table.
    if (!header)
        return refuse("the entry point gave no interface table");
    // Version is compared before size, so a table of another version reports the version even when
    // its size differs too.
    if (header->version != version)
        return refuse("built against interface version " + std::to_string(header->version) + ", not " +
                      std::to_string(version));
    if (header->size != size)
        return refuse("its interface table has " + std::to_string(header->size) + " bytes, not " +
                      std::to_string(size) + " (a module of another build)");
    // Success: Engine keeps the module mapped only after this.
    return {};
}

} // namespace detail

} // namespace foundation
