#pragma once

#include "platform/graphics/Image.h"

#include <optional>
#include <string_view>

namespace graphics {

// The system symbol images: each name maps to a 16 x 16 vector drawing, either
// one of our own or a symbolic icon of the Adwaita icon theme, drawn with librsvg.
namespace SymbolCatalog {

// The SVG document of a symbol, or none for an unknown name (or a theme icon
// that is not installed).
std::optional<std::string> svgDocument(std::string_view name);

// The symbol drawn in black as a template image.
std::optional<Image> render(std::string_view name, const SymbolConfiguration& configuration);

} // namespace SymbolCatalog

} // namespace graphics
