/*
 * Loads named vector images from a bundle on first request and caches them by name under a mutex.
 * imageSize and draw both go through image(), so each name is read at most once per catalogue.
 */
#include "platform/widgethost/render/AssetCatalog.h"

#include "platform/graphics/VectorImage.h"

namespace widgethost {

struct AssetCatalog::Image {
    graphics::VectorImage vector;
    graphics::Size size;
};

std::shared_ptr<AssetCatalog> AssetCatalog::create(std::shared_ptr<const foundation::Bundle> bundle) {
    // Plain new is used because the constructor is private, which make_shared cannot reach.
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
        auto vector = graphics::VectorImage::read(*path);
        // A file that fails to read or has no intrinsic size leaves loaded null, which is cached
        // just like a missing file.
        if (auto size = vector ? vector->intrinsicSize() : std::nullopt)
            loaded = std::make_unique<Image>(Image{std::move(*vector), *size});
    }
    // Each image is owned by a unique_ptr in the map, so the returned pointer stays valid while
    // the map grows, for as long as the catalogue lives.
    return m_images.emplace(name, std::move(loaded)).first->second.get();
}

std::optional<graphics::Size> AssetCatalog::imageSize(const std::string& name) const {
    if (const auto* found = image(name))
        return found->size;
    return std::nullopt;
}

bool AssetCatalog::draw(const std::string& name, graphics::GraphicsContext& context,
                        const graphics::Rect& rect) const {
    const auto* found = image(name);
    return found && found->vector.draw(context, rect);
}

} // namespace widgethost
