#include "platform/widgethost/render/AssetCatalog.h"

#include "platform/graphics/Handle.h"

namespace widgethost {

struct AssetCatalog::Image {
    graphics::RsvgHandleHolder handle;
    graphics::Size size;
};

std::shared_ptr<AssetCatalog> AssetCatalog::create(std::shared_ptr<const foundation::Bundle> bundle) {
    return std::shared_ptr<AssetCatalog>(new AssetCatalog(std::move(bundle)));
}

AssetCatalog::AssetCatalog(std::shared_ptr<const foundation::Bundle> bundle)
    : m_bundle(std::move(bundle)) {}

AssetCatalog::~AssetCatalog() = default;

// Missing images are remembered too (as null), so a view that asks again
// does not search the bundle again.
const AssetCatalog::Image* AssetCatalog::image(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    if (auto found = m_images.find(name); found != m_images.end())
        return found->second.get();
    std::unique_ptr<Image> loaded;
    if (auto path = m_bundle->pathForResource(name, "svg")) {
        GError* error = nullptr;
        graphics::RsvgHandleHolder handle{rsvg_handle_new_from_file(path->c_str(), &error)};
        if (error)
            g_error_free(error);
        double width = 0, height = 0;
        if (handle && rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
            loaded = std::make_unique<Image>(Image{std::move(handle), {width, height}});
    }
    return m_images.emplace(name, std::move(loaded)).first->second.get();
}

std::optional<graphics::Size> AssetCatalog::imageSize(const std::string& name) const {
    if (const auto* found = image(name))
        return found->size;
    return std::nullopt;
}

bool AssetCatalog::draw(const std::string& name, cairo_t* cairo, const graphics::Rect& rect) const {
    const auto* found = image(name);
    if (!found || found->size.width <= 0 || found->size.height <= 0)
        return false;
    cairo_save(cairo);
    cairo_translate(cairo, rect.minX(), rect.minY());
    cairo_scale(cairo, rect.width() / found->size.width, rect.height() / found->size.height);
    RsvgRectangle viewport{0, 0, found->size.width, found->size.height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(found->handle.get(), cairo, &viewport, &error);
    if (error)
        g_error_free(error);
    cairo_restore(cairo);
    return drawn;
}

} // namespace widgethost
