/*
 * Implements the view tree over layers: geometry and appearance setters write through to the
 * view's layer, first recording an animation when an animation transaction is current. Subviews
 * are kept in back-to-front order, matched by their layers' order, and each move between
 * superviews runs the tree hooks and the window notification in a fixed order. Layout is deferred
 * through a needs-layout flag that layoutIfNeeded() clears from the highest flagged ancestor down,
 * with constraints solved by LayoutEngine and autoresizing masks applied when the bounds size
 * changes. Coordinate conversion and hit testing both go through each layer's transform to its
 * superlayer.
 */
#include "platform/ui/view/View.h"

#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/event/GestureRecognizer.h"
#include "platform/ui/view/AnimationTransaction.h"
#include "platform/ui/view/LayoutEngine.h"
#include "platform/ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

ContentsGravity gravityFor(ContentMode mode) {
    switch (mode) {
    // redraw maps to resize, just as scaleToFill does.
    case ContentMode::scaleToFill:
    case ContentMode::redraw:
        return ContentsGravity::resize;
    case ContentMode::scaleAspectFit:
        return ContentsGravity::resizeAspect;
    case ContentMode::scaleAspectFill:
        return ContentsGravity::resizeAspectFill;
    case ContentMode::center:
        return ContentsGravity::center;
    case ContentMode::top:
        return ContentsGravity::top;
    case ContentMode::bottom:
        return ContentsGravity::bottom;
    case ContentMode::left:
        return ContentsGravity::left;
    case ContentMode::right:
        return ContentsGravity::right;
    case ContentMode::topLeft:
        return ContentsGravity::topLeft;
    case ContentMode::topRight:
        return ContentsGravity::topRight;
    case ContentMode::bottomLeft:
        return ContentsGravity::bottomLeft;
    case ContentMode::bottomRight:
        return ContentsGravity::bottomRight;
    }
    // Reached only by a value outside the listed modes.
    return ContentsGravity::resize;
}

} // namespace

std::shared_ptr<View> View::create(const graphics::Rect& frame) {
    // adopt() makes the view its layer's delegate; the frame is then set through the usual
    // setters.
    auto view = adopt(new View);
    view->setFrame(frame);
    return view;
}

View::View(std::shared_ptr<Layer> layer)
    : m_layer(std::move(layer)) {}

// Needs the view already owned by a shared_ptr, which is why adopt() calls it after construction
// and the constructor does not.
void View::attachLayer() {
    m_layer->setDelegate(std::static_pointer_cast<View>(shared_from_this()));
}

std::weak_ptr<LayoutItem> View::weakLayoutItem() {
    return std::static_pointer_cast<View>(shared_from_this());
}

std::shared_ptr<View> View::layoutOwnerView() {
    return std::static_pointer_cast<View>(shared_from_this());
}

// Must run before the layer takes the new value: the start is the layer's presentation value at
// the current media clock time, so an animation in flight continues from what is shown. Outside a
// transaction, or when the layer gives no presentation value for the key path, nothing is
// recorded.
void View::animateChange(std::string_view keyPath, const AnimationValue& to) {
    AnimationTransaction* transaction = AnimationTransaction::current();
    if (!transaction)
        return;
    auto from = m_layer->presentationValue(keyPath, MediaClock::now());
    if (from)
        transaction->record(*m_layer, keyPath, *from, to);
}

graphics::Rect View::frame() const {
    return m_layer->frame();
}

void View::setFrame(const graphics::Rect& frame) {
    const graphics::Rect rect = frame.standardized();
    // Only the size goes to the bounds; their origin is kept. Example: frame {10, 20, 100, 50}
    // with anchor point (0.5, 0.5) gives bounds size 100×50 and centre (60, 45).
    graphics::Rect newBounds = bounds();
    newBounds.size = rect.size;
    setBounds(newBounds);
    // The centre that puts the transformed bounds where the frame says.
    setCenter({rect.origin.x + m_layer->anchorPoint().x * rect.size.width,
               rect.origin.y + m_layer->anchorPoint().y * rect.size.height});
}

