#pragma once

namespace ui {

// The words the interface platform puts on its own standard buttons.
inline constexpr const char* cancelButtonTitle = "Cancel";
// The title of the button that accepts.
inline constexpr const char* okButtonTitle = "OK";

} // namespace ui
