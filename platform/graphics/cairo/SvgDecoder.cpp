#include "platform/graphics/cairo/SvgDecoder.h"

#include "platform/foundation/modules/Module.h"

namespace graphics::cairo {

namespace {

std::expected<SvgDecoder*, std::string> openDecoder() {
    auto module =
        foundation::Module::openBeside(reinterpret_cast<const void*>(&svgDecoder), svgModuleFileName);
    if (!module)
        return std::unexpected(module.error().description());
    auto create = module->symbol<CreateSvgDecoderFunction>(createSvgDecoderSymbol);
    if (!create)
        return std::unexpected(create.error().description());
    // Parsed documents may outlive every static; the module stays mapped.
    std::move(*module).keepForProcess();
    return (*create)();
}

} // namespace

std::expected<SvgDecoder*, std::string> svgDecoder() {
    static const auto decoder = openDecoder();
    return decoder;
}

} // namespace graphics::cairo
