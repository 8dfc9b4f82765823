#pragma once

// The interface between the Cairo backend and its SVG decoder, an engine of
// its own (libgraphics_engine_rsvg.so, librsvg) that the backend opens beside
// itself on the first vector image: librsvg with its XML and image loaders is
// the heaviest part of the drawing stack, and most drawing needs none of it.

#include "platform/foundation/modules/Engine.h"
#include "platform/graphics/backend/DrawingBackend.h"

#include <cairo.h>

namespace graphics::cairo {

// A parsed document, drawn into a Cairo context: the backend hands over the
// context of its own canvas, so nothing of the backend's types crosses into
// the decoder's module.
class SvgDocument {
public:
    virtual ~SvgDocument() = default;

    // The document's own size in pixels, when it states one.
    virtual std::optional<Size> intrinsicSize() const = 0;
    // Draws the document fitted into the viewport, in the context's user space.
    virtual std::expected<void, std::string> render(cairo_t* context, const Rect& viewport) const = 0;
};

class SvgDecoder {
public:
    virtual ~SvgDecoder() = default;

    virtual std::expected<std::shared_ptr<SvgDocument>, std::string> parse(std::string_view document) = 0;
    // Relative references are resolved from the file's folder.
    virtual std::expected<std::shared_ptr<SvgDocument>, std::string>
    read(const std::filesystem::path& file) = 0;
};

// The engine's table, from its entry point graphics_engine_rsvg.
struct SvgEngineInterface {
    foundation::EngineTableHeader header;
    // The process's one decoder, made on the first call and never destroyed.
    SvgDecoder* (*decoder)();
};

inline constexpr std::uint32_t svgEngineVersion = 1;
inline constexpr foundation::EngineName svgEngineName{"graphics", "rsvg"};

} // namespace graphics::cairo
