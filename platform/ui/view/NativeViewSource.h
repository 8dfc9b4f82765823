#pragma once

#include "platform/foundation/Export.h"

namespace ui {

// A view whose content is a widget of one of the process's engines (a web
// page). While the view is in a window shown on a display, the window puts
// that widget in itself at the view's frame, above what it draws, and the
// widget takes the user's input itself; elsewhere the view draws a picture
// of it as any view draws.
class PLATFORM_API NativeViewSource {
public:
    virtual ~NativeViewSource() = default;

    // The toolkit widget to put into the window, taken from wherever it was;
    // null when there is none. It stays lent until given back.
    virtual void* lendNativeWidget() = 0;
    // The window has taken the widget out of itself again: it goes back
    // where it came from.
    virtual void takeNativeWidgetBack() = 0;
};

} // namespace ui
