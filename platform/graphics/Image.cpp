#include "platform/graphics/Image.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/SymbolCatalog.h"

#include <cmath>
#include <cstring>

namespace graphics {

namespace {

// A new ARGB32 surface with the same pixels (RGB24 becomes opaque ARGB32).
CairoSurfaceHandle copyToArgb(cairo_surface_t* source) {
    int width = cairo_image_surface_get_width(source);
    int height = cairo_image_surface_get_height(source);
    CairoSurfaceHandle copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    CairoContextHandle context{cairo_create(copy.get())};
    cairo_set_source_surface(context.get(), source, 0, 0);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    cairo_surface_flush(copy.get());
    return copy;
}

std::expected<Image, std::string> imageFromPNGSurface(cairo_surface_t* loaded, double scale) {
    CairoSurfaceHandle surface{loaded};
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot read PNG: ") + cairo_status_to_string(status));
    if (!(scale > 0) || !std::isfinite(scale))
        return std::unexpected(std::string("invalid image scale"));
    auto image = Image::fromSurface(surface.get(), scale);
    if (!image)
        return std::unexpected(std::string("unsupported PNG pixel format"));
    return *image;
}

struct ByteReader {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->data.size() - reader->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Image::Image(std::shared_ptr<CairoSurfaceHandle> bitmap, double scale, ImageOrientation orientation,
             RenderingMode mode)
    : m_bitmap(std::move(bitmap))
    , m_scale(scale)
    , m_orientation(orientation)
    , m_renderingMode(mode) {}

std::optional<Image> Image::fromSurface(cairo_surface_t* surface, double scale,
                                        ImageOrientation orientation) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE || !(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return std::nullopt;
    auto bitmap = std::make_shared<CairoSurfaceHandle>(
        format == CAIRO_FORMAT_ARGB32 ? cairo_surface_reference(surface) : copyToArgb(surface).release());
    cairo_surface_flush(bitmap->get());
    return Image(std::move(bitmap), scale, orientation, RenderingMode::automatic);
}

std::expected<Image, std::string> Image::readPNG(const std::filesystem::path& file, double scale) {
    return imageFromPNGSurface(cairo_image_surface_create_from_png(file.c_str()), scale);
}

std::expected<Image, std::string> Image::fromPNGData(std::span<const std::uint8_t> data, double scale) {
    ByteReader reader{data};
    return imageFromPNGSurface(cairo_image_surface_create_from_png_stream(readBytes, &reader), scale);
}

std::optional<Image> Image::systemNamed(std::string_view name, const SymbolConfiguration& configuration) {
    return SymbolCatalog::render(name, configuration);
}

int Image::pixelWidth() const {
    return cairo_image_surface_get_width(bitmap());
}

int Image::pixelHeight() const {
    return cairo_image_surface_get_height(bitmap());
}

Size Image::size() const {
    Size stored{pixelWidth() / m_scale, pixelHeight() / m_scale};
    return swapsAxes(m_orientation) ? Size{stored.height, stored.width} : stored;
}

std::optional<Color> Image::pixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight())
        return std::nullopt;
    const unsigned char* row =
        cairo_image_surface_get_data(bitmap()) + y * cairo_image_surface_get_stride(bitmap());
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    double alpha = (pixel >> 24) / 255.0;
    if (alpha == 0)
        return Color::clear();
    auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / alpha; };
    return Color{channel(16), channel(8), channel(0), alpha};
}

Image Image::withRenderingMode(RenderingMode mode) const {
    return Image(m_bitmap, m_scale, m_orientation, mode);
}

Image Image::withOrientation(ImageOrientation orientation) const {
    return Image(m_bitmap, m_scale, orientation, m_renderingMode);
}

Image Image::withTintColor(const Color& color, RenderingMode mode) const {
    auto tinted = std::make_shared<CairoSurfaceHandle>(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth(), pixelHeight()));
    CairoContextHandle context{cairo_create(tinted->get())};
    auto c = color.components();
    cairo_set_source_rgba(context.get(), c.red, c.green, c.blue, c.alpha);
    cairo_mask_surface(context.get(), bitmap(), 0, 0);
    cairo_surface_flush(tinted->get());
    return Image(std::move(tinted), m_scale, m_orientation, mode);
}

Image Image::upright() const {
    if (m_orientation == ImageOrientation::up)
        return *this;
    Size points = size();
    auto canvas = ImageContext::create(points, m_scale);
    if (!canvas)
        return *this;
    canvas->context().setBlendMode(BlendMode::copy);
    draw(canvas->context(), Rect{{0, 0}, points});
    return canvas->makeImage().withRenderingMode(m_renderingMode);
}

void Image::draw(GraphicsContext& context, const Rect& rect) const {
    Size points = size();
    if (points.width <= 0 || points.height <= 0)
        return;
    GraphicsContext::StateSaver saved(context);
    cairo_t* cr = context.cairo();
    cairo_translate(cr, rect.origin.x, rect.origin.y);
    cairo_scale(cr, rect.size.width / points.width, rect.size.height / points.height);
    context.concatenate(uprightTransform(m_orientation, {pixelWidth() / m_scale, pixelHeight() / m_scale}));
    cairo_scale(cr, 1 / m_scale, 1 / m_scale);
    cairo_rectangle(cr, 0, 0, pixelWidth(), pixelHeight());
    cairo_set_source_surface(cr, bitmap(), 0, 0);
    // Padding keeps the edge pixels from fading into transparency when scaled.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_fill(cr);
}

void Image::draw(GraphicsContext& context, Point origin) const {
    draw(context, Rect{origin, size()});
}

std::expected<std::vector<std::uint8_t>, std::string> Image::pngData() const {
    Image picture = upright();
    std::vector<std::uint8_t> bytes;
    if (cairo_status_t status = cairo_surface_write_to_png_stream(picture.bitmap(), appendBytes, &bytes);
        status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot encode PNG: ") + cairo_status_to_string(status));
    return bytes;
}

std::expected<void, std::string> Image::writePNG(const std::filesystem::path& file) const {
    Image picture = upright();
    if (cairo_status_t status = cairo_surface_write_to_png(picture.bitmap(), file.c_str());
        status != CAIRO_STATUS_SUCCESS)
        return std::unexpected("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    return {};
}

} // namespace graphics
