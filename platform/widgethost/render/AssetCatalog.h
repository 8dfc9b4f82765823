#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Export.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Size.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace widgethost {

// The named images of a bundle: vector images "<name>.svg" among its
// resources, drawn as vector images. An image's size in points is the SVG's own
// width and height. Each file is parsed once, on first use.
class PLATFORM_API AssetCatalog {
public:
    static std::shared_ptr<AssetCatalog> create(std::shared_ptr<const foundation::Bundle> bundle);
    ~AssetCatalog();

    // None when the bundle has no such image or it cannot be read.
    std::optional<graphics::Size> imageSize(const std::string& name) const;
    // Draws the image stretched over `rect`; false when there is no such image.
    bool draw(const std::string& name, graphics::GraphicsContext& context, const graphics::Rect& rect) const;

private:
    struct Image;
    explicit AssetCatalog(std::shared_ptr<const foundation::Bundle> bundle);
    const Image* image(const std::string& name) const;

    std::shared_ptr<const foundation::Bundle> m_bundle;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, std::unique_ptr<Image>> m_images;
};

} // namespace widgethost
