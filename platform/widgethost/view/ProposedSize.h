#pragma once

#include <limits>
#include <optional>

namespace widgethost {

// What a parent offers a child during layout. An absent dimension asks for the
// child's ideal size; infinity asks for the largest it would take.
struct ProposedSize {
    std::optional<double> width;
    std::optional<double> height;

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    friend constexpr bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

} // namespace widgethost
