/*
 * Makes new images by drawing once into an offscreen context: rounded and inset copies, upright
 * redraws, resized copies, 1-point colour images and gradients. Each function creates its own
 * context and returns that context's image, or std::nullopt where creating the context fails.
 * filledPixel supplies the 1-point image for image, as1ptImage and colorForNavBar.
 * fixedOrientation uses isKnown to reject values outside the eight named orientations before
 * uprightTransform builds its matrix, so the transform's default branches only see up.
 */
#include "zelutils/uikit/image/ImageUtilities.h"

#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/ImageContext.h"
#include "platform/ui/layer/GradientLayer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/system/GraphicsImageRenderer.h"
#include "platform/ui/system/ImageAssets.h"

#include <numbers>

namespace zel {

namespace {

using graphics::AffineTransform;
using graphics::ImageOrientation;

bool isKnown(ImageOrientation orientation) {
    // All eight named orientations are listed. A value outside them, for example one cast from an
    // integer, reaches the final false.
    switch (orientation) {
    case ImageOrientation::up:
    case ImageOrientation::down:
    case ImageOrientation::left:
    case ImageOrientation::right:
    case ImageOrientation::upMirrored:
    case ImageOrientation::downMirrored:
    case ImageOrientation::leftMirrored:
    case ImageOrientation::rightMirrored:
        return true;
    }
    return false;
}

// The transform that turns the stored bitmap upright in a y-up bitmap space
// of the image's point size.
AffineTransform uprightTransform(ImageOrientation orientation, double width, double height) {
    constexpr double pi = std::numbers::pi;
    AffineTransform transform;
    // The first switch turns the image and the second mirrors it. The mirror is applied inside the
    // turned space, so a turned, mirrored case gets both steps.
    switch (orientation) {
    case ImageOrientation::down:
    case ImageOrientation::downMirrored:
        // For a 100×50 image, a point (x, y) ends up at (100 − x, 50 − y), so the origin lands at
        // (100, 50).
        transform = transform.translatedBy(width, height).rotatedBy(pi);
        break;
    case ImageOrientation::left:
    case ImageOrientation::leftMirrored:
        // The turned image is drawn in a height-by-width rect. A quarter turn maps (x, y) to
        // (width − y, x), so its origin lands at (width, 0).
        transform = transform.translatedBy(width, 0).rotatedBy(pi / 2);
        break;
    case ImageOrientation::right:
    case ImageOrientation::rightMirrored:
        transform = transform.translatedBy(0, height).rotatedBy(-pi / 2);
        break;
    default:
        break;
    }
    switch (orientation) {
    case ImageOrientation::upMirrored:
    case ImageOrientation::downMirrored:
        transform = transform.translatedBy(width, 0).scaledBy(-1, 1);
        break;
    case ImageOrientation::leftMirrored:
    case ImageOrientation::rightMirrored:
        // Turned cases are drawn in a rect whose width is the image height, so the flip spans
        // height: (x, y) becomes (height − x, y).
        transform = transform.translatedBy(height, 0).scaledBy(-1, 1);
        break;
    default:
        break;
    }
    return transform;
}

std::optional<graphics::Image> filledPixel(const graphics::Color& color) {
    // The context is 1×1 at scale 1, so the result is one pixel of the colour.
    auto canvas = graphics::ImageContext::create({1, 1}, 1);
    if (!canvas)
        return std::nullopt;
    canvas->context().fill(graphics::Rect{0, 0, 1, 1}, color);
    return std::move(*canvas).makeImage();
}

} // namespace

std::optional<graphics::Image> roundImage(const graphics::Image& image, const graphics::EdgeInsets& with,
                                          double radius) {
    const graphics::Size size = image.size();
    auto canvas = graphics::ImageContext::create(size, 1, false);
    if (!canvas)
        return std::nullopt;
    // Example: a 100×80 image with insets of 10 on every side is drawn into {10, 10, 80, 60}. The
    // canvas keeps the image's full size, so the inset margins remain undrawn.
    const graphics::Rect target{with.left, with.top, size.width - (with.left + with.right),
                                size.height - (with.top + with.bottom)};
    // Insets that use up the width or height skip the drawing but still return the canvas's image,
    // rather than failing.
    if (target.size.width > 0 && target.size.height > 0) {
        canvas->context().clip(graphics::Path::roundedRect(target, radius));
        image.draw(canvas->context(), target);
    }
    return std::move(*canvas).makeImage();
}

std::optional<graphics::Image> fixedOrientation(const graphics::Image& image) {
    const ImageOrientation orientation = image.orientation();
    if (orientation == ImageOrientation::up)
        return image;
    if (!isKnown(orientation))
        return std::nullopt;
    const graphics::Size size = image.size();
    auto canvas =
        graphics::BitmapContext::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas)
        return std::nullopt;
    canvas->concatenate(uprightTransform(orientation, size.width, size.height));
    // For the orientations whose axes swap, the image is drawn into a height-by-width rect, which
    // the transform turns back to width by height.
    const bool turned = graphics::swapsAxes(orientation);
    canvas->drawImage(image, turned ? graphics::Rect{0, 0, size.height, size.width}
                                    : graphics::Rect{0, 0, size.width, size.height});
    auto upright = std::move(*canvas).makeImage();
    if (!upright)
        return std::nullopt;
    // The pixels are already upright, so the result is marked up to stop a second rotation when it
    // is displayed.
    return upright->withOrientation(ImageOrientation::up);
}

std::optional<graphics::Image> imageResized(const graphics::Image& image, graphics::Size to) {
    const graphics::Size size = image.size();
    // The original is returned only when both sides are strictly smaller than the target. A
    // 100×100 image asked for 200×200 comes back unchanged, but asked for 200×50 it is redrawn at
    // 200×50.
    if (to.width > size.width && to.height > size.height)
        return image;
    auto canvas = graphics::ImageContext::create(to, 1, false);
    if (!canvas)
        return std::nullopt;
    // The image fills the whole target, so its aspect ratio is not kept.
    image.draw(canvas->context(), graphics::Rect{0, 0, to.width, to.height});
    return std::move(*canvas).makeImage();
}

std::optional<graphics::Image> image(const graphics::Color& color) {
    return filledPixel(color);
}

graphics::Image as1ptImage(const graphics::Color& color) {
    if (auto pixel = filledPixel(color))
        return *pixel;
    // When the pixel cannot be made, a 0×0 rendered image is returned, so this function always
    // yields an image.
    return graphics::ImageRenderer({0, 0}).image([](graphics::GraphicsContext&) {});
}

namespace Image {

std::optional<graphics::Image> avatarImage() {
    // std::nullopt when the asset "DefaultAvatar" is absent.
    return ui::ImageAssets::named("DefaultAvatar");
}

std::optional<graphics::Image> colorForNavBar(const graphics::Color& color) {
    return filledPixel(color);
}

graphics::Image gradientImage(const graphics::Rect& bounds, const std::vector<graphics::Color>& colors,
                              GradientDirection gradientDirection) {
    auto gradient = ui::GradientLayer::create();
    // The layer's frame and the renderer both use the same bounds, so the gradient fills the whole
    // produced image.
    gradient->setFrame(bounds);
    gradient->setColors(colors);
    gradient->setStartPoint(startPoint(gradientDirection));
    gradient->setEndPoint(endPoint(gradientDirection));
    ui::GraphicsImageRenderer renderer(bounds);
    return renderer.image(
        [&](graphics::GraphicsContext& context) { ui::LayerRenderer::render(*gradient, context); });
}

} // namespace Image

} // namespace zel
