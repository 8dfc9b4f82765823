#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/graphics/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// Named images of a bundle: "<name>@3x.png", "<name>@2x.png" or "<name>.png"
// at the bundle's root, the first that exists, at its scale.
//
//     auto back = ImageAssets::named("customBack"); // from the main bundle
class PLATFORM_API ImageAssets {
public:
    // The best-scaled image named `name` in `bundle` (null: mainBundle()), or absent when none exists or it
    // does not decode.
    static std::optional<graphics::Image> named(const std::string& name,
                                                const std::shared_ptr<foundation::Bundle>& bundle = nullptr);

    // The bundle `named` reads when none is given: the program's main bundle,
    // unless a host (or a test) points it at another one.
    static std::shared_ptr<foundation::Bundle> mainBundle();
    // Null goes back to the program's main bundle.
    static void setMainBundle(std::shared_ptr<foundation::Bundle> bundle);
};

} // namespace ui
