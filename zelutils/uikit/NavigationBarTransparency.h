#pragma once

#include "platform/graphics/Color.h"
#include "zelutils/Export.h"

#include <optional>
#include <variant>

namespace zel::NavigationBar {

// The two looks of a navigation bar: opaque in a background colour, or transparent.
class ZEL_API Transparency {
public:
    // Opaque in `backgroundColor`.
    static Transparency opaque(graphics::Color backgroundColor) {
        return Transparency(Opaque{backgroundColor});
    }
    // Transparent.
    static Transparency transparent() { return Transparency(Transparent{}); }

    // Whether it is the opaque case.
    bool isOpaque() const { return std::holds_alternative<Opaque>(m_value); }
    // Whether it is the transparent case.
    bool isTransparent() const { return std::holds_alternative<Transparent>(m_value); }
    // The colour of the opaque case; none for the transparent one.
    std::optional<graphics::Color> backgroundColor() const {
        if (auto opaque = std::get_if<Opaque>(&m_value))
            return opaque->backgroundColor;
        return std::nullopt;
    }

    // Same case, and for opaque the same colour.
    friend bool operator==(const Transparency&, const Transparency&) = default;

private:
    struct Opaque {
        graphics::Color backgroundColor;
        friend bool operator==(const Opaque&, const Opaque&) = default;
    };
    struct Transparent {
        friend bool operator==(const Transparent&, const Transparent&) = default;
    };
    explicit Transparency(std::variant<Opaque, Transparent> value)
        : m_value(value) {}

    std::variant<Opaque, Transparent> m_value;
};

} // namespace zel::NavigationBar
