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
#include "platform/ui/runtime/Object.h"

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
    static std::shared_ptr<Layer> create();
    // A copy of the layer's own properties and animations, without sublayers.
    virtual std::shared_ptr<Layer> copyLayer() const;

    // Geometry.
    const graphics::Rect& bounds() const { return m_bounds; }
    void setBounds(const graphics::Rect& bounds) { m_bounds = bounds; }
    graphics::Point position() const { return m_position; }
    void setPosition(graphics::Point position) { m_position = position; }
    graphics::Point anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(graphics::Point anchorPoint) { m_anchorPoint = anchorPoint; }
    const graphics::AffineTransform& transform() const { return m_transform; }
    void setTransform(const graphics::AffineTransform& transform) { m_transform = transform; }
    const graphics::AffineTransform& sublayerTransform() const { return m_sublayerTransform; }
    void setSublayerTransform(const graphics::AffineTransform& transform) { m_sublayerTransform = transform; }
    // The bounds as the superlayer sees them: the smallest upright rectangle
    // around the transformed bounds. Setting it sets position and bounds size
    // as if the transform were the identity.
    graphics::Rect frame() const;
    void setFrame(const graphics::Rect& frame);
    // Maps from this layer's bounds space into the superlayer's space.
    graphics::AffineTransform transformToSuperlayer() const;

    // Appearance.
    float opacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    const std::optional<graphics::Color>& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<graphics::Color> color) { m_backgroundColor = color; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    graphics::RectCorner maskedCorners() const { return m_maskedCorners; }
    void setMaskedCorners(graphics::RectCorner corners) { m_maskedCorners = corners; }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; }
    const std::optional<graphics::Color>& borderColor() const { return m_borderColor; }
    void setBorderColor(std::optional<graphics::Color> color) { m_borderColor = color; }
    bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks) { m_masksToBounds = masks; }
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }

    // Shadow: drawn below the layer from its content's (or the shadow path's) outline.
    const std::optional<graphics::Color>& shadowColor() const { return m_shadowColor; }
    void setShadowColor(std::optional<graphics::Color> color) { m_shadowColor = color; }
    float shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(float opacity) { m_shadowOpacity = opacity; }
    graphics::Size shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(graphics::Size offset) { m_shadowOffset = offset; }
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius) { m_shadowRadius = radius; }
    // The shadow's outline in the layer's space; none follows the content.
    const std::optional<graphics::Path>& shadowPath() const { return m_shadowPath; }
    void setShadowPath(std::optional<graphics::Path> path) { m_shadowPath = std::move(path); }

    // A bitmap shown over the background, placed in the bounds by the gravity.
    const std::optional<graphics::Image>& contents() const { return m_contents; }
    void setContents(std::optional<graphics::Image> image) { m_contents = std::move(image); }
    ContentsGravity contentsGravity() const { return m_contentsGravity; }
    void setContentsGravity(ContentsGravity gravity) { m_contentsGravity = gravity; }

    // Identification.
    const std::optional<std::string>& name() const { return m_name; }
    void setName(std::optional<std::string> name) { m_name = std::move(name); }

    // The tree. Sublayers are owned; the superlayer is a weak back reference.
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return m_sublayers; }
    void setSublayers(std::vector<std::shared_ptr<Layer>> sublayers);
    std::shared_ptr<Layer> superlayer() const { return m_superlayer.lock(); }
    void addSublayer(const std::shared_ptr<Layer>& layer);
    // An index past the end appends.
    void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);
    void insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& below,
                        bool above = false);
    void removeFromSuperlayer();
    // A layer whose alpha cuts out this layer's content (and its sublayers').
    const std::shared_ptr<Layer>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<Layer> mask) { m_mask = std::move(mask); }

    // The view (or other owner) that draws the content and lays out sublayers.
    std::shared_ptr<LayerDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<LayerDelegate>& delegate) { m_delegate = delegate; }
    bool needsDisplay() const { return m_needsDisplay; }
    void setNeedsDisplay() { m_needsDisplay = true; }
    // Records the delegate's drawing as the layer's retained content (vector
    // commands, replayed at any scale) and clears needsDisplay.
    void display();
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
    std::shared_ptr<const Animation> animation(std::string_view key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    bool hasAnimations() const;

    // A copy of the tree (sublayers and mask included) with every animation
    // applied at media time `time`.
    std::shared_ptr<Layer> presentation(double time) const;
    // The value of one property at media time `time`.
    std::optional<AnimationValue> presentationValue(std::string_view keyPath, double time) const;

protected:
    Layer() = default;
    Layer(const Layer& other);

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
};

} // namespace ui
