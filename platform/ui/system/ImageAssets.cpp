/*
 * Finds named PNG images in a bundle, trying the 3x, 2x and 1x files in that order. The bundle to
 * use when none is given can be overridden through a function-local static.
 */
#include "platform/ui/system/ImageAssets.h"

namespace ui {

namespace {

// Starts empty, which means no override is set.
std::shared_ptr<foundation::Bundle>& installedBundle() {
    static std::shared_ptr<foundation::Bundle> bundle;
    return bundle;
}

} // namespace

std::shared_ptr<foundation::Bundle> ImageAssets::mainBundle() {
    if (installedBundle())
        return installedBundle();
    return foundation::Bundle::main();
}

void ImageAssets::setMainBundle(std::shared_ptr<foundation::Bundle> bundle) {
    installedBundle() = std::move(bundle);
}

std::optional<graphics::Image> ImageAssets::named(const std::string& name,
                                                  const std::shared_ptr<foundation::Bundle>& bundle) {
    // A null argument falls back to mainBundle(), which may itself be null.
    auto source = bundle ? bundle : mainBundle();
    // An empty name gives nothing, so no file named only by its scale suffix is ever looked up.
    if (!source || name.empty())
        return std::nullopt;
    const struct {
        const char* suffix;
        double scale;
    } variants[] = {{"@3x", 3}, {"@2x", 2}, {"", 1}};
    for (const auto& variant : variants) {
        auto path = source->pathForResource(name + variant.suffix, "png");
        if (!path)
            continue;
        // A file that exists but does not decode falls through to the next smaller variant.
        if (auto image = graphics::Image::readPNG(*path, variant.scale))
            return *image;
    }
    return std::nullopt;
}

} // namespace ui
