#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Point.h"

#include <optional>
#include <vector>

namespace graphics {

// Colours along a line, at locations from 0 to 1. Without locations (or with a
// list whose count differs from the colours') the colours are spread evenly.
//
//   LinearGradient fade{{Color::systemBlue(), Color::clear()}};
//   context.drawLinearGradient(fade, {0, 0}, {0, 40});
class PLATFORM_API LinearGradient {
public:
    struct Stop {
        double location = 0;
        Color color;

        friend bool operator==(const Stop&, const Stop&) = default;
    };

    explicit LinearGradient(std::vector<Color> colors,
                            std::optional<std::vector<double>> locations = std::nullopt);

    const std::vector<Stop>& stops() const { return m_stops; }
    // The colour at a location, interpolated between the stops (straight alpha);
    // locations outside the stops take the nearest stop's colour.
    Color colorAt(double location) const;

    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;

private:
    std::vector<Stop> m_stops;
};

} // namespace graphics
