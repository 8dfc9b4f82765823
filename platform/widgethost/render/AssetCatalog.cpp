#include "platform/widgethost/render/AssetCatalog.h"

#include "platform/graphics/GraphicsContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace widgethost {

namespace {

// The scales the asset-catalog step renders every image at.
constexpr std::array bitmapScales{1, 2, 3};

// How many pixels one point of the drawing covers: the longer of the two axes
// of the transform, so a rotated or mirrored drawing keeps its scale.
double drawingScale(const graphics::AffineTransform& transform) {
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

} // namespace

std::shared_ptr<AssetCatalog> AssetCatalog::create(std::shared_ptr<const foundation::Bundle> bundle) {
    return std::shared_ptr<AssetCatalog>(new AssetCatalog(std::move(bundle)));
}

AssetCatalog::AssetCatalog(std::shared_ptr<const foundation::Bundle> bundle)
    : m_bundle(std::move(bundle)) {}

AssetCatalog::~AssetCatalog() = default;

// Missing images are remembered too (as no bitmaps), so a view that asks again
// does not search the bundle again. The returned list stays put: map nodes do
// not move and an entry is never changed once made.
const AssetCatalog::Bitmaps& AssetCatalog::bitmaps(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    if (auto found = m_bitmaps.find(name); found != m_bitmaps.end())
        return found->second;
    Bitmaps loaded;
    for (int scale : bitmapScales) {
        auto path = m_bundle ? m_bundle->pathForResource(name + "@" + std::to_string(scale) + "x", "png")
                             : std::nullopt;
        if (!path)
            continue;
        if (auto bitmap = graphics::Image::readPNG(*path, scale))
            loaded.push_back(*std::move(bitmap));
    }
    return m_bitmaps.emplace(name, std::move(loaded)).first->second;
}

std::optional<graphics::Size> AssetCatalog::imageSize(const std::string& name) const {
    const Bitmaps& found = bitmaps(name);
    if (found.empty())
        return std::nullopt;
    return found.back().size();
}

bool AssetCatalog::draw(const std::string& name, graphics::GraphicsContext& context,
                        const graphics::Rect& rect) const {
    const Bitmaps& found = bitmaps(name);
    if (found.empty())
        return false;
    // A scale a rounding error above a whole one still takes that one's bitmap.
    const double wanted = drawingScale(context.currentTransform()) - 1e-6;
    auto fitting = std::ranges::find_if(found, [&](const auto& bitmap) { return bitmap.scale() >= wanted; });
    const graphics::Image& bitmap = fitting != found.end() ? *fitting : found.back();
    bitmap.draw(context, rect);
    return true;
}

} // namespace widgethost
