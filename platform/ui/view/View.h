#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Rect.h"
#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/LayerDelegate.h"
#include "platform/ui/runtime/Object.h"
#include "platform/ui/view/AnimationOptions.h"
#include "platform/ui/view/AutoresizingMask.h"
#include "platform/ui/view/ContentMode.h"
#include "platform/ui/view/LayoutConstraint.h"
#include "platform/ui/view/LayoutGuide.h"
#include "platform/ui/view/LayoutItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Window;
class GestureRecognizer;

// A rectangle on screen backed by a layer: geometry, appearance, the subview
// tree, layout (autoresizing or constraints) and drawing. Geometry and
// appearance live in the layer; the view adds what the interface needs.
//
//     auto card = View::create({16, 16, 200, 120});
//     card->setBackgroundColor(graphics::Color::systemGray6());
//     card->layer()->setCornerRadius(12);
//     window->addSubview(card);
//     View::animate(0.25, [&] { card->setAlpha(0); }, [](bool finished) { ... });
//
// Subclasses draw in draw(), place their subviews in layoutSubviews() (after
// calling the base, which applies constraints), report their natural size
// from intrinsicContentSize() and sizeThatFits(), and are created through
// their own static create() that ends with `return adopt(new MyView(...));`.
class PLATFORM_API View : public Object, public LayerDelegate, public LayoutItem {
public:
    // What intrinsicContentSize() gives for a dimension the content does not decide.
    static constexpr double noIntrinsicMetric = -1;

    static std::shared_ptr<View> create(const graphics::Rect& frame = {});

    const std::shared_ptr<Layer>& layer() const { return m_layer; }

    // Geometry. Setting the frame sets the bounds size and the centre.
    graphics::Rect frame() const;
    virtual void setFrame(const graphics::Rect& frame);
    // Virtual, so that a subclass can offer them for class-wide replacement
    // ("bounds", "setBounds:") by consulting the selector table first.
    virtual graphics::Rect bounds() const;
    virtual void setBounds(const graphics::Rect& bounds);
    graphics::Point center() const { return m_layer->position(); }
    void setCenter(graphics::Point center);
    const graphics::AffineTransform& transform() const { return m_layer->transform(); }
    void setTransform(const graphics::AffineTransform& transform);