graphics::Rect View::bounds() const {
    return m_layer->bounds();
}

void View::setBounds(const graphics::Rect& bounds) {
    const graphics::Rect old = m_layer->bounds();
    // Equal bounds return early, so no animation is recorded and no layout is marked.
    if (old == bounds)
        return;
    animateChange("bounds", bounds);
    m_layer->setBounds(bounds);
    // An origin-only change stops after the layer update; a size change marks this view and its
    // parent for layout, redraws, and resizes autoresizing subviews from the old size.
    if (old.size != bounds.size) {
        setNeedsLayout();
        m_layer->setNeedsDisplay();
        resizeSubviews(old.size);
        if (auto parent = superview())
            parent->setNeedsLayout();
    }
}

void View::setCenter(graphics::Point center) {
    // An unchanged centre records no animation.
    if (center == m_layer->position())
        return;
    animateChange("position", center);
    m_layer->setPosition(center);
}

void View::setTransform(const graphics::AffineTransform& transform) {
    // Transform and alpha are not compared with the current value, so setting the same value still
    // records an animation inside a transaction.
    animateChange("transform", transform);
    m_layer->setTransform(transform);
}

void View::setAlpha(double alpha) {
    animateChange("opacity", alpha);
    // Opacity is stored as a float, so the alpha read back can differ slightly from the double
    // passed in.
    m_layer->setOpacity(static_cast<float>(alpha));
}

void View::setBackgroundColor(std::optional<graphics::Color> color) {
    // An absent colour animates towards a default-constructed Color, while the layer itself
    // receives the absent value.
    animateChange("backgroundColor", color.value_or(graphics::Color()));
    m_layer->setBackgroundColor(color);
}

graphics::Color View::tintColor() const {
    // Walks up through superviews; the nearest view with its own tint decides, hiding any tint set
    // farther up.
    for (const View* view = this; view; view = view->m_superview.lock().get()) {
        if (view->m_tintColor)
            return *view->m_tintColor;
    }
    return graphics::Color::systemBlue();
}

void View::setTintColor(std::optional<graphics::Color> color) {
    m_tintColor = color;
    // The change reaches every descendant that inherits the tint.
    std::vector<View*> pending{this};
    // An explicit stack in place of recursion; the receiver is notified even when the value is
    // unchanged, but a subview with its own tint, and everything under it, is skipped.
    while (!pending.empty()) {
        View* view = pending.back();
        pending.pop_back();
        view->tintColorDidChange();
        for (const auto& subview : view->m_subviews) {
            if (!subview->m_tintColor)
                pending.push_back(subview.get());
        }
    }
}

void View::setContentMode(ContentMode mode) {
    m_contentMode = mode;
    m_layer->setContentsGravity(gravityFor(mode));
}

