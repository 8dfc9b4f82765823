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
    // One colour at one location.
    struct Stop {
        // Where along the line, 0 to 1.
        double location = 0;
        // The colour there.
        Color color;

        // Same location and colour.
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    // The colours at `locations` (see above).
    explicit LinearGradient(std::vector<Color> colors,
                            std::optional<std::vector<double>> locations = std::nullopt);

    // The stops, in order.
    const std::vector<Stop>& stops() const { return m_stops; }
    // The colour at a location, interpolated between the stops (straight alpha);
    // locations outside the stops take the nearest stop's colour.
    Color colorAt(double location) const;

    // Same stops.
    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;

private:
    std::vector<Stop> m_stops;
};

} // namespace graphics
