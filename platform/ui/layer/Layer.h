#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/RecordedDrawing.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/RectCorner.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/animation/AnimationValue.h"
#include "platform/ui/layer/ContentsGravity.h"
#include "platform/ui/layer/LayerChanges.h"
#include "platform/ui/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class LayerDelegate;

// A rectangle of content in a tree of layers: geometry, background, border,
// corners, shadow and mask, its sublayers, and the animations kept on it as
// data. The model values set here are what the layer is; presentation(time)
// gives a copy of the tree with the animations applied at a media time, which
// is what an on-screen frame at that time would show.
//
//     auto card = Layer::create();
//     card->setFrame({20, 20, 160, 100});
//     card->setCornerRadius(16);
//     card->setShadowOpacity(0.3f);
//     parent->addSublayer(card);
//
// Geometry follows the usual model: `position` is where the `anchorPoint`
// (a unit-square fraction of `bounds`, centre by default) sits in the
// superlayer, and `transform` (2-D affine) turns and scales about it.
class PLATFORM_API Layer : public Object {
public:
    // A layer with empty bounds at the origin, opacity 1.
    static std::shared_ptr<Layer> create();
    // A copy of the layer's own properties and animations, without sublayers.
    virtual std::shared_ptr<Layer> copyLayer() const;

    // The layer's own coordinate space: origin and size.
    const graphics::Rect& bounds() const { return m_bounds; }
    // Changes the layer's own coordinate space.
    void setBounds(const graphics::Rect& bounds) {
        m_bounds = bounds;
        changed();
    }
    // Where the anchor point sits in the superlayer.
    graphics::Point position() const { return m_position; }
    // Moves the layer.
    void setPosition(graphics::Point position) {
        m_position = position;
        changed();
    }
    // The point of the bounds the layer turns and scales about, as a unit-square fraction.
    graphics::Point anchorPoint() const { return m_anchorPoint; }
    // Changes the anchor point.
    void setAnchorPoint(graphics::Point anchorPoint) {
        m_anchorPoint = anchorPoint;
        changed();
    }
    // The transform about the anchor point.
    const graphics::AffineTransform& transform() const { return m_transform; }
    // Changes the transform.
    void setTransform(const graphics::AffineTransform& transform) {
        m_transform = transform;
        changed();
    }
    // The transform applied to the sublayers, about the bounds' centre.
    const graphics::AffineTransform& sublayerTransform() const { return m_sublayerTransform; }
    // Changes the sublayers' transform.
    void setSublayerTransform(const graphics::AffineTransform& transform) {
        m_sublayerTransform = transform;
        changed();
    }
    // The bounds as the superlayer sees them: the smallest upright rectangle
    // around the transformed bounds. Setting it sets position and bounds size
    // as if the transform were the identity.
    graphics::Rect frame() const;
    // Places the layer (see frame()).
    void setFrame(const graphics::Rect& frame);
    // Maps from this layer's bounds space into the superlayer's space.
    graphics::AffineTransform transformToSuperlayer() const;

    // The layer's opacity, 0 to 1; its sublayers fade with it.
    float opacity() const { return m_opacity; }
    // Changes the opacity.
    void setOpacity(float opacity) {
        m_opacity = opacity;
        changed();
    }
    // Whether the layer is hidden, sublayers and all.
    bool isHidden() const { return m_hidden; }
    // Hides or shows the layer.
    void setHidden(bool hidden) {
        m_hidden = hidden;
        changed();
    }
    // The colour filling the bounds (within the corners); none for clear.
    const std::optional<graphics::Color>& backgroundColor() const { return m_backgroundColor; }
    // Changes the background.
    void setBackgroundColor(std::optional<graphics::Color> color) {
        m_backgroundColor = color;
        changed();
    }
    // The radius of the rounded corners of background and border.
    double cornerRadius() const { return m_cornerRadius; }
    // Rounds the corners (see maskedCorners()).
    void setCornerRadius(double radius) {
        m_cornerRadius = radius;
        changed();
    }
    // The corners the radius applies to; all by default.
    graphics::RectCorner maskedCorners() const { return m_maskedCorners; }
    // Changes which corners are rounded.
    void setMaskedCorners(graphics::RectCorner corners) {
        m_maskedCorners = corners;
        changed();
    }
    // The border's width, drawn inside the bounds.
    double borderWidth() const { return m_borderWidth; }
    // Changes the border's width.
    void setBorderWidth(double width) {
        m_borderWidth = width;
        changed();
    }
    // The border's colour; none draws no border.
    const std::optional<graphics::Color>& borderColor() const { return m_borderColor; }
    // Changes the border's colour.
    void setBorderColor(std::optional<graphics::Color> color) {
        m_borderColor = color;
        changed();
    }
    // Whether content and sublayers are cut at the (rounded) bounds.
    bool masksToBounds() const { return m_masksToBounds; }
    // Cuts content and sublayers at the bounds, or not.
    void setMasksToBounds(bool masks) {
        m_masksToBounds = masks;
        changed();
    }
    // A promise that the content fills the bounds.
    bool isOpaque() const { return m_opaque; }
    // Makes or drops the promise.
    void setOpaque(bool opaque) {
        m_opaque = opaque;
        changed();
    }