std::shared_ptr<View> View::viewWithTag(long tag) {
    // The receiver is checked before its subviews, then each subview's whole subtree in
    // back-to-front order, so with duplicate tags the first match in that order wins; tag 0
    // matches any view left at the default.
    if (m_tag == tag)
        return std::static_pointer_cast<View>(shared_from_this());
    for (const auto& subview : m_subviews) {
        if (auto found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

void View::setAccessibilityIdentifier(std::optional<std::string> identifier) {
    m_accessibilityIdentifier = std::move(identifier);
}

std::shared_ptr<Window> View::window() const {
    // Starts at the view itself, so a window's window() is itself; the casts only turn this into a
    // shared_ptr for the walk.
    for (auto view = std::const_pointer_cast<View>(std::static_pointer_cast<const View>(shared_from_this()));
         view; view = view->superview()) {
        if (auto window = std::dynamic_pointer_cast<Window>(view))
            return window;
    }
    return nullptr;
}

void View::addSubview(const std::shared_ptr<View>& view) {
    insertSubview(view, m_subviews.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    // Refuses null, the view itself, and any ancestor of this view (isDescendant(*view) is true
    // when this lies under view), which would make a cycle.
    if (!view || view.get() == this || isDescendant(*view))
        return;
    auto self = std::static_pointer_cast<View>(shared_from_this());
    // A move within the same parent only reorders: the view is erased first so the clamped index
    // counts the list without it, and no hooks or notifications run.
    const bool sameParent = view->superview() == self;
    if (!sameParent) {
        // willMoveToSuperview sees the new parent before removeFromSuperview runs the old parent's
        // hooks and drops constraints tied to the old tree.
        view->willMoveToSuperview(self);
        view->removeFromSuperview();
    } else {
        std::erase(m_subviews, view);
    }
    // Clamped after the erase: moving the last of three subviews to index 5 puts it at 2.
    index = std::min(index, m_subviews.size());
    // Sublayers of other origin (added to the layer directly) keep their place
    // relative to the views' layers: insert beside the neighbouring view's layer.
    if (index < m_subviews.size())
        m_layer->insertSublayer(view->layer(), m_subviews[index]->layer());
    else if (!m_subviews.empty())
        m_layer->insertSublayer(view->layer(), m_subviews.back()->layer(), true);
    else
        m_layer->addSublayer(view->layer());
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (sameParent)
        return;
    // The superview link is set only after the layer and the list are updated, so
    // didMoveToSuperview sees the finished tree.
    view->m_superview = self;
    view->didMoveToSuperview();
    didAddSubview(*view);
    setNeedsLayout();
    // The window notification goes through the whole added subtree, and only when this parent is
    // already in a window.
    if (window())
        view->notifyMovedToWindow();
}

void View::insertSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling,
                         bool above) {
    // A sibling that is not a subview falls back to the front with `above` and to the back
    // without.
    auto found = std::find(m_subviews.begin(), m_subviews.end(), sibling);
    if (found == m_subviews.end()) {
        insertSubview(view, above ? m_subviews.size() : 0);
        return;
    }
    std::size_t index = static_cast<std::size_t>(found - m_subviews.begin());
    if (view && view->superview().get() == this) {
        auto current = std::find(m_subviews.begin(), m_subviews.end(), view);
        // Example: in [A, B, C], moving A above C finds C at 2, drops to 1 because A leaves first,
        // and inserts at 2 into [B, C], giving [B, C, A].
        if (current != m_subviews.end() && current < found)
            --index; // the view leaves its place before it is inserted
    }
    insertSubview(view, above ? index + 1 : index);
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    // Ignored for a view of another parent; the index is clamped after the view is taken out.
    if (view && view->superview().get() == this)
        insertSubview(view, m_subviews.size());
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    if (view && view->superview().get() == this)
        insertSubview(view, 0);
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent)
        return;
    // Keeps the view alive: the parent's vector may hold the only strong reference, which the
    // erase below drops.
    auto protector = std::static_pointer_cast<View>(shared_from_this());
    // Checked before detaching, since window() can no longer reach the window afterwards.
    const bool wasInWindow = window() != nullptr;
    // Hook order: the parent's willRemoveSubview, the view's willMoveToSuperview(nullptr), then
    // the list, layer and link go, constraints are dropped, and didMoveToSuperview and the window
    // notification follow.
    parent->willRemoveSubview(*this);
    willMoveToSuperview(nullptr);
    std::erase(parent->m_subviews, protector);
    m_layer->removeFromSuperlayer();
    m_superview.reset();
    // Constraints that tie the view to its old tree go with it.
    for (auto view = parent; view; view = view->superview()) {
        std::erase_if(view->m_constraints, [&](const std::shared_ptr<LayoutConstraint>& constraint) {
            auto first = constraint->firstItem();
            auto second = constraint->secondItem();
            // An item counts when its owning view is the removed view or lies under it, so a
            // layout guide counts through its owner; the owner link is cleared on each dropped
            // constraint.
            auto involves = [&](const std::shared_ptr<LayoutItem>& item) {
                auto owner = item ? item->layoutOwnerView() : nullptr;
                return owner && (owner == protector || owner->isDescendant(*protector));
            };
            if (!involves(first) && !involves(second))
                return false;
            constraint->m_owner.reset();
            return true;
        });
    }
    parent->setNeedsLayout();
    didMoveToSuperview();
    if (wasInWindow)
        notifyMovedToWindow();
}

void View::notifyMovedToWindow() {
    didMoveToWindow();
    // Copies the subviews first, since a didMoveToWindow override may change the list during the
    // walk; parents are told before children.
    auto subviews = m_subviews;
    for (const auto& subview : subviews)
        subview->notifyMovedToWindow();
}

bool View::isDescendant(const View& ancestor) const {
    // True for the view itself as well.
    for (const View* view = this; view; view = view->m_superview.lock().get()) {
        if (view == &ancestor)
            return true;
    }
    return false;
}

namespace {

// Maps a point from a view's bounds space into its root's space.
graphics::AffineTransform toRoot(const View* view) {
    graphics::AffineTransform transform;
    // Each step composes the view's transform to its superlayer after those below it, mapping the
    // starting view's space outward; the root's own transform is never applied.
    for (; view; view = view->superview().get()) {
        if (!view->superview())
            break; // the root's own space is its bounds space
        transform = transform.concatenating(view->layer()->transformToSuperlayer());
    }
    return transform;
}

} // namespace

graphics::Point View::convert(graphics::Point point, const View* to) const {
    graphics::Point inRoot = toRoot(this).apply(point);
    if (!to)
        return inRoot;
    // Maps up to the root, then down through the inverse of `to`'s root transform; when that has
    // no inverse, the root-space point is returned.
    auto back = toRoot(to).inverted();
    return back ? back->apply(inRoot) : inRoot;
}

graphics::Point View::convertFrom(graphics::Point point, const View* from) const {
    return from ? from->convert(point, this) : convert(point, nullptr);
}

graphics::Rect View::convert(const graphics::Rect& rect, const View* to) const {
    // One combined transform maps the rectangle; a missing inverse for `to` leaves it in root
    // space.
    auto map = toRoot(this);
    if (to) {
        if (auto back = toRoot(to).inverted())
            map = map.concatenating(*back);
    }
    return map.apply(rect);
}

graphics::Rect View::convertFrom(const graphics::Rect& rect, const View* from) const {
    return from ? from->convert(rect, this) : rect;
}

bool View::pointInside(graphics::Point point) const {
    return bounds().contains(point);
}

void View::touchesBegan(const Touch& touch) {
    // Each touch method forwards along superviews until an override stops it; at the root it ends.
    if (auto next = superview())
        next->touchesBegan(touch);
}

void View::touchesMoved(const Touch& touch) {
    if (auto next = superview())
        next->touchesMoved(touch);
}

void View::touchesEnded(const Touch& touch) {
    if (auto next = superview())
        next->touchesEnded(touch);
}

void View::touchesCancelled(const Touch& touch) {
    if (auto next = superview())
        next->touchesCancelled(touch);
}

std::shared_ptr<View> View::hitTest(graphics::Point point) {
    // Checked before any subview, so a hidden, nearly transparent (below 0.01) or non-interactive
    // view hides its whole subtree from touches, and subview parts outside this view's bounds
    // cannot be hit.
    if (isHidden() || alpha() < 0.01 || !m_userInteractionEnabled || !pointInside(point))
        return nullptr;
    // Front-most subview first; the point moves into each subview's bounds space through the
    // inverse of its transform to the superlayer, and a subview whose transform has no inverse is
    // passed over.
    for (auto it = m_subviews.rbegin(); it != m_subviews.rend(); ++it) {
        auto inverse = (*it)->layer()->transformToSuperlayer().inverted();
        if (!inverse)
            continue;
        if (auto hit = (*it)->hitTest(inverse->apply(point)))
            return hit;
    }
    // No subview took the point, so the receiver is the hit.
    return std::static_pointer_cast<View>(shared_from_this());
}

void View::layoutIfNeeded() {
    // The receiver's own frame may wait on constraints its ancestors hold:
    // the pass starts at the highest ancestor that needs layout. An ancestor
    // in the middle of its own pass reaches the receiver by itself.
    auto top = std::static_pointer_cast<View>(shared_from_this());
    // The climb stops at an ancestor already laying out, but passes over views that need no
    // layout, so a flagged ancestor above an unflagged one is still chosen.
    for (auto ancestor = superview(); ancestor && !ancestor->m_layingOut; ancestor = ancestor->superview()) {
        if (ancestor->m_needsLayout)
            top = ancestor;
    }
    top->layoutSubtreeIfNeeded();
}

void View::layoutSubtreeIfNeeded() {
    // Keeps the view alive while layoutSubviews overrides run, even if one removes it.
    auto protector = std::static_pointer_cast<View>(shared_from_this());
    if (m_needsLayout) {
        // Cleared before layoutSubviews, so a setNeedsLayout made during it stays set for the next
        // pass.
        m_needsLayout = false;
        // While set, layoutIfNeeded calls from descendants stop climbing here.
        m_layingOut = true;
        layoutSubviews();
        m_layingOut = false;
    }
    // Subviews are copied and each visited whether or not this view needed layout, so flagged
    // descendants under an unflagged parent are still laid out.
    auto subviews = m_subviews;
    for (const auto& subview : subviews)
        subview->layoutSubtreeIfNeeded();
}

void View::layoutSubviews() {
    LayoutEngine::layOutSubviews(*this);
}

graphics::Size View::sizeThatFits(graphics::Size) const {
    return bounds().size;
}

void View::sizeToFit() {
    // The current bounds size is the proposal; the frame's origin is kept.
    graphics::Size size = sizeThatFits(bounds().size);
    graphics::Rect rect = frame();
    rect.size = size;
    setFrame(rect);
}

void View::invalidateIntrinsicContentSize() {
    // The parent is flagged because its constraints place this view from its content size; the
    // view itself for its own subviews.
    if (auto parent = superview())
        parent->setNeedsLayout();
    setNeedsLayout();
}

graphics::Size View::systemLayoutSizeFitting(graphics::Size target) {
    return LayoutEngine::fittingSize(*this, target);
}

void View::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    m_translatesAutoresizingMask = translates;
    // Only the parent is flagged, since the parent's layout is what places this view either way.
    if (auto parent = superview())
        parent->setNeedsLayout();
}

void View::addConstraint(const std::shared_ptr<LayoutConstraint>& constraint) {
    // Adding to the current owner does nothing; a constraint held elsewhere is taken from that
    // view first, so it has one owner at a time.
    if (!constraint || constraint->owner().get() == this)
        return;
    if (auto previous = constraint->owner())
        previous->removeConstraint(constraint);
    constraint->m_owner = std::static_pointer_cast<View>(shared_from_this());
    m_constraints.push_back(constraint);
    setNeedsLayout();
}

void View::removeConstraint(const std::shared_ptr<LayoutConstraint>& constraint) {
    // Ignored unless this view is the owner.
    if (!constraint || constraint->owner().get() != this)
        return;
    std::erase(m_constraints, constraint);
    constraint->m_owner.reset();
    setNeedsLayout();
}

graphics::EdgeInsets View::safeAreaInsets() const {
    auto host = window();
    // Outside a window the insets are all zero.
    if (!host)
        return {};
    const graphics::EdgeInsets windowInsets = host->windowSafeAreaInsets();
    if (host.get() == this)
        return windowInsets;
    const graphics::Rect inWindow = convert(bounds(), host.get());
    const graphics::Rect windowBounds = host->bounds();
    // Each edge is the window's inset minus how far the view sits inside that window edge, never
    // below zero. Example: window top inset 47 and a view 20 points below the window's top give
    // 27; 100 points below gives 0.
    return {std::max(0.0, windowInsets.top - (inWindow.minY() - windowBounds.minY())),
            std::max(0.0, windowInsets.left - (inWindow.minX() - windowBounds.minX())),
            std::max(0.0, windowInsets.bottom - (windowBounds.maxY() - inWindow.maxY())),
            std::max(0.0, windowInsets.right - (windowBounds.maxX() - inWindow.maxX()))};
}

const std::shared_ptr<LayoutGuide>& View::safeAreaLayoutGuide() {
    // Created on first use and kept, so each call returns the same guide.
    if (!m_safeAreaLayoutGuide)
        m_safeAreaLayoutGuide = LayoutGuide::create(std::static_pointer_cast<View>(shared_from_this()));
    return m_safeAreaLayoutGuide;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer)
        return;
    // Taken from its previous view first, so a recognizer is attached to one view at a time.
    if (auto previous = recognizer->view())
        previous->removeGestureRecognizer(recognizer);
    recognizer->attach(std::static_pointer_cast<View>(shared_from_this()));
    m_gestureRecognizers.push_back(recognizer);
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    // A recognizer this view does not hold is ignored and is not detached.
    auto found = std::find(m_gestureRecognizers.begin(), m_gestureRecognizers.end(), recognizer);
    if (found == m_gestureRecognizers.end())
        return;
    recognizer->attach(nullptr);
    m_gestureRecognizers.erase(found);
}

