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
class Touch;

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

    // A view in `frame`, with a plain layer.
    static std::shared_ptr<View> create(const graphics::Rect& frame = {});

    // The layer that holds the view's geometry and appearance.
    const std::shared_ptr<Layer>& layer() const { return m_layer; }

    // The view's rectangle in its superview's space; setting it sets the bounds
    // size and the centre.
    graphics::Rect frame() const;
    // Places the view in its superview; sets bounds size and centre.
    virtual void setFrame(const graphics::Rect& frame);
    // The view's own coordinate space. Virtual, so that a subclass can offer
    // it for class-wide replacement ("bounds", "setBounds:") by consulting the
    // selector table first.
    virtual graphics::Rect bounds() const;
    // Changes the view's own coordinate space (and its size).
    virtual void setBounds(const graphics::Rect& bounds);
    // The frame's centre, in the superview's space.
    graphics::Point center() const { return m_layer->position(); }
    // Moves the view, its size kept.
    void setCenter(graphics::Point center);
    // The transform about the centre, applied when drawn.
    const graphics::AffineTransform& transform() const { return m_layer->transform(); }
    // Changes the transform; animatable.
    void setTransform(const graphics::AffineTransform& transform);

    // The view's opacity, 0 to 1; its subviews fade with it.
    double alpha() const { return m_layer->opacity(); }
    // Changes the opacity; animatable.
    void setAlpha(double alpha);
    // Whether the view is hidden; a hidden view gets no touches.
    bool isHidden() const { return m_layer->isHidden(); }
    // Hides or shows the view without removing it.
    void setHidden(bool hidden) { m_layer->setHidden(hidden); }
    // The colour behind the content; none for clear.
    std::optional<graphics::Color> backgroundColor() const { return m_layer->backgroundColor(); }
    // Changes the background; animatable.
    virtual void setBackgroundColor(std::optional<graphics::Color> color);
    // The view's own tint, or its superview's, or the system blue.
    graphics::Color tintColor() const;
    // Sets the view's own tint; none inherits again.
    void setTintColor(std::optional<graphics::Color> color);
    // Called when the tint the view shows changes; nothing by default.
    virtual void tintColorDidChange() {}
    // Whether subviews are cut at the bounds.
    bool clipsToBounds() const { return m_layer->masksToBounds(); }
    // Cuts subviews at the bounds, or not.
    void setClipsToBounds(bool clips) { m_layer->setMasksToBounds(clips); }
    // A promise that the view fills its bounds.
    bool isOpaque() const { return m_layer->isOpaque(); }
    // Makes or drops the promise.
    void setOpaque(bool opaque) { m_layer->setOpaque(opaque); }
    // How the content is placed when the bounds change.
    ContentMode contentMode() const { return m_contentMode; }
    // Changes how the content is placed.
    void setContentMode(ContentMode mode);

    // Whether touches reach the view and its subviews.
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    // Lets touches reach the view, or not.
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    // A number the app chose to find the view by; 0 by default.
    long tag() const { return m_tag; }
    // Sets the tag.
    void setTag(long tag) { m_tag = tag; }
    // The first of the view and its descendants (depth first) with the tag.
    std::shared_ptr<View> viewWithTag(long tag);
    // The name tests and tools find the view by.
    const std::optional<std::string>& accessibilityIdentifier() const { return m_accessibilityIdentifier; }
    // Sets the name tests and tools find the view by.
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    // Whether assistive technologies see the view as one element.
    bool isAccessibilityElement() const { return m_accessibilityElement; }
    // Makes the view one element for assistive technologies, or not.
    void setAccessibilityElement(bool element) { m_accessibilityElement = element; }

    // The subviews, owned, in back-to-front order.
    const std::vector<std::shared_ptr<View>>& subviews() const { return m_subviews; }
    // The view that holds this one, or null.
    std::shared_ptr<View> superview() const { return m_superview.lock(); }
    // The window the view is in, if any.
    std::shared_ptr<Window> window() const;
    // Adds `view` in front of the others, taking it from its old superview.
    void addSubview(const std::shared_ptr<View>& view);
    // An index past the end appends.
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Adds `view` just behind `sibling`, or in front of it with `above`.
    void insertSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling,
                       bool above = false);
    // Moves a subview in front of the others.
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    // Moves a subview behind the others.
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    // Takes the view out of its superview, which lets it go.
    void removeFromSuperview();
    // Whether the view is `ancestor` or lies under it.
    bool isDescendant(const View& ancestor) const;

    // Tree hook for subclasses: `view` has just been added.
    virtual void didAddSubview(View&) {}
    // Tree hook: a subview is about to be removed.
    virtual void willRemoveSubview(View&) {}
    // Tree hook: the view is about to move to another superview (or none).
    virtual void willMoveToSuperview(const std::shared_ptr<View>&) {}
    // Tree hook: the view has moved to its superview.
    virtual void didMoveToSuperview() {}
    // Tree hook: the view has moved into or out of a window.
    virtual void didMoveToWindow() {}

    // `point` of this view's bounds space in the bounds space of `to`, a view of
    // the same tree (or its window; null for the window).
    graphics::Point convert(graphics::Point point, const View* to) const;
    // `point` of `from`'s bounds space in this view's.
    graphics::Point convertFrom(graphics::Point point, const View* from) const;
    // `rect` in the bounds space of `to`; the upright box around it.
    graphics::Rect convert(const graphics::Rect& rect, const View* to) const;
    // `rect` of `from`'s bounds space in this view's.
    graphics::Rect convertFrom(const graphics::Rect& rect, const View* from) const;
    // The deepest visible, interactive view under the point (in this view's bounds space).
    std::shared_ptr<View> hitTest(graphics::Point point);
    // Whether `point` (bounds space) counts as inside for hit testing.
    virtual bool pointInside(graphics::Point point) const;

    // Marks the view for layout at the next pass (or layoutIfNeeded()).
    void setNeedsLayout() {
        m_needsLayout = true;
        LayerChanges::note();
    }
    // Whether a layout is pending.
    bool needsLayout() const { return m_needsLayout; }
    // Lays out now, where needed, this view, its descendants and the
    // ancestors whose constraints decide its frame: from the highest ancestor
    // that needs layout down.
    void layoutIfNeeded();
    // Applies the constraints held for the subviews; subclasses add their own placing.
    virtual void layoutSubviews();
    // The size the view would like within `size`; its current size by default.
    virtual graphics::Size sizeThatFits(graphics::Size size) const;
    // Resizes the view to sizeThatFits() its current size.
    void sizeToFit();
    // The size the content needs, for constraints; noIntrinsicMetric where none.
    virtual graphics::Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    // The content's size changed: constraints are solved again.
    void invalidateIntrinsicContentSize();
    // The smallest size the view's constraints and content allow, close to `target`.
    graphics::Size systemLayoutSizeFitting(graphics::Size target);
    // How the frame follows the superview's size changes.
    AutoresizingMask autoresizingMask() const { return m_autoresizingMask; }
    // Changes how the frame follows the superview.
    void setAutoresizingMask(AutoresizingMask mask) { m_autoresizingMask = mask; }
    // Whether subviews follow this view's size changes.
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    // Lets subviews follow size changes, or not.
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }
    // While true the frame places the view; switched off, its constraints do.
    bool translatesAutoresizingMaskIntoConstraints() const { return m_translatesAutoresizingMask; }
    // Switches between frame and constraints placing the view.
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    // The constraints this view holds.
    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return m_constraints; }
    // Holds `constraint`; layout solves it.
    void addConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    // Lets go of `constraint`.
    void removeConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    // Insets of the area not covered by the window's bars and rounded corners.
    graphics::EdgeInsets safeAreaInsets() const;
    // The safe area as a guide to constrain to.
    const std::shared_ptr<LayoutGuide>& safeAreaLayoutGuide();
    std::shared_ptr<View> layoutOwnerView() override;

    // Marks the content to be drawn again.
    void setNeedsDisplay() { m_layer->setNeedsDisplay(); }
    // Draws the view's content in its bounds space; nothing by default.
    virtual void draw(graphics::GraphicsContext&, const graphics::Rect&) {}

    // A touch that began on this view (see Window::sendTouch). By default
    // each passes the touch on to the superview, as the responder chain does.
    virtual void touchesBegan(const Touch& touch);
    // The touch moved.
    virtual void touchesMoved(const Touch& touch);
    // The touch lifted.
    virtual void touchesEnded(const Touch& touch);
    // The touch was taken away: a gesture recognizer recognized it, or the window went.
    virtual void touchesCancelled(const Touch& touch);

    // Gesture recognisers attached to the view.
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const {
        return m_gestureRecognizers;
    }
    // Attaches `recognizer` (taking it from another view); the view holds it.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    // Detaches `recognizer`.
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);

    // Block animations: property changes made in `animations` (frame, bounds,
    // centre, transform, alpha, background colour) animate from what is shown
    // now to the new value; `completion` runs from the main run loop after the
    // delay and duration, with whether the animations ran to their end.
    using Animations = std::function<void()>;
    // Told whether the animations ran to their end.
    using Completion = std::function<void(bool finished)>;
    // Animates over `duration` seconds, at once, with the default options.
    static void animate(double duration, const Animations& animations, Completion completion = {});
    // Animates after `delay` seconds, with `options` choosing curve and behaviour.
    static void animate(double duration, double delay, AnimationOptions options, const Animations& animations,
                        Completion completion = {});
    // A spring that settles within the duration; damping ratio 1 does not overshoot.
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        AnimationOptions options, const Animations& animations, Completion completion = {});
    // Runs `animations` as a transition of `view` (its options choose the style and curve).
    static void transition(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                           const Animations& animations, Completion completion = {});
    // Runs `actions` with animations off, even inside an animation block.
    static void performWithoutAnimation(const Animations& actions);
    // Whether property changes in animation blocks animate.
    static bool areAnimationsEnabled();
    // Turns block animations on or off for the whole process.
    static void setAnimationsEnabled(bool enabled);

    // The layer asks the view to lay out: it runs layoutSubviews().
    void layoutSublayers(Layer& layer) override;
    // The layer asks for its content: draw() runs.
    void drawLayer(Layer& layer, graphics::GraphicsContext& context) override;

protected:
    // For subclasses, which finish the new view with adopt().
    explicit View(std::shared_ptr<Layer> layer = Layer::create());

    // Finishes a new view of any subclass: `return adopt(new Label(...));`
    template <class T> static std::shared_ptr<T> adopt(T* view) {
        std::shared_ptr<T> created(view);
        created->attachLayer();
        return created;
    }

    // The view, weakly, for the constraints that name it.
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
