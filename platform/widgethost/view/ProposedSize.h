#pragma once

#include <limits>
#include <optional>

namespace widgethost {

// What a parent offers a child during layout. An absent dimension asks for the
// child's ideal size; infinity asks for the largest it would take.
struct ProposedSize {
    // The width offered; none for "your ideal width".
    std::optional<double> width;
    // The height offered; none for "your ideal height".
    std::optional<double> height;

    // An unbounded offer.
    static constexpr double infinity = std::numeric_limits<double>::infinity();

    // Same offer.
    friend constexpr bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

} // namespace widgethost
