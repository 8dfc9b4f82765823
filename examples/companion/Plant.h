#pragma once

#include <platform/graphics/Color.h>
#include <string>

namespace companion {

// A plant of the user's: what it is called, when it wants water, its leaf colour.
struct Plant {
    std::string name;
    std::string schedule;
    graphics::Color leaf;
};

} // namespace companion