    // Appearance.
    double alpha() const { return m_layer->opacity(); }
    void setAlpha(double alpha);
    bool isHidden() const { return m_layer->isHidden(); }
    void setHidden(bool hidden) { m_layer->setHidden(hidden); }
    std::optional<graphics::Color> backgroundColor() const { return m_layer->backgroundColor(); }
    virtual void setBackgroundColor(std::optional<graphics::Color> color);
    // The view's own tint, or its superview's, or the system blue.
    graphics::Color tintColor() const;
    void setTintColor(std::optional<graphics::Color> color);
    virtual void tintColorDidChange() {}
    bool clipsToBounds() const { return m_layer->masksToBounds(); }
    void setClipsToBounds(bool clips) { m_layer->setMasksToBounds(clips); }
    bool isOpaque() const { return m_layer->isOpaque(); }
    void setOpaque(bool opaque) { m_layer->setOpaque(opaque); }
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);

    // Interaction and identification.
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    long tag() const { return m_tag; }
    void setTag(long tag) { m_tag = tag; }
    // The first of the view and its descendants (depth first) with the tag.
    std::shared_ptr<View> viewWithTag(long tag);
    const std::optional<std::string>& accessibilityIdentifier() const { return m_accessibilityIdentifier; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    bool isAccessibilityElement() const { return m_accessibilityElement; }
    void setAccessibilityElement(bool element) { m_accessibilityElement = element; }

    // The tree. Subviews are owned, in back-to-front order.
    const std::vector<std::shared_ptr<View>>& subviews() const { return m_subviews; }
    std::shared_ptr<View> superview() const { return m_superview.lock(); }
    // The window the view is in, if any.
    std::shared_ptr<Window> window() const;
    void addSubview(const std::shared_ptr<View>& view);
    // An index past the end appends.
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void insertSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling,
                       bool above = false);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    bool isDescendant(const View& ancestor) const;

    // Tree hooks for subclasses.
    virtual void didAddSubview(View&) {}
    virtual void willRemoveSubview(View&) {}
    virtual void willMoveToSuperview(const std::shared_ptr<View>&) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

    // Coordinates between views of one tree (or a view and its window).
    graphics::Point convert(graphics::Point point, const View* to) const;
    graphics::Point convertFrom(graphics::Point point, const View* from) const;
    graphics::Rect convert(const graphics::Rect& rect, const View* to) const;
    graphics::Rect convertFrom(const graphics::Rect& rect, const View* from) const;
    // The deepest visible, interactive view under the point (in this view's bounds space).
    std::shared_ptr<View> hitTest(graphics::Point point);
    virtual bool pointInside(graphics::Point point) const;

    // Layout.
    void setNeedsLayout() { m_needsLayout = true; }
    bool needsLayout() const { return m_needsLayout; }
    // Lays out now, where needed, this view, its descendants and the
    // ancestors whose constraints decide its frame: from the highest ancestor
    // that needs layout down.
    void layoutIfNeeded();
    // Applies the constraints held for the subviews; subclasses add their own placing.
    virtual void layoutSubviews();
    virtual graphics::Size sizeThatFits(graphics::Size size) const;
    void sizeToFit();
    virtual graphics::Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    // The smallest size the view's constraints and content allow, close to `target`.
    graphics::Size systemLayoutSizeFitting(graphics::Size target);
    AutoresizingMask autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(AutoresizingMask mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }
    // While true the frame places the view; switched off, its constraints do.
    bool translatesAutoresizingMaskIntoConstraints() const { return m_translatesAutoresizingMask; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return m_constraints; }
    void addConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    void removeConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    // Insets of the area not covered by the window's bars and rounded corners.
    graphics::EdgeInsets safeAreaInsets() const;
    const std::shared_ptr<LayoutGuide>& safeAreaLayoutGuide();
    std::shared_ptr<View> layoutOwnerView() override;

    // Drawing.
    void setNeedsDisplay() { m_layer->setNeedsDisplay(); }
    // Draws the view's content in its bounds space; nothing by default.
    virtual void draw(graphics::GraphicsContext&, const graphics::Rect&) {}

    // Gesture recognisers attached to the view.
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const {
        return m_gestureRecognizers;
    }
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);

    // Block animations: property changes made in `animations` (frame, bounds,
    // centre, transform, alpha, background colour) animate from what is shown
    // now to the new value; `completion` runs from the main run loop after the
    // delay and duration, with whether the animations ran to their end.
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, const Animations& animations, Completion completion = {});
    static void animate(double duration, double delay, AnimationOptions options, const Animations& animations,
                        Completion completion = {});
    // A spring that settles within the duration; damping ratio 1 does not overshoot.
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        AnimationOptions options, const Animations& animations, Completion completion = {});
    // Runs `animations` as a transition of `view` (its options choose the style and curve).
    static void transition(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                           const Animations& animations, Completion completion = {});
    static void performWithoutAnimation(const Animations& actions);
    static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // LayerDelegate.
    void layoutSublayers(Layer& layer) override;
    void drawLayer(Layer& layer, graphics::GraphicsContext& context) override;

protected:
    explicit View(std::shared_ptr<Layer> layer = Layer::create());

    // Finishes a new view of any subclass: `return adopt(new Label(...));`
    template <class T> static std::shared_ptr<T> adopt(T* view) {
        std::shared_ptr<T> created(view);
        created->attachLayer();
        return created;
    }

    std::weak_ptr<LayoutItem> weakLayoutItem() override;

private:
    friend class LayoutConstraint;

    void attachLayer();
    void animateChange(std::string_view keyPath, const AnimationValue& to);
    void resizeSubviews(graphics::Size oldSize);
    void notifyMovedToWindow();
    void layoutSubtreeIfNeeded();

    std::shared_ptr<Layer> m_layer;
    std::vector<std::shared_ptr<View>> m_subviews;
    std::weak_ptr<View> m_superview;
    std::optional<graphics::Color> m_tintColor;
    ContentMode m_contentMode = ContentMode::scaleToFill;
    bool m_userInteractionEnabled = true;
    long m_tag = 0;
    std::optional<std::string> m_accessibilityIdentifier;
    bool m_accessibilityElement = false;
    bool m_needsLayout = true;
    bool m_layingOut = false;
    AutoresizingMask m_autoresizingMask = AutoresizingMask::none;
    bool m_autoresizesSubviews = true;
    bool m_translatesAutoresizingMask = true;
    std::vector<std::shared_ptr<LayoutConstraint>> m_constraints;
    std::shared_ptr<LayoutGuide> m_safeAreaLayoutGuide;
    std::vector<std::shared_ptr<GestureRecognizer>> m_gestureRecognizers;
};

} // namespace ui
