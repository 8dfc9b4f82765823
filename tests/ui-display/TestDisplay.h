#pragma once

#include "platform/graphics/PixelBuffer.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The test run's X server, seen as a user's hands and eyes: finds a window by
// its title, moves the pointer, clicks, drags and turns the wheel through the
// XTest extension (real input events, which the toolkit cannot tell from a
// mouse's), reads back what the server shows of a window, and asks a window
// to close as a window manager does. Waiting runs the main run loop, so the
// application under test keeps answering.
class TestDisplay {
public:
    using WindowId = unsigned long;

    // Points DISPLAY at the server named in DEWDROP_TEST_DISPLAY_FILE and
    // opens a connection of its own; none without one.
    static std::unique_ptr<TestDisplay> open();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    // The shown top-level window with this title, once the server has it.
    std::optional<WindowId> waitForWindow(const std::string& title, std::chrono::milliseconds limit);
    // Whether the window is still shown.
    bool isViewable(WindowId window);

    // The pointer to (x, y) of the window.
    void movePointer(WindowId window, int x, int y);
    // The pointer by (dx, dy) screen pixels from where it is.
    void movePointerBy(int dx, int dy);
    // Presses or releases a pointer button (1 the first, 4 and 5 the wheel).
    void pressButton(int button);
    void releaseButton(int button);
    // A press and release of the first button at (x, y) of the window.
    void click(WindowId window, int x, int y);
    // One notch of the wheel at (x, y): towards the user (down) or away.
    void turnWheel(WindowId window, int x, int y, bool down);

    // Presses and releases the key of each keysym in turn, as a keyboard
    // would ("e", "dead_acute", "Return", "Tab"); a keysym the server's
    // keyboard map lacks is given a key of its own first.
    void typeKeys(std::initializer_list<const char*> keysyms);

    // What the server shows of the window now, opaque.
    graphics::PixelBuffer capture(WindowId window);
    // Where the window's top-left corner is on the screen.
    std::pair<int, int> position(WindowId window);
    // The names of the atoms in an ATOM property of the window (_NET_WM_STATE).
    std::vector<std::string> atoms(WindowId window, const std::string& property);
    // The 32-bit values of a property of the window (_MOTIF_WM_HINTS).
    std::vector<long> values(WindowId window, const std::string& property);

    // The close request a window manager sends when the user closes a window.
    void requestClose(WindowId window);

    // Runs the main run loop until `done` holds, asking it every few
    // milliseconds: what the server shows changes without an event here.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    // Runs the main run loop until the server has seen every request sent
    // and the application has had `settle` to answer.
    void settle(std::chrono::milliseconds settle = std::chrono::milliseconds(100));

private:
    struct Connection;
    explicit TestDisplay(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_connection;
};
