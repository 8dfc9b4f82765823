#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Size.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace graphics {

class GraphicsContext;

namespace backend {
class VectorDocument;
} // namespace backend

// A vector drawing (SVG), parsed once and drawn at any size and transform.
//
//   auto drop = VectorImage::read("clear-water-drop.svg");
//   if (drop) drop->draw(context, {0, 0, 12, 16});
class PLATFORM_API VectorImage {
public:
    // The drawing a document holds; the error says why it could not be parsed.
    static std::expected<VectorImage, std::string> fromData(std::string_view document);
    // Relative references in the document are resolved from the file's folder.
    static std::expected<VectorImage, std::string> read(const std::filesystem::path& file);

    // The document's own width and height in pixels, when it states them.
    std::optional<Size> intrinsicSize() const;

    // Draws the document fitted into the viewport of the context's user space.
    std::expected<void, std::string> render(GraphicsContext& context, const Rect& viewport) const;
    // Draws the document at its own size stretched over the rectangle; false
    // when it has no size of its own or cannot be drawn.
    bool draw(GraphicsContext& context, const Rect& rect) const;

private:
    explicit VectorImage(std::shared_ptr<const backend::VectorDocument> document)
        : m_document(std::move(document)) {}

    std::shared_ptr<const backend::VectorDocument> m_document;
};

} // namespace graphics
