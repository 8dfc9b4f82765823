/*
 * Gives the one process-wide screen, created on first use and never destroyed.
 */
#include "platform/ui/system/Screen.h"

namespace ui {

Screen& Screen::main() {
    static Screen* screen = new Screen;
    return *screen;
}

} // namespace ui
