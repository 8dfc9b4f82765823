#pragma once

// The interface between the graphics front library and its drawing backend
// (Cairo, Pango and librsvg), an engine the front opens beside itself the
// first time anything is drawn, measured or decoded (its table is in
// platform/graphics/cairo/EngineInterface.h). Both sides are built by the same
// compiler from these headers.

#include "platform/graphics/Font.h"
#include "platform/graphics/backend/Canvas.h"
#include "platform/graphics/backend/LaidOutText.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {
class AttributedString;
struct TextContainer;
} // namespace graphics

namespace graphics::backend {

// A parsed vector drawing.
class VectorDocument {
public:
    virtual ~VectorDocument() = default;

    // The document's own size in pixels, when it states one.
    virtual std::optional<Size> intrinsicSize() const = 0;
    // Draws the document fitted into the viewport, in the canvas's user space.
    virtual std::expected<void, std::string> render(Canvas& canvas, const Rect& viewport) const = 0;
};

struct FontMetrics {
    double ascent = 0;
    double descent = 0;
};

class DrawingBackend {
public:
    virtual ~DrawingBackend() = default;

    // None when no bitmap of that size can be made.
    virtual std::shared_ptr<ImageCanvas> createImageCanvas(int width, int height) = 0;
    virtual std::shared_ptr<Recording> createRecording() = 0;
    // The group drawn through the transform into a coverage mask of the size.
    virtual AlphaMask renderAlpha(const Group& group, const AffineTransform& transform, int width,
                                  int height) = 0;

    virtual std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data) = 0;
    virtual std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file) = 0;
    virtual std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels) = 0;

    virtual std::expected<std::shared_ptr<VectorDocument>, std::string>
    parseSVG(std::string_view document) = 0;
    virtual std::expected<std::shared_ptr<VectorDocument>, std::string>
    readSVG(const std::filesystem::path& file) = 0;

    virtual bool contains(const Path& path, Point point, FillRule rule) = 0;

    virtual std::set<std::string, std::less<>> fontFamilies() = 0;
    virtual FontMetrics metrics(const Font& font) = 0;
    // The logical size of a plain text in one font, wrapped at `maxWidth` when
    // it is positive, cut with an ellipsis after `numberOfLines` when that is.
    virtual Size plainTextSize(std::string_view utf8, const Font& font, double maxWidth, int numberOfLines,
                               bool wrapByCharacter) = 0;
    virtual std::unique_ptr<LaidOutText> layOut(const AttributedString& text,
                                                const TextContainer& container) = 0;
};

} // namespace graphics::backend