    // Shadow: drawn below the layer from its content's (or the shadow path's) outline.
    const std::optional<graphics::Color>& shadowColor() const { return m_shadowColor; }
    // Changes the shadow's colour; none draws no shadow.
    void setShadowColor(std::optional<graphics::Color> color) {
        m_shadowColor = color;
        changed();
    }
    // The shadow's opacity; 0 (no shadow) by default.
    float shadowOpacity() const { return m_shadowOpacity; }
    // Changes the shadow's opacity.
    void setShadowOpacity(float opacity) {
        m_shadowOpacity = opacity;
        changed();
    }
    // How far the shadow is moved from the layer.
    graphics::Size shadowOffset() const { return m_shadowOffset; }
    // Changes the shadow's offset.
    void setShadowOffset(graphics::Size offset) {
        m_shadowOffset = offset;
        changed();
    }
    // The shadow's blur radius.
    double shadowRadius() const { return m_shadowRadius; }
    // Changes the shadow's blur radius.
    void setShadowRadius(double radius) {
        m_shadowRadius = radius;
        changed();
    }
    // The shadow's outline in the layer's space; none follows the content.
    const std::optional<graphics::Path>& shadowPath() const { return m_shadowPath; }
    // Changes the shadow's outline.
    void setShadowPath(std::optional<graphics::Path> path) {
        m_shadowPath = std::move(path);
        changed();
    }

    // A bitmap shown over the background, placed in the bounds by the gravity.
    const std::optional<graphics::Image>& contents() const { return m_contents; }
    // Shows `image` over the background; none shows nothing.
    void setContents(std::optional<graphics::Image> image) {
        m_contents = std::move(image);
        changed();
    }
    // How the contents are placed in the bounds.
    ContentsGravity contentsGravity() const { return m_contentsGravity; }
    // Changes how the contents are placed.
    void setContentsGravity(ContentsGravity gravity) {
        m_contentsGravity = gravity;
        changed();
    }

    // A name for finding the layer in a tree; none by default.
    const std::optional<std::string>& name() const { return m_name; }
    // Changes the name.
    void setName(std::optional<std::string> name) {
        m_name = std::move(name);
        changed();
    }

