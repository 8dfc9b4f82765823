#include "platform/graphics/cairo/SvgDecoder.h"

namespace graphics::cairo {

// Opens the SVG engine once, in a function-local static given this function's address, and returns
// the table's decoder or the engine's error description.
std::expected<SvgDecoder*, std::string> svgDecoder() {
    static const foundation::Engine<SvgEngineInterface> engine(reinterpret_cast<const void*>(&svgDecoder),
                                                               svgEngineName, svgEngineVersion);
    auto table = engine.interface();
    if (!table)
        return std::unexpected(table.error().description());
    return (*table)->decoder();
}

} // namespace graphics::cairo
