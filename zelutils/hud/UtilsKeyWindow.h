#pragma once

#include "platform/ui/window/Window.h"
#include "zelutils/Export.h"

#include <memory>

namespace zel::Utils {

// The key window of the first foreground-active window scene: the first of
// that scene's windows that is key. None when no scene is foreground-active
// or its windows have no key window. Main thread only.
ZEL_API std::shared_ptr<ui::Window> keyWindow();

} // namespace zel::Utils
