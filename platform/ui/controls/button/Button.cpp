/*
 * Draws a button from per-state values: each setter stores a value for one control state in a
 * StateValues member, and the current getters read it for state(). The title is shown by a Label
 * subview that updateTitleLabel() keeps in step with the current title and colour, while draw()
 * paints only the background and image. Setters that change the content's size invalidate the
 * intrinsic size; the rest only ask for layout or display.
 */
#include "platform/ui/controls/button/Button.h"

#include <algorithm>

namespace ui {

namespace {

graphics::Rect inset(const graphics::Rect& rect, const graphics::EdgeInsets& insets) {
    // Sizes are clamped at zero: a width of 40 inset by 30 left and 20 right gives 0, starting at
    // x + 30.
    return {rect.origin.x + insets.left, rect.origin.y + insets.top,
            std::max(0.0, rect.size.width - insets.left - insets.right),
            std::max(0.0, rect.size.height - insets.top - insets.bottom)};
}

} // namespace

std::shared_ptr<Button> Button::create(ButtonType type, const graphics::Rect& frame) {
    auto button = adopt(new Button(type));
    // The title label is the one subview the button adds; its frame is set on each layout.
    button->addSubview(button->m_titleLabel);
    button->setFrame(frame);
    return button;
}

Button::Button(ButtonType type)
    : m_type(type)
    , m_titleLabel(Label::create()) {
    m_titleLabel->setFont(graphics::Font::systemFont(15));
    m_titleLabel->setTextAlignment(TextAlignment::center);
}

std::optional<graphics::Color> Button::titleColor(ControlState state) const {
    if (auto color = m_titleColors.get(state))
        return color;
    // Without colours of their own, a system button shows its tint and a custom one white.
    return m_type == ButtonType::system ? tintColor() : graphics::Color::white();
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    m_titles.set(state, std::move(title));
    updateTitleLabel();
    // Only the title, the image and the content insets change the intrinsic size; colours need
    // only a label update or a redraw.
    invalidateIntrinsicContentSize();
}

void Button::setTitleColor(std::optional<graphics::Color> color, ControlState state) {
    m_titleColors.set(state, color);
    updateTitleLabel();
}

void Button::setTitleShadowColor(std::optional<graphics::Color> color, ControlState state) {
    m_titleShadowColors.set(state, color);
    setNeedsDisplay();
}

void Button::setImage(std::optional<graphics::Image> image, ControlState state) {
    m_images.set(state, std::move(image));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setBackgroundImage(std::optional<graphics::Image> image, ControlState state) {
    m_backgroundImages.set(state, std::move(image));
    setNeedsDisplay();
}

void Button::setContentEdgeInsets(const graphics::EdgeInsets& insets) {
    m_contentEdgeInsets = insets;
    invalidateIntrinsicContentSize();
}

// sizeThatFits ignores title and image insets, so these need only a new layout.
void Button::setTitleEdgeInsets(const graphics::EdgeInsets& insets) {
    m_titleEdgeInsets = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const graphics::EdgeInsets& insets) {
    m_imageEdgeInsets = insets;
    setNeedsLayout();
}

void Button::updateTitleLabel() {
    // Laying out calls this too: only a title that changed asks for another
    // layout, else every layout would ask for the next, and every frame redraw the title.
    const std::uint64_t before = m_titleLabel->layer()->revision();
    m_titleLabel->setText(currentTitle());
    m_titleLabel->setTextColor(currentTitleColor());
    if (m_titleLabel->layer()->revision() != before)
        setNeedsLayout();
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    // Refreshed first so the label measured below shows the current state's title.
    updateTitleLabel();
    const graphics::Rect content = inset(inset(bounds(), m_contentEdgeInsets), m_titleEdgeInsets);
    graphics::Size fitting = m_titleLabel->sizeThatFits(content.size);
    fitting.width = std::min(fitting.width, content.size.width);
    fitting.height = std::min(fitting.height, content.size.height);
    // Centred by default: bounds 100 x 44, no insets and a 60 x 18 label give x 20, or 40 when
    // right or trailing; vertically the label is always centred, at y 13.
    double x = content.origin.x + (content.size.width - fitting.width) / 2;
    switch (contentHorizontalAlignment()) {
    case ContentHorizontalAlignment::left:
    case ContentHorizontalAlignment::leading:
        x = content.origin.x;
        break;
    case ContentHorizontalAlignment::right:
    case ContentHorizontalAlignment::trailing:
        x = content.origin.x + content.size.width - fitting.width;
        break;
    case ContentHorizontalAlignment::fill:
        x = content.origin.x;
        fitting.width = content.size.width;
        break;
    case ContentHorizontalAlignment::center:
        break;
    }
    m_titleLabel->setFrame(
        {x, content.origin.y + (content.size.height - fitting.height) / 2, fitting.width, fitting.height});
}

graphics::Size Button::sizeThatFits(graphics::Size size) const {
    // Title and image are measured side by side: a 50 x 18 title and a 20 x 20 image with no
    // insets give 70 x 20.
    graphics::Size title = m_titleLabel->sizeThatFits(size);
    graphics::Size image = currentImage() ? currentImage()->size() : graphics::Size{};
    return {title.width + image.width + m_contentEdgeInsets.left + m_contentEdgeInsets.right,
            std::max(title.height, image.height) + m_contentEdgeInsets.top + m_contentEdgeInsets.bottom};
}

void Button::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    // The background image is stretched over the whole button, so a 1 x 1
    // image gives a solid colour.
    if (auto background = currentBackgroundImage())
        background->draw(context, bounds());
    if (auto image = currentImage()) {
        if (m_type == ButtonType::system && image->renderingMode() != graphics::RenderingMode::alwaysOriginal)
            image = image->withTintColor(tintColor());
        // The image is drawn at its own size, centred in this area and never scaled.
        const graphics::Rect area = inset(inset(bounds(), m_contentEdgeInsets), m_imageEdgeInsets);
        const graphics::Size size = image->size();
        image->draw(context, graphics::Rect{area.origin.x + (area.size.width - size.width) / 2,
                                            area.origin.y + (area.size.height - size.height) / 2, size.width,
                                            size.height});
    }
}

void Button::tintColorDidChange() {
    // A custom button's colours do not depend on the tint, so only a system button refreshes its
    // title colour and redraws its tinted image.
    if (m_type != ButtonType::system)
        return;
    updateTitleLabel();
    setNeedsDisplay();
}

void Button::didMoveToSuperview() {
    // A new superview may pass down a different tint, so the tint-dependent parts are refreshed
    // here.
    tintColorDidChange();
}

} // namespace ui
