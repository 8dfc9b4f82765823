#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/Rect.h"

#include <string_view>

namespace widgethost {

// An outline that fits itself to any rectangle. As a view (ShapeView) it fills
// the room it is offered; as a clip shape it cuts a view to that outline.
class PLATFORM_API Shape {
public:
    virtual ~Shape() = default;
    // The element kind a shape view of this shape shows in a laid-out tree.
    virtual std::string_view name() const = 0;
    // The outline in `rect`.
    virtual graphics::Path path(const graphics::Rect& rect) const = 0;
};

// The whole rectangle.
class PLATFORM_API RectangleShape final : public Shape {
public:
    std::string_view name() const override { return "rectangle"; }
    // The rectangle itself.
    graphics::Path path(const graphics::Rect& rect) const override { return graphics::Path::rect(rect); }
};

// The largest circle centred in the rectangle.
class PLATFORM_API CircleShape final : public Shape {
public:
    std::string_view name() const override { return "circle"; }
    // The ellipse in `rect`.
    graphics::Path path(const graphics::Rect& rect) const override;
};

// A fixed outline, given in the coordinates of the rectangle it is drawn in
// (its top-left corner is the outline's origin).
class PLATFORM_API PathShape final : public Shape {
public:
    // A fixed outline, `path`.
    explicit PathShape(graphics::Path path)
        : m_path(std::move(path)) {}
    std::string_view name() const override { return "path"; }
    // The fixed outline, fitted into `rect`.
    graphics::Path path(const graphics::Rect& rect) const override;

private:
    graphics::Path m_path;
};

} // namespace widgethost
