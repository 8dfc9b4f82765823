#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/ImageOrientation.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/Rect.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

class GraphicsContext;

// Template images take their colour from where they are shown (only their alpha
// counts); original images keep their own colours.
enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

// Options for the system symbol images: the size of the square, in points, and
// the scale of the bitmap.
struct SymbolConfiguration {
    // The side of the symbol's square, in points.
    double pointSize = 20;
    // Pixels per point of its bitmap.
    double scale = 3;
};

// An immutable bitmap (a PixelBuffer: ARGB32, premultiplied) with a scale, an orientation
// and a rendering mode. Copies share the pixels. Its size is in points and
// upright: the bitmap's pixel size divided by the scale, with width and height
// swapped for the orientations turned a quarter.
//
//   auto icon = Image::readPNG("clear-water-drop@3x.png", 3);
//   if (icon) icon->draw(context, {0, 0, 12, 16});
//   auto warning = Image::systemNamed("exclamationmark.triangle.fill");
//   Image tinted = warning->withTintColor(Color::lightGray());
class PLATFORM_API Image {
public:
    // Shares the pixels; none for a scale that is not positive and finite.
    static std::optional<Image> fromPixels(std::shared_ptr<const PixelBuffer> pixels, double scale = 1,
                                           ImageOrientation orientation = ImageOrientation::up);
    // Takes the pixels over; none for a scale that is not positive and finite.
    static std::optional<Image> fromPixels(PixelBuffer pixels, double scale = 1,
                                           ImageOrientation orientation = ImageOrientation::up);
    // Pictures over the process's decoding limits (ImageDecodingLimits.h) are refused.
    static std::expected<Image, std::string> readPNG(const std::filesystem::path& file, double scale = 1);
    // A PNG in memory; the error says why it was refused.
    static std::expected<Image, std::string> fromPNGData(std::span<const std::uint8_t> data,
                                                         double scale = 1);
    // A vector drawing rendered at a size in points (none: the document's own size in
    // pixels, taken as points) and a scale.
    static std::expected<Image, std::string> fromSVGData(std::string_view document,
                                                         std::optional<Size> size = {}, double scale = 1);
    // A vector drawing file rendered as fromSVGData() does.
    static std::expected<Image, std::string> readSVG(const std::filesystem::path& file,
                                                     std::optional<Size> size = {}, double scale = 1);
    // A system symbol drawn in black as a template image, or none for an unknown name.
    static std::optional<Image> systemNamed(std::string_view name,
                                            const SymbolConfiguration& configuration = {});

    // The upright size, in points.
    Size size() const;
    // Pixels per point.
    double scale() const { return m_scale; }
    // How the stored bitmap is turned for display.
    ImageOrientation orientation() const { return m_orientation; }
    // Whether it is shown in its own colours or as a template.
    RenderingMode renderingMode() const { return m_renderingMode; }
    // The stored bitmap's width, in pixels.
    int pixelWidth() const { return m_bitmap->width(); }
    // The stored bitmap's height, in pixels.
    int pixelHeight() const { return m_bitmap->height(); }
    // The stored bitmap, not turned by the orientation.
    const std::shared_ptr<const PixelBuffer>& bitmap() const { return m_bitmap; }
    // The colour (straight alpha) of a stored pixel, or none outside the bitmap.
    std::optional<Color> pixelColor(int x, int y) const;

    // The same pixels with another rendering mode.
    Image withRenderingMode(RenderingMode mode) const;
    // The same pixels with another orientation.
    Image withOrientation(ImageOrientation orientation) const;
    // A copy whose pixels are the colour wherever the image has ink, with the
    // image's alpha: how a template image is shown in that colour.
    Image withTintColor(const Color& color, RenderingMode mode = RenderingMode::alwaysOriginal) const;
    // The same picture stored upright, at the same scale.
    Image upright() const;

    // Draws the image upright, stretched into the rectangle.
    void draw(GraphicsContext& context, const Rect& rect) const;
    // Draws the image upright at its size, its top-left corner at `origin`.
    void draw(GraphicsContext& context, Point origin) const;

    // PNG of the upright pixels.
    std::expected<std::vector<std::uint8_t>, std::string> pngData() const;
    // Writes the PNG beside `file` and renames it over `file`: a reader sees
    // the old image or the new one, never half of one, and a symbolic link at
    // `file` is replaced, not followed. The file gets `mode`, whatever the
    // one it replaces had.
    std::expected<void, std::string>
    writePNG(const std::filesystem::path& file,
             std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read) const;

    // The same pixels (shared, not compared) and the same settings.
    friend bool operator==(const Image&, const Image&) = default;

private:
    Image(std::shared_ptr<const PixelBuffer> bitmap, double scale, ImageOrientation orientation,
          RenderingMode mode);

    std::shared_ptr<const PixelBuffer> m_bitmap;
    double m_scale = 1;
    ImageOrientation m_orientation = ImageOrientation::up;
    RenderingMode m_renderingMode = RenderingMode::automatic;
};

} // namespace graphics
