// The SVG decoder module: librsvg parses, and draws into the Cairo context
// of the backend's canvas.
#include "platform/graphics/rsvg/EngineInterface.h"
#include "platform/graphics/rsvg/RsvgDocument.h"

namespace graphics::cairo {

namespace {

// A null handle becomes an error carrying librsvg's message or the fallback; otherwise any
// leftover error is freed and the handle moves into a shared RsvgDocument.
std::expected<std::shared_ptr<SvgDocument>, std::string> adopt(RsvgHandle* handle, GError*& error) {
    if (!handle)
        return std::unexpected("cannot read SVG: " + foundation::takeMessage(error, "not an SVG document"));
    g_clear_error(&error);
    return std::make_shared<RsvgDocument>(RsvgHandleHolder{handle});
}

class RsvgDecoder final : public SvgDecoder {
public:
    std::expected<std::shared_ptr<SvgDocument>, std::string> parse(std::string_view document) override {
        GError* error = nullptr;
        // The view need not end in a null byte, because its size is passed along with the data.
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                       document.size(), &error);
        return adopt(handle, error);
    }

    std::expected<std::shared_ptr<SvgDocument>, std::string>
    read(const std::filesystem::path& file) override {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
        return adopt(handle, error);
    }
};

} // namespace

} // namespace graphics::cairo

namespace {

// Made on the first call and never deleted, so the decoder stays valid through process exit; a
// function-local static is initialised once, even when the first calls come from several threads.
graphics::cairo::SvgDecoder* processDecoder() {
    static auto* decoder = new graphics::cairo::RsvgDecoder();
    return decoder;
}

// A namespace-scope constant, so the pointer the entry point returns stays valid for as long as
// the library is loaded.
const graphics::cairo::SvgEngineInterface table{
    {graphics::cairo::svgEngineVersion, sizeof(graphics::cairo::SvgEngineInterface)}, processDecoder};

} // namespace

// C linkage and default visibility keep the entry point findable by its unmangled name,
// graphics_engine_rsvg.
extern "C" __attribute__((visibility("default"))) const graphics::cairo::SvgEngineInterface*
graphics_engine_rsvg() {
    return &table;
}