void View::resizeSubviews(graphics::Size oldSize) {
    if (!m_autoresizesSubviews)
        return;
    const graphics::Size newSize = m_layer->bounds().size;
    for (const auto& subview : m_subviews) {
        const AutoresizingMask mask = subview->m_autoresizingMask;
        // Only subviews placed by their frames and with some flexible part follow.
        if (mask == AutoresizingMask::none || !subview->m_translatesAutoresizingMask)
            continue;
        graphics::Rect rect = subview->frame();
        // Each axis shares its change among its flexible parts, in proportion
        // to their current lengths (equally when those are zero).
        auto share = [](double delta, double& start, double& length, double end, bool flexStart,
                        bool flexLength, bool flexEnd) {
            const double parts[3] = {flexStart ? start : 0, flexLength ? length : 0, flexEnd ? end : 0};
            // Example: width grows by 30 with flexible left margin 20 and width 40, right fixed:
            // total 60, so the left gains 10 and the width 20. With both at zero length, each gets
            // 15.
            double total = parts[0] + parts[1] + parts[2];
            int flexible = int(flexStart) + int(flexLength) + int(flexEnd);
            if (flexible == 0)
                return;
            auto portion = [&](int i, bool flex) {
                if (!flex)
                    return 0.0;
                return total > 0 ? delta * parts[i] / total : delta / flexible;
            };
            // No change is applied to the end part; it is whatever the new size leaves, so a
            // flexible end margin takes its share that way.
            start += portion(0, flexStart);
            length += portion(1, flexLength);
        };
        // Margins are measured against the old size, since the bounds already hold the new one.
        double right = oldSize.width - rect.maxX();
        double bottom = oldSize.height - rect.maxY();
        share(newSize.width - oldSize.width, rect.origin.x, rect.size.width, right,
              contains(mask, AutoresizingMask::flexibleLeftMargin),
              contains(mask, AutoresizingMask::flexibleWidth),
              contains(mask, AutoresizingMask::flexibleRightMargin));
        share(newSize.height - oldSize.height, rect.origin.y, rect.size.height, bottom,
              contains(mask, AutoresizingMask::flexibleTopMargin),
              contains(mask, AutoresizingMask::flexibleHeight),
              contains(mask, AutoresizingMask::flexibleBottomMargin));
        subview->setFrame(rect);
    }
}

void View::layoutSublayers(Layer&) {
    // Layer-driven layout goes through layoutIfNeeded, so ancestors whose constraints decide this
    // view are laid out first.
    layoutIfNeeded();
}

void View::drawLayer(Layer&, graphics::GraphicsContext& context) {
    // The whole bounds are passed as the rectangle to draw.
    draw(context, bounds());
}

} // namespace ui
