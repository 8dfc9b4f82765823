#pragma once

#include <concepts>
#include <string>

namespace zel {

// A message-name type: its values carry a text raw value, the name under
// which a page posts the message. In practice an enumeration whose cases are
// the page's message names, with a `rawValue` function found beside it:
//
//     enum class GardenMessage { plantTapped, closeRequested };
//     std::string rawValue(GardenMessage message) {
//         return message == GardenMessage::plantTapped ? "plantTapped" : "closeRequested";
//     }
template <typename T>
concept ZelJSMessageName = requires(const T& name) {
    { rawValue(name) } -> std::convertible_to<std::string>;
};

} // namespace zel
