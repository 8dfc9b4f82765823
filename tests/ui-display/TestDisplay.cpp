/*
 * Drives an X server for UI tests through Xlib and the XTest extension. open reads a server name
 * from a file named by an environment variable, points DISPLAY at it so the application under test
 * connects there too, and keeps a second connection of its own in Connection. Every other method
 * uses that connection to find windows by their _NET_WM_NAME, fake pointer, button and key input,
 * and read back images, positions and properties. Input calls flush at once; settle syncs with the
 * server and then runs the main run loop so the application can handle what arrived, and waitUntil
 * polls a condition between settles until a deadline.
 */
#include "TestDisplay.h"

#include "platform/foundation/runloop/RunLoop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cstdlib>
#include <fstream>

// Owns the Xlib display pointer; the destructor closes it only when XOpenDisplay succeeded, so
// open can drop a half-built Connection on any failure.
struct TestDisplay::Connection {
    ::Display* display = nullptr;
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

namespace {

// Reads _NET_WM_NAME as UTF8_STRING, up to 1024 32-bit units; any failed or empty read leaves the
// title empty. count is in bytes for this 8-bit property, so assign copies the name exactly
// without needing a terminator.
std::string titleOf(::Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

} // namespace

TestDisplay::TestDisplay(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

TestDisplay::~TestDisplay() = default;

// Null when the variable is unset, the file has no first word, the display cannot be opened or
// XTest is missing. The name is the file's first whitespace-separated word. DISPLAY is changed
// before the connection is tried, so it stays changed even when open then fails.
std::unique_ptr<TestDisplay> TestDisplay::open() {
    const char* file = std::getenv("DEWDROP_TEST_DISPLAY_FILE");
    if (!file)
        return nullptr;
    std::ifstream in(file);
    std::string name;
    if (!(in >> name))
        return nullptr;
    // Overwrite is 1 so anything opening the default display later in this process, the toolkit
    // under test included, reaches this same server.
    setenv("DISPLAY", name.c_str(), 1);
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(name.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    // Returning here destroys connection, whose destructor closes a display that opened but lacks
    // XTest.
    if (!connection->display || !XTestQueryExtension(connection->display, &event, &error, &major, &minor))
        return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<TestDisplay>(new TestDisplay(std::move(connection)));
}

// Each round of waitUntil lists the default root's direct children and takes the first whose title
// matches exactly and that is viewable; windows nested below a top-level one are not searched.
// Returns nullopt once limit has passed without a match.
std::optional<TestDisplay::WindowId> TestDisplay::waitForWindow(const std::string& title,
                                                                std::chrono::milliseconds limit) {
    ::Display* display = m_connection->display;
    std::optional<WindowId> found;
    waitUntil(
        [&] {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            // A failed XQueryTree counts as not found yet, so the next round tries again.
            if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
                return false;
            // The !found test stops at the first match; the children array is still freed below
            // either way.
            for (unsigned int i = 0; i < count && !found; ++i) {
                if (titleOf(display, children[i]) == title && isViewable(children[i]))
                    found = children[i];
            }
            if (children)
                XFree(children);
            return found.has_value();
        },
        limit);
    return found;
}

// False when the attributes cannot be read; IsViewable means the window and all its ancestors are
// mapped.
bool TestDisplay::isViewable(WindowId window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_connection->display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

// XTestFakeMotionEvent takes screen coordinates, so the window point is translated first: a window
// whose origin is at (100, 50) on the root turns (10, 20) into (110, 70).
void TestDisplay::movePointer(WindowId window, int x, int y) {
    ::Display* display = m_connection->display;
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    // CurrentTime as the delay sends the event without waiting.
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XFlush(display);
}

// Moves from wherever the pointer is now, in screen pixels, with no window involved.
void TestDisplay::movePointerBy(int dx, int dy) {
    XTestFakeRelativeMotionEvent(m_connection->display, dx, dy, CurrentTime);
    XFlush(m_connection->display);
}

// Each fake event is flushed at once so it reaches the server without waiting for a later request.
void TestDisplay::pressButton(int button) {
    XTestFakeButtonEvent(m_connection->display, static_cast<unsigned int>(button), True, CurrentTime);
    XFlush(m_connection->display);
}

void TestDisplay::releaseButton(int button) {
    XTestFakeButtonEvent(m_connection->display, static_cast<unsigned int>(button), False, CurrentTime);
    XFlush(m_connection->display);
}

// The 20 ms settle between the move and the press lets the application handle the motion first;
// press and release then go back to back.
void TestDisplay::click(WindowId window, int x, int y) {
    movePointer(window, x, y);
    settle(std::chrono::milliseconds(20));
    pressButton(1);
    releaseButton(1);
}

// Button 5 turns the wheel down, 4 up; one press and release is one notch.
void TestDisplay::turnWheel(WindowId window, int x, int y, bool down) {
    movePointer(window, x, y);
    settle(std::chrono::milliseconds(20));
    const int button = down ? 5 : 4;
    pressButton(button);
    releaseButton(button);
}

namespace {

// A key of the server's map for the keysym, mapping it to a key that has
// nothing when no key has it.
KeyCode keyFor(::Display* display, KeySym keysym) {
    // XKeysymToKeycode gives 0 when no key carries the keysym; any other code is used as it is.
    if (KeyCode code = XKeysymToKeycode(display, keysym))
        return code;
    // Otherwise the server's keycode range is scanned from the highest code down for a key with
    // NoSymbol at every level.
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    // The map holds perKey symbols per keycode, so the symbol of a code at a level is at (code -
    // first) * perKey + level.
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    KeyCode spare = 0;
    for (int code = last; code >= first && !spare; --code) {
        bool empty = true;
        for (int level = 0; level < perKey; ++level)
            empty = empty && map[(code - first) * perKey + level] == NoSymbol;
        if (empty)
            spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (spare) {
        // One key (count 1) with two symbols, both the keysym, so it gives the same symbol whether
        // shifted or not.
        KeySym symbols[2] = {keysym, keysym};
        XChangeKeyboardMapping(display, spare, 2, symbols, 1);
        // XSync makes the new mapping take effect on the server before any key event for it is
        // faked. The key stays mapped, so a later call for the same keysym takes the first branch.
        XSync(display, False);
    }
    // 0 when every key already has a symbol.
    return spare;
}

} // namespace

// Each keysym name goes through XStringToKeysym and keyFor in turn, then a 30 ms settle, a press,
// a release and a flush, so the keys arrive one after another in the given order.
void TestDisplay::typeKeys(std::initializer_list<const char*> keysyms) {
    ::Display* display = m_connection->display;
    for (const char* name : keysyms) {
        const KeyCode code = keyFor(display, XStringToKeysym(name));
        // A key mapped just now reaches the application as a keymap change
        // first; it must have read that before the key comes.
        settle(std::chrono::milliseconds(30));
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
}

// XSync first so every request sent so far has been handled before the image is read. The buffer
// takes the window's size from its attributes, and the image covers the whole window in ZPixmap
// form.
graphics::PixelBuffer TestDisplay::capture(WindowId window) {
    ::Display* display = m_connection->display;
    XSync(display, False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    auto pixels = graphics::PixelBuffer::create(attributes.width, attributes.height);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned int>(attributes.width),
                              static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    // A missing image or buffer gives a 1×1 buffer rather than failing.
    if (!image || !pixels)
        return graphics::PixelBuffer::create(1, 1).value();
    // Only the low 24 bits of each server pixel are kept and the top byte is set to ff, so the
    // result is opaque whatever the visual leaves there.
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x)
            pixels->setPixel(x, y,
                             0xff000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffffu));
    }
    XDestroyImage(image);
    return std::move(*pixels);
}

// Translates the window's own (0, 0) into root coordinates, so the corner is found on screen
// through any parents, frames included.
std::pair<int, int> TestDisplay::position(WindowId window) {
    ::Display* display = m_connection->display;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

// Reads up to 1024 32-bit units of any type; a property that is missing or not of format 32 gives
// an empty vector.
std::vector<long> TestDisplay::values(WindowId window, const std::string& property) {
    ::Display* display = m_connection->display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, property.c_str(), False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
        data) {
        // Xlib hands 32-bit values over as longs.
        if (format == 32)
            values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
        XFree(data);
    }
    return values;
}

// Each 32-bit value is read as an atom and turned back into its name, in order; values the server
// has no name for are skipped.
std::vector<std::string> TestDisplay::atoms(WindowId window, const std::string& property) {
    std::vector<std::string> names;
    for (const long atom : values(window, property)) {
        if (char* name = XGetAtomName(m_connection->display, static_cast<Atom>(atom))) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

// Builds the WM_PROTOCOLS client message with WM_DELETE_WINDOW in the first value and the time in
// the second, and sends it straight to the window with an empty event mask, which delivers it to
// the client that created the window. Whether the window then closes is up to that application.
void TestDisplay::requestClose(WindowId window) {
    ::Display* display = m_connection->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// done is checked before each wait and once more after the last one before giving up; with a zero
// limit it is checked once. Each wait is a 20 ms settle, so a 100 ms limit gives about five
// rounds.
bool TestDisplay::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        settle(std::chrono::milliseconds(20));
    }
    return true;
}

// XSync with False waits for the server to handle every request without dropping queued events;
// the run loop then gives the application the given time to answer.
void TestDisplay::settle(std::chrono::milliseconds settle) {
    XSync(m_connection->display, False);
    foundation::RunLoop::main().runFor(settle);
}
