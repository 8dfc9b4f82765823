/*
 * Implements the layer model: key-path access to properties, the sublayer tree with owning
 * children and weak parent links, content recorded from the delegate, and a list of keyed
 * animations. Each setter goes through changed(), which takes a fresh process-wide revision and
 * notes the change through LayerChanges. Animations are only stored here. presentation() copies
 * the layer, lets each animation write into the copy through setValue(), and recurses into
 * sublayers and mask, so the model itself is never animated. Ended animations are dropped lazily
 * by the const queries, which also bump the revision.
 */
#include "platform/ui/layer/Layer.h"

#include "platform/ui/animation/AnimationGroup.h"
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/animation/PropertyAnimation.h"
#include "platform/ui/layer/LayerDelegate.h"
#include "platform/ui/layer/TransformComponents.h"

#include <algorithm>
#include <atomic>

namespace ui {

namespace {

// Shared by every layer, so no two layers, copies included, ever hold the same revision.
std::atomic<std::uint64_t> lastRevision{0};

std::uint64_t nextRevision() {
    // fetch_add returns the old value, so the first revision is 1. Relaxed order is enough because
    // only uniqueness matters, not ordering against other memory.
    return lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Null when the variant holds another kind, e.g. a Size given for a double key path; setValue then
// reports false.
template <class T> const T* as(const AnimationValue& value) {
    return std::get_if<T>(&value);
}

} // namespace

Layer::Layer()
    : m_revision(nextRevision()) {}

std::shared_ptr<Layer> Layer::create() {
    // The constructor is protected, so make_shared cannot reach it. Ownership by a shared_ptr is
    // also what shared_from_this in adopt() and removeFromSuperlayer() needs.
    return std::shared_ptr<Layer>(new Layer);
}

// Copies only the layer's own properties and animation entries; the entries are shared_ptrs, so
// the animation objects are shared with the original. Sublayers, superlayer and mask stay empty,
// Object is default-built, and the copy takes a new revision.
Layer::Layer(const Layer& other)
    : Object()
    , m_bounds(other.m_bounds)
    , m_position(other.m_position)
    , m_anchorPoint(other.m_anchorPoint)
    , m_transform(other.m_transform)
    , m_sublayerTransform(other.m_sublayerTransform)
    , m_opacity(other.m_opacity)
    , m_hidden(other.m_hidden)
    , m_backgroundColor(other.m_backgroundColor)
    , m_cornerRadius(other.m_cornerRadius)
    , m_maskedCorners(other.m_maskedCorners)
    , m_borderWidth(other.m_borderWidth)
    , m_borderColor(other.m_borderColor)
    , m_masksToBounds(other.m_masksToBounds)
    , m_opaque(other.m_opaque)
    , m_shadowColor(other.m_shadowColor)
    , m_shadowOpacity(other.m_shadowOpacity)
    , m_shadowOffset(other.m_shadowOffset)
    , m_shadowRadius(other.m_shadowRadius)
    , m_shadowPath(other.m_shadowPath)
    , m_contents(other.m_contents)
    , m_contentsGravity(other.m_contentsGravity)
    , m_name(other.m_name)
    , m_delegate(other.m_delegate)
    , m_needsDisplay(other.m_needsDisplay)
    , m_drawing(other.m_drawing)
    , m_animations(other.m_animations)
    , m_revision(nextRevision()) {}

// Each setter funnels here; the new revision is what tells a comparer that the layer's look may
// differ.
void Layer::changed() {
    m_revision = nextRevision();
    LayerChanges::note();
}

std::optional<graphics::Rect> Layer::contentBounds() const {
    // With no recorded drawing the result is an empty rect (nothing to paint), not nullopt.
    return m_drawing ? m_drawing->inkBounds() : graphics::Rect{};
}

std::shared_ptr<Layer> Layer::copyLayer() const {
    return std::shared_ptr<Layer>(new Layer(*this));
}

// Example: bounds {0,0,100,50} with anchor (0.5,0.5) gives anchor (50,25). With the identity
// transform and position (100,70), the bounds origin maps to (50,45) and the anchor to (100,70).
graphics::AffineTransform Layer::transformToSuperlayer() const {
    // Bounds space → anchor at the origin → transform → anchor at position.
    const double anchorX = m_bounds.origin.x + m_anchorPoint.x * m_bounds.size.width;
    const double anchorY = m_bounds.origin.y + m_anchorPoint.y * m_bounds.size.height;
    return graphics::AffineTransform::translation(-anchorX, -anchorY)
        .concatenating(m_transform)
        .concatenating(graphics::AffineTransform::translation(m_position.x, m_position.y));
}

graphics::Rect Layer::frame() const {
    // Maps the bounds rect through the full transform, so a rotation makes the result larger than
    // the bounds.
    return transformToSuperlayer().apply(m_bounds);
}

void Layer::setFrame(const graphics::Rect& frame) {
    // Ignores the transform and leaves bounds.origin alone; only size and position change.
    // Example: frame {20,20,160,100} with anchor (0.5,0.5) gives size 160x100 and position
    // (100,70).
    const graphics::Rect rect = frame.standardized();
    m_bounds.size = rect.size;
    m_position = {rect.origin.x + m_anchorPoint.x * rect.size.width,
                  rect.origin.y + m_anchorPoint.y * rect.size.height};
    changed();
}

void Layer::adopt(const std::shared_ptr<Layer>& layer) {
    // Detaching from the old parent first also covers re-adding a layer that is already here: it
    // is erased and then reinserted at the new place, so it never appears twice.
    if (auto previous = layer->superlayer())
        std::erase(previous->m_sublayers, layer);
    // Requires this layer itself to be owned by a shared_ptr. The change is noted on the new
    // parent.
    layer->m_superlayer = std::static_pointer_cast<Layer>(shared_from_this());
    changed();
}

void Layer::setSublayers(std::vector<std::shared_ptr<Layer>> sublayers) {
    // Old children are unlinked without changed(); only the adds below note changes, one per
    // layer.
    for (const auto& layer : m_sublayers)
        layer->m_superlayer.reset();
    m_sublayers.clear();
    // Each add adopts. A layer listed twice is taken out of its first place and ends up once, at
    // its last position.
    for (const auto& layer : sublayers)
        addSublayer(layer);
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) {
    // size()+1 is past the end, which insertSublayer clamps to an append.
    insertSublayer(layer, m_sublayers.size() + 1);
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
    // Null and self are ignored, with no change noted.
    if (!layer || layer.get() == this)
        return;
    adopt(layer);
    // Clamped after adopt(), because adopt may shrink this vector when the layer was already a
    // sublayer here.
    index = std::min(index, m_sublayers.size());
    m_sublayers.insert(m_sublayers.begin() + static_cast<std::ptrdiff_t>(index), layer);
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling,
                           bool above) {
    if (!layer || layer == sibling)
        return;
    adopt(layer);
    // Searched after adopt(), so the position reflects the list without the moved layer. An absent
    // sibling sends the layer to the top (above) or the bottom.
    auto found = std::find(m_sublayers.begin(), m_sublayers.end(), sibling);
    if (found == m_sublayers.end())
        found = above ? m_sublayers.end() : m_sublayers.begin();
    else if (above)
        ++found;
    m_sublayers.insert(found, layer);
}

void Layer::removeFromSuperlayer() {
    auto parent = superlayer();
    if (!parent)
        return;
    // Keeps this layer alive while it is erased from the parent, which may hold the last strong
    // reference.
    auto protector = std::static_pointer_cast<Layer>(shared_from_this());
    std::erase(parent->m_sublayers, protector);
    m_superlayer.reset();
    // Noted on the removed layer, not on the parent.
    changed();
}

// Values such as transform.scale are derived from the decomposed transform on each call.
std::optional<AnimationValue> Layer::value(std::string_view keyPath) const {
    const TransformComponents parts = TransformComponents::of(m_transform);
    if (keyPath == "bounds")
        return m_bounds;
    if (keyPath == "bounds.size")
        return m_bounds.size;
    if (keyPath == "bounds.size.width")
        return m_bounds.size.width;
    if (keyPath == "bounds.size.height")
        return m_bounds.size.height;
    if (keyPath == "bounds.origin")
        return m_bounds.origin;
    if (keyPath == "position")
        return m_position;
    if (keyPath == "position.x")
        return m_position.x;
    if (keyPath == "position.y")
        return m_position.y;
    if (keyPath == "anchorPoint")
        return m_anchorPoint;
    if (keyPath == "transform")
        return m_transform;
    if (keyPath == "transform.scale")
        return (parts.scaleX + parts.scaleY) / 2;
    if (keyPath == "transform.scale.x")
        return parts.scaleX;
    if (keyPath == "transform.scale.y")
        return parts.scaleY;
    if (keyPath == "transform.rotation" || keyPath == "transform.rotation.z")
        return parts.rotation;
    if (keyPath == "transform.translation")
        return graphics::Size{parts.translationX, parts.translationY};
    if (keyPath == "transform.translation.x")
        return parts.translationX;
    if (keyPath == "transform.translation.y")
        return parts.translationY;
    if (keyPath == "sublayerTransform")
        return m_sublayerTransform;
    if (keyPath == "opacity")
        return static_cast<double>(m_opacity);
    // A missing colour reads as a default-built Color, so none and that colour give the same
    // value.
    if (keyPath == "backgroundColor")
        return m_backgroundColor.value_or(graphics::Color());
    if (keyPath == "cornerRadius")
        return m_cornerRadius;
    if (keyPath == "borderWidth")
        return m_borderWidth;
    if (keyPath == "borderColor")
        return m_borderColor.value_or(graphics::Color());
    if (keyPath == "shadowColor")
        return m_shadowColor.value_or(graphics::Color());
    if (keyPath == "shadowOpacity")
        return static_cast<double>(m_shadowOpacity);
    if (keyPath == "shadowOffset")
        return m_shadowOffset;
    if (keyPath == "shadowRadius")
        return m_shadowRadius;
    return std::nullopt;
}

// Writes only the field, with no new revision and no change note, unlike the named setters.
// presentation() and presentationValue() call it on copies.
bool Layer::setValue(std::string_view keyPath, const AnimationValue& value) {
    // Transform key paths edit one decomposed part and rebuild the whole transform; the other
    // parts are kept as the decomposition gives them.
    TransformComponents parts = TransformComponents::of(m_transform);
    auto setTransformPart = [&](double& part) {
        auto number = as<double>(value);
        if (!number)
            return false;
        part = *number;
        m_transform = parts.transform();
        return true;
    };
    // Sets both scales to the one number, e.g. 2 gives scaleX = scaleY = 2 whatever they were.
    if (keyPath == "transform.scale") {
        auto number = as<double>(value);
        if (!number)
            return false;
        parts.scaleX = parts.scaleY = *number;
        m_transform = parts.transform();
        return true;
    }
    if (keyPath == "transform.scale.x")
        return setTransformPart(parts.scaleX);
    if (keyPath == "transform.scale.y")
        return setTransformPart(parts.scaleY);
    if (keyPath == "transform.rotation" || keyPath == "transform.rotation.z")
        return setTransformPart(parts.rotation);
    if (keyPath == "transform.translation.x")
        return setTransformPart(parts.translationX);
    if (keyPath == "transform.translation.y")
        return setTransformPart(parts.translationY);
    if (keyPath == "transform.translation") {
        auto size = as<graphics::Size>(value);
        if (!size)
            return false;
        parts.translationX = size->width;
        parts.translationY = size->height;
        m_transform = parts.transform();
        return true;
    }

    // T is the kind the variant must hold; the cast narrows a double into float fields such as
    // opacity.
    auto assign = [&]<class T, class Field>(Field& field) {
        auto typed = as<T>(value);
        if (!typed)
            return false;
        field = static_cast<Field>(*typed);
        return true;
    };
    // A colour always sets a value; clearing to none is not possible through here.
    auto assignColor = [&](std::optional<graphics::Color>& field) {
        auto color = as<graphics::Color>(value);
        if (!color)
            return false;
        field = *color;
        return true;
    };
    if (keyPath == "bounds")
        return assign.operator()<graphics::Rect>(m_bounds);
    if (keyPath == "bounds.size")
        return assign.operator()<graphics::Size>(m_bounds.size);
    if (keyPath == "bounds.size.width")
        return assign.operator()<double>(m_bounds.size.width);
    if (keyPath == "bounds.size.height")
        return assign.operator()<double>(m_bounds.size.height);
    if (keyPath == "bounds.origin")
        return assign.operator()<graphics::Point>(m_bounds.origin);
    if (keyPath == "position")
        return assign.operator()<graphics::Point>(m_position);
    if (keyPath == "position.x")
        return assign.operator()<double>(m_position.x);
    if (keyPath == "position.y")
        return assign.operator()<double>(m_position.y);
    if (keyPath == "anchorPoint")
        return assign.operator()<graphics::Point>(m_anchorPoint);
    if (keyPath == "transform")
        return assign.operator()<graphics::AffineTransform>(m_transform);
    if (keyPath == "sublayerTransform")
        return assign.operator()<graphics::AffineTransform>(m_sublayerTransform);
    if (keyPath == "opacity")
        return assign.operator()<double>(m_opacity);
    if (keyPath == "backgroundColor")
        return assignColor(m_backgroundColor);
    if (keyPath == "cornerRadius")
        return assign.operator()<double>(m_cornerRadius);
    if (keyPath == "borderWidth")
        return assign.operator()<double>(m_borderWidth);
    if (keyPath == "borderColor")
        return assignColor(m_borderColor);
    if (keyPath == "shadowColor")
        return assignColor(m_shadowColor);
    if (keyPath == "shadowOpacity")
        return assign.operator()<double>(m_shadowOpacity);
    if (keyPath == "shadowOffset")
        return assign.operator()<graphics::Size>(m_shadowOffset);
    if (keyPath == "shadowRadius")
        return assign.operator()<double>(m_shadowRadius);
    return false;
}

void Layer::display() {
    // A new revision even when there is no delegate, since the old drawing is dropped either way.
    m_revision = nextRevision();
    m_needsDisplay = false;
    m_drawing.reset();
    auto owner = delegate();
    if (!owner)
        return;
    // The delegate draws this layer into the context that the recorder provides.
    m_drawing = graphics::RecordedDrawing::record(
        [&](graphics::GraphicsContext& context) { owner->drawLayer(*this, context); });
}

void Layer::displayIfNeeded() {
    if (m_needsDisplay)
        display();
}

void Layer::drawInContext(graphics::GraphicsContext& context) const {
    if (!m_drawing)
        return;
    context.draw(*m_drawing);
}

void Layer::pruneEnded() const {
    // Called from const queries; both fields it touches are mutable. The revision moves only when
    // something was removed, and LayerChanges::note() is not called.
    const double now = MediaClock::now();
    // An animation that holds its last value shows it until it goes.
    if (std::erase_if(m_animations, [now](const KeyedAnimation& entry) {
            return entry.animation->isRemovedOnCompletion && entry.animation->hasEnded(now);
        }) > 0)
        m_revision = nextRevision();
}

void Layer::addAnimation(const Animation& animation, std::optional<std::string> key) {
    // Cloned, so later edits to the caller's animation do not reach the layer.
    auto copy = animation.clone();
    // A begin time of 0 means now; any other begin time is kept as given.
    if (copy->beginTime == 0)
        copy->beginTime = MediaClock::now();
    // A replaced key loses its old place, because the new entry goes to the end. Unkeyed entries
    // never match, so they accumulate.
    if (key)
        std::erase_if(m_animations, [&](const KeyedAnimation& entry) { return entry.key == key; });
    m_animations.push_back({std::move(key), std::move(copy)});
    changed();
}

std::shared_ptr<const Animation> Layer::animation(std::string_view key) const {
    // Pruned first, so an ended animation that is removed on completion reads as absent.
    pruneEnded();
    for (const auto& entry : m_animations) {
        if (entry.key == key)
            return entry.animation;
    }
    return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
    pruneEnded();
    std::vector<std::string> keys;
    for (const auto& entry : m_animations) {
        // Unkeyed animations are on the layer but have no key to list.
        if (entry.key)
            keys.push_back(*entry.key);
    }
    return keys;
}

void Layer::removeAnimation(std::string_view key) {
    // An optional holding no key never equals a key, so unkeyed animations stay. changed() runs
    // even when nothing matched.
    std::erase_if(m_animations, [&](const KeyedAnimation& entry) { return entry.key == key; });
    changed();
}

void Layer::removeAllAnimations() {
    m_animations.clear();
    changed();
}

bool Layer::hasAnimations() const {
    pruneEnded();
    return !m_animations.empty();
}

bool Layer::isAnimating(double time) const {
    // Not pruned. An animation counts whenever hasEnded reports false, including one that has not
    // yet begun.
    return std::ranges::any_of(
        m_animations, [time](const KeyedAnimation& entry) { return !entry.animation->hasEnded(time); });
}

namespace {

// A property animation gives its key path and a group gives all its members' paths, recursively.
// Anything else, or a null member, returns false, and the caller then discards any paths already
// pushed.
bool collectKeyPaths(const Animation& animation, std::vector<std::string>& keyPaths) {
    if (auto* property = dynamic_cast<const PropertyAnimation*>(&animation)) {
        keyPaths.push_back(property->keyPath);
        return true;
    }
    if (auto* group = dynamic_cast<const AnimationGroup*>(&animation)) {
        return std::ranges::all_of(group->animations, [&](const auto& member) {
            return member && collectKeyPaths(*member, keyPaths);
        });
    }
    return false;
}

} // namespace

// No animations give an empty list, not none; a path animated twice appears twice.
std::optional<std::vector<std::string>> Layer::animatedKeyPaths() const {
    std::vector<std::string> keyPaths;
    for (const auto& entry : m_animations) {
        if (!collectKeyPaths(*entry.animation, keyPaths))
            return std::nullopt;
    }
    return keyPaths;
}

std::shared_ptr<Layer> Layer::presentation(double time) const {
    // The copy's animations are cleared so the presentation layer itself reports none. Each model
    // animation then writes its value into the copy, in the order added.
    auto copy = copyLayer();
    copy->m_animations.clear();
    for (const auto& entry : m_animations)
        entry.animation->apply(time, *copy);
    for (const auto& sublayer : m_sublayers)
        copy->addSublayer(sublayer->presentation(time));
    if (m_mask)
        copy->m_mask = m_mask->presentation(time);
    return copy;
}

std::optional<AnimationValue> Layer::presentationValue(std::string_view keyPath, double time) const {
    // Only this layer's animations are applied. Sublayers are not copied, so a value never depends
    // on them.
    auto copy = copyLayer();
    for (const auto& entry : m_animations)
        entry.animation->apply(time, *copy);
    return copy->value(keyPath);
}

} // namespace ui
