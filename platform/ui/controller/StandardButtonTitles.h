#pragma once

namespace ui {

// The words the interface platform puts on its own standard buttons.
inline constexpr const char* cancelButtonTitle = "Cancel";
inline constexpr const char* okButtonTitle = "OK";

} // namespace ui
