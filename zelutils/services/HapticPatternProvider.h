#pragma once

#include "zelutils/services/HapticPatternable.h"

#include <concepts>
#include <memory>

namespace zel {

// A type that can be made from nothing and hands out a pattern source: a
// requirement on construction, which only a concept can state.
template <typename T>
concept HapticPatternProvider = std::default_initializable<T> && requires(const T& provider) {
    { provider.patternSource() } -> std::convertible_to<std::shared_ptr<HapticPatternable>>;
};

} // namespace zel
