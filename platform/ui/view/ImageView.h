#pragma once

#include "platform/graphics/Image.h"
#include "platform/ui/view/View.h"

namespace ui {

// Shows an image, placed by the content mode. A template image (or an
// automatic one that is a symbol) is shown in the tint colour.
class PLATFORM_API ImageView : public View {
public:
    // A view sized to `image` (empty without one).
    static std::shared_ptr<ImageView> create(std::optional<graphics::Image> image = std::nullopt);
    // An empty image view with `frame`.
    static std::shared_ptr<ImageView> create(const graphics::Rect& frame);

    // Absent shows nothing.
    const std::optional<graphics::Image>& image() const { return m_image; }
    // Redraws and asks for a new size; absent clears the view.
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
