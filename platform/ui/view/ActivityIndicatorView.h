#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/view/View.h"

namespace ui {

// The spinning indicator of work in progress: twelve spokes fading around a
// circle, turned a spoke at a time while animating.
class PLATFORM_API ActivityIndicatorView : public View {
public:
    enum class Style { medium, large };

    static std::shared_ptr<ActivityIndicatorView> create(Style style = Style::medium);

    Style style() const { return m_style; }
    const graphics::Color& color() const { return m_color; }
    void setColor(graphics::Color color);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    graphics::Size intrinsicContentSize() const override;
    graphics::Size sizeThatFits(graphics::Size) const override { return intrinsicContentSize(); }
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    explicit ActivityIndicatorView(Style style)
        : m_style(style) {}

private:
    Style m_style;
    graphics::Color m_color = graphics::Color::systemGray();
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
};

} // namespace ui
