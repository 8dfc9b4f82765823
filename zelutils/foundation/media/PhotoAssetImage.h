#pragma once

#include "platform/graphics/Image.h"
#include "platform/media/photos/PhotoAsset.h"
#include "zelutils/Export.h"

#include <functional>

namespace zel {

// Loads the asset's full-quality picture on a queue of its own, downloading it
// when it is held only remotely (writing "progress:<value>" lines meanwhile),
// and hands it to `completion` on the main queue. Returns at once. Without a
// picture the completion is never called.
ZEL_API void getUIImage(const media::PhotoAsset& asset, std::function<void(graphics::Image)> completion);

} // namespace zel
