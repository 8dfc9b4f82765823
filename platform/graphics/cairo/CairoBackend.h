/*
 * Declares the Cairo drawing backend; each override is defined in CairoBackend.cpp, and the module
 * makes a single instance that its engine table hands out.
 */
#pragma once

#include "platform/graphics/backend/DrawingBackend.h"

namespace graphics::cairo {

// Cairo draws, Pango (with HarfBuzz and fontconfig) lays out text; vector
// images go to the SVG decoder's module (librsvg), opened on the first one.
class CairoBackend final : public backend::DrawingBackend {
public:
    // Null when PixelBuffer cannot allocate the size or Cairo cannot make a context over it.
    std::shared_ptr<backend::ImageCanvas> createImageCanvas(int width, int height) override;
    std::shared_ptr<backend::Recording> createRecording() override;
    // An empty mask when Cairo cannot make a surface of the size; otherwise the rows follow
    // Cairo's stride, which may be wider than width.
    AlphaMask renderAlpha(const backend::Group& group, const AffineTransform& transform, int width,
                          int height) override;

    std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data) override;
    std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file) override;
    std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels) override;

    std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
    parseSVG(std::string_view document) override;
    std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
    readSVG(const std::filesystem::path& file) override;

    // Tests in the path's own coordinates, with no transform or clip.
    bool contains(const Path& path, Point point, FillRule rule) override;

    std::set<std::string, std::less<>> fontFamilies() override;
    backend::FontMetrics metrics(const Font& font) override;
    Size plainTextSize(std::string_view utf8, const Font& font, double maxWidth, int numberOfLines,
                       bool wrapByCharacter) override;
    std::unique_ptr<backend::LaidOutText> layOut(const AttributedString& text,
                                                 const TextContainer& container) override;
};

} // namespace graphics::cairo
