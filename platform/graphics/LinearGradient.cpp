/*
 * Builds evenly spread or given stops from a list of colours, and finds the colour at a location
 * by linear interpolation between the two stops around it.
 */
#include "platform/graphics/LinearGradient.h"

#include <algorithm>

namespace graphics {

LinearGradient::LinearGradient(std::vector<Color> colors, std::optional<std::vector<double>> locations) {
    // A locations list of the wrong length is ignored entirely. The given locations are used as
    // they are, neither sorted nor clamped.
    bool useLocations = locations && locations->size() == colors.size();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Example: three colours get locations 0, 0.5 and 1; a single colour gets 0.
        double location = useLocations ? (*locations)[i]
                          : colors.size() == 1
                              ? 0.0
                              : static_cast<double>(i) / static_cast<double>(colors.size() - 1);
        m_stops.push_back({location, colors[i]});
    }
}

Color LinearGradient::colorAt(double location) const {
    if (m_stops.empty())
        return Color::clear();
    if (location <= m_stops.front().location)
        return m_stops.front().color;
    // Scans for the first stop at or past the location, so stops are expected in increasing order.
    for (std::size_t i = 1; i < m_stops.size(); ++i) {
        const Stop& before = m_stops[i - 1];
        const Stop& after = m_stops[i];
        if (location > after.location)
            continue;
        double span = after.location - before.location;
        // Two stops at the same location give a hard edge: the later stop's colour. Example: stops
        // at 0 and 1, location 0.25 give 75% of the first colour's components plus 25% of the
        // second's.
        double t = span <= 0 ? 1 : (location - before.location) / span;
        auto a = before.color.components();
        auto b = after.color.components();
        return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
                a.blue + (b.blue - a.blue) * t, a.alpha + (b.alpha - a.alpha) * t};
    }
    // Locations past the last stop.
    return m_stops.back().color;
}

} // namespace graphics