    // The tree. Sublayers are owned; the superlayer is a weak back reference.
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return m_sublayers; }
    // Replaces every sublayer at once.
    void setSublayers(std::vector<std::shared_ptr<Layer>> sublayers);
    // The layer that holds this one, or null.
    std::shared_ptr<Layer> superlayer() const { return m_superlayer.lock(); }
    // Adds `layer` in front of the others, taking it from its old superlayer.
    void addSublayer(const std::shared_ptr<Layer>& layer);
    // An index past the end appends.
    void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);
    // Adds `layer` just below `below` (or above it, as the flag says).
    void insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& below,
                        bool above = false);
    // Takes the layer out of its superlayer, which lets it go.
    void removeFromSuperlayer();
    // A layer whose alpha cuts out this layer's content (and its sublayers').
    const std::shared_ptr<Layer>& mask() const { return m_mask; }
    // Sets the mask layer; null for none.
    void setMask(std::shared_ptr<Layer> mask) {
        m_mask = std::move(mask);
        changed();
    }

    // A number that changes whenever what the layer itself shows may change
    // (a property, its content, its animations). No two layers share one, so
    // a layer that takes another's place never looks unchanged.
    std::uint64_t revision() const { return m_revision; }
    // Where drawInContext can paint, in the bounds space (empty for nowhere);
    // none when the layer cannot tell.
    virtual std::optional<graphics::Rect> contentBounds() const;

    // The view (or other owner) that draws the content and lays out sublayers.
    std::shared_ptr<LayerDelegate> delegate() const { return m_delegate.lock(); }
    // Sets the delegate, held weakly.
    void setDelegate(const std::shared_ptr<LayerDelegate>& delegate) {
        m_delegate = delegate;
        changed();
    }
    // Whether the content is to be drawn again.
    bool needsDisplay() const { return m_needsDisplay; }
    // Marks the content to be drawn again at the next displayIfNeeded().
    void setNeedsDisplay() {
        m_needsDisplay = true;
        changed();
    }
    // Records the delegate's drawing as the layer's retained content (vector
    // commands, replayed at any scale) and clears needsDisplay.
    void display();
    // Draws the content again if it was marked.
    void displayIfNeeded();
    // Draws the layer's own content (not background, border or sublayers) in
    // its bounds space: the retained drawing; shape and gradient layers draw
    // their path or gradient.
    virtual void drawInContext(graphics::GraphicsContext& context) const;

    // Property values by key path, for animations ("position.x", "transform.scale",
    // "shadowOffset"...). None for a key path the layer does not have.
    virtual std::optional<AnimationValue> value(std::string_view keyPath) const;
    // False for an unknown key path or a value of the wrong kind.
    virtual bool setValue(std::string_view keyPath, const AnimationValue& value);

    // Animations. Adding copies the animation; a begin time of 0 becomes the
    // current media time. A key already in use is replaced; no key gives an
    // animation that only removeAllAnimations() takes away. Animations that
    // are removed on completion go once they have ended.
    void addAnimation(const Animation& animation, std::optional<std::string> key = std::nullopt);
    // The animation added under `key`, or null.
    std::shared_ptr<const Animation> animation(std::string_view key) const;
    // The keys of the animations, in the order added.
    std::vector<std::string> animationKeys() const;
    // Removes the animation under `key`.
    void removeAnimation(std::string_view key);
    // Removes every animation, keyed or not.
    void removeAllAnimations();
    // Whether any animation is on the layer.
    bool hasAnimations() const;
    // Whether an animation of the layer (not of its sublayers) still changes
    // what it shows at media time `time`: one not yet begun or not yet ended.
    bool isAnimating(double time) const;
    // The key paths the layer's animations change; none when one of them
    // changes what no key path names (a transition).
    std::optional<std::vector<std::string>> animatedKeyPaths() const;

    // A copy of the tree (sublayers and mask included) with every animation
    // applied at media time `time`.
    std::shared_ptr<Layer> presentation(double time) const;
    // The value of one property at media time `time`.
    std::optional<AnimationValue> presentationValue(std::string_view keyPath, double time) const;

protected:
    Layer();
    // For copyLayer(): the properties and animations, no sublayers.
    Layer(const Layer& other);
    // Something the layer shows changed: a new revision, and a frame for the screens that show it.
    void changed();

private:
    struct KeyedAnimation {
        std::optional<std::string> key;
        std::shared_ptr<Animation> animation;
    };
    void pruneEnded() const;
    void adopt(const std::shared_ptr<Layer>& layer);

    graphics::Rect m_bounds;
    graphics::Point m_position;
    graphics::Point m_anchorPoint{0.5, 0.5};
    graphics::AffineTransform m_transform;
    graphics::AffineTransform m_sublayerTransform;
    float m_opacity = 1;
    bool m_hidden = false;
    std::optional<graphics::Color> m_backgroundColor;
    double m_cornerRadius = 0;
    graphics::RectCorner m_maskedCorners = graphics::RectCorner::allCorners;
    double m_borderWidth = 0;
    std::optional<graphics::Color> m_borderColor = graphics::Color(0, 0, 0, 1);
    bool m_masksToBounds = false;
    bool m_opaque = false;
    std::optional<graphics::Color> m_shadowColor = graphics::Color(0, 0, 0, 1);
    float m_shadowOpacity = 0;
    graphics::Size m_shadowOffset{0, -3};
    double m_shadowRadius = 3;
    std::optional<graphics::Path> m_shadowPath;
    std::optional<graphics::Image> m_contents;
    ContentsGravity m_contentsGravity = ContentsGravity::resize;
    std::optional<std::string> m_name;
    std::vector<std::shared_ptr<Layer>> m_sublayers;
    std::weak_ptr<Layer> m_superlayer;
    std::shared_ptr<Layer> m_mask;
    std::weak_ptr<LayerDelegate> m_delegate;
    bool m_needsDisplay = true;
    std::optional<graphics::RecordedDrawing> m_drawing;
    mutable std::vector<KeyedAnimation> m_animations;
    mutable std::uint64_t m_revision;
};

} // namespace ui
