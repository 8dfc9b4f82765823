#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Size.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace graphics {
class GraphicsContext;
}

namespace widgethost {

// The named images of a bundle, as the build's asset-catalog step leaves them
// there: bitmaps "<name>@1x.png", "<name>@2x.png" and "<name>@3x.png" among its
// resources. An image is drawn from the bitmap whose scale fits the drawing's
// (the next scale up, else the largest), and measures in points what its
// sharpest bitmap measures in pixels, divided by that bitmap's scale. A vector
// file without bitmaps is no image: the build compiles assets, the extension
// never parses them. A name's bitmaps are read once, on first use.
//
//   auto assets = AssetCatalog::create(foundation::Bundle::main());
//   if (auto size = assets->imageSize("arrow.forward"))
//       assets->draw("arrow.forward", context, {{4, 4}, *size});
class PLATFORM_API AssetCatalog {
public:
    // The catalogue of `bundle`'s assets.
    static std::shared_ptr<AssetCatalog> create(std::shared_ptr<const foundation::Bundle> bundle);
    ~AssetCatalog();

    // None when the bundle has no readable bitmap of that name.
    std::optional<graphics::Size> imageSize(const std::string& name) const;
    // Draws the image stretched over `rect`; false when there is no such image.
    bool draw(const std::string& name, graphics::GraphicsContext& context, const graphics::Rect& rect) const;

private:
    // The readable bitmaps of one name, by increasing scale; empty when there are none.
    using Bitmaps = std::vector<graphics::Image>;

    explicit AssetCatalog(std::shared_ptr<const foundation::Bundle> bundle);
    const Bitmaps& bitmaps(const std::string& name) const;

    std::shared_ptr<const foundation::Bundle> m_bundle;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, Bitmaps> m_bitmaps;
};

} // namespace widgethost
