#pragma once

#include "platform/graphics/Image.h"
#include "platform/ui/view/View.h"

namespace ui {

// Shows an image, placed by the content mode. A template image (or an
// automatic one that is a symbol) is shown in the tint colour.
class PLATFORM_API ImageView : public View {
public:
    static std::shared_ptr<ImageView> create(std::optional<graphics::Image> image = std::nullopt);
    static std::shared_ptr<ImageView> create(const graphics::Rect& frame);

    const std::optional<graphics::Image>& image() const { return m_image; }
    void setImage(std::optional<graphics::Image> image);

    // The image's size; none without an image.
    graphics::Size intrinsicContentSize() const override;
    graphics::Size sizeThatFits(graphics::Size size) const override;
    void tintColorDidChange() override;

protected:
    ImageView() = default;

private:
    void updateContents();

    std::optional<graphics::Image> m_image;
};

} // namespace ui
