#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/view/View.h"

namespace ui {

// The spinning indicator of work in progress: twelve spokes fading around a
// circle, turned a spoke at a time while animating.
class PLATFORM_API ActivityIndicatorView : public View {
public:
    // A medium indicator is 20 points across, a large one 37.
    enum class Style { medium, large };

    // A stopped, hidden indicator of its style's size.
    static std::shared_ptr<ActivityIndicatorView> create(Style style = Style::medium);

    // Fixed at creation.
    Style style() const { return m_style; }
    // The spokes' colour; system grey by default.
    const graphics::Color& color() const { return m_color; }
    // Redraws at once.
    void setColor(graphics::Color color);
    // On by default: a stopped indicator is hidden.
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    // Hides the indicator at once when it is stopped.
    void setHidesWhenStopped(bool hides);

    // Shows the indicator and starts the spin; no-op while animating.
    void startAnimating();
    // Stops the spin, hiding the indicator if hidesWhenStopped; no-op when stopped.
    void stopAnimating();
    // Whether it is spinning.
    bool isAnimating() const { return m_animating; }

    graphics::Size intrinsicContentSize() const override;
    graphics::Size sizeThatFits(graphics::Size) const override { return intrinsicContentSize(); }
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    // For subclasses; callers use create().
    explicit ActivityIndicatorView(Style style)
        : m_style(style) {}

private:
    Style m_style;
    graphics::Color m_color = graphics::Color::systemGray();
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
};

} // namespace ui
