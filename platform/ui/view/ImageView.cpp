/*
 * Holds an optional image and copies it into its layer's contents, recolouring an always-template
 * image with the tint colour; setImage and tint changes both rebuild the contents through
 * updateContents.
 */
#include "platform/ui/view/ImageView.h"

namespace ui {

std::shared_ptr<ImageView> ImageView::create(std::optional<graphics::Image> image) {
    auto view = adopt(new ImageView);
    // Sized before the image is set, so the view starts at the origin with the image's own size.
    if (image)
        view->setFrame({{0, 0}, image->size()});
    view->setImage(std::move(image));
    return view;
}

std::shared_ptr<ImageView> ImageView::create(const graphics::Rect& frame) {
    auto view = adopt(new ImageView);
    view->setFrame(frame);
    return view;
}

void ImageView::setImage(std::optional<graphics::Image> image) {
    m_image = std::move(image);
    updateContents();
    invalidateIntrinsicContentSize();
}

void ImageView::updateContents() {
    if (!m_image) {
        layer()->setContents(std::nullopt);
        return;
    }
    if (m_image->renderingMode() == graphics::RenderingMode::alwaysTemplate)
        layer()->setContents(m_image->withTintColor(tintColor()));
    else
        layer()->setContents(m_image);
}

graphics::Size ImageView::intrinsicContentSize() const {
    if (!m_image)
        return {noIntrinsicMetric, noIntrinsicMetric};
    return m_image->size();
}

graphics::Size ImageView::sizeThatFits(graphics::Size) const {
    // Ignores the proposed size; without an image this gives zero, while the intrinsic size
    // reports no metric.
    return m_image ? m_image->size() : graphics::Size{};
}

void ImageView::tintColorDidChange() {
    updateContents();
}

} // namespace ui
