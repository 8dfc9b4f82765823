#pragma once

// The interface between the interface platform (platform_ui) and its display
// engine, which a process opens when it connects to a display (the table is
// in platform/ui/gtk/EngineInterface.h). Both sides are built by the same
// compiler from this header; the engine links nothing of platform_ui.

#include "platform/ui/display/WindowStyle.h"
#include "platform/ui/event/KeyCommand.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui::engine {

// A rectangle of a frame's device pixels.
struct PixelArea {
    // The left edge, in pixels from the frame's left.
    int x = 0;
    // The top edge, in pixels from the frame's top.
    int y = 0;
    // The width in pixels.
    int width = 0;
    // The height in pixels.
    int height = 0;
};

// A frame's pixels: 32-bit words (alpha in the top byte, then red, green,
// blue), premultiplied: the layout of graphics::PixelBuffer.
struct FramePixels {
    // The first row's first word; none when there is nothing to show.
    const std::uint8_t* data = nullptr;
    // Device pixels across.
    int width = 0;
    // Device pixels down.
    int height = 0;
    // Bytes from one row to the next.
    std::size_t stride = 0;
    // Where the frame differs from the one before it, when it is drawn in
    // the same pixels (same data, size and stride); empty when it does not
    // differ. A frame in other pixels is new all over.
    std::vector<PixelArea> changed;
};

// Where the pointer's button is in its course.
enum class PointerPhase { pressed, moved, released, cancelled };

// What a top-level window asks of the window it shows. Called on the main
// thread, from the GLib main context the run loop iterates. Points are the
// window's, from its top-left corner.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    // The window's content at `scale` device pixels per point; the pixels
    // stay valid until the next call, which may change them in place.
    virtual FramePixels drawFrame(int scale) = 0;
    // Whether animations still change what the window shows: while they do,
    // the engine draws a frame on every tick of the display's frame clock.
    virtual bool isAnimating() = 0;
    // The pointer with its first button held, as a touch.
    virtual void pointer(PointerPhase phase, double x, double y) = 0;
    // A wheel or touchpad scroll over (x, y) by (dx, dy) points.
    virtual void scroll(double x, double y, double dx, double dy) = 0;
    // Text the keyboard's input method committed (a key, a compose sequence,
    // an input method's conversion), or text pasted from the clipboard.
    virtual void keyText(const std::string& text) = 0;
    // A key that types nothing; false when nothing took it.
    virtual bool keyCommand(KeyCommand command) = 0;
    // What the text being edited has selected, for the clipboard.
    virtual std::string selectedText() = 0;
    // The window gained or lost the keyboard focus.
    virtual void focusChanged(bool focused) = 0;
    // The user closed the window (its close button, the window manager); it
    // is hidden already and goes when its owner destroys it.
    virtual void closeRequested() = 0;
    // Whether a press at (x, y) falls on the window's background, which
    // moves a window whose style asks for it.
    virtual bool isBackground(double x, double y) = 0;
    // The window was moved on the screen (by a drag, by the window manager)
    // and rests at `position`.
    virtual void moved(ScreenPosition position) = 0;
};

// One top-level window. Destroying it closes it.
class DisplayWindow {
public:
    virtual ~DisplayWindow() = default;

    // The title the desktop shows for the window.
    virtual void setTitle(const std::string& title) = 0;
    // The size of the content in points.
    virtual void setContentSize(int width, int height) = 0;
    // Decorations, stacking, moving and place; before present().
    virtual void setStyle(const WindowStyle& style) = 0;
    // Shows the window, raised, with the keyboard focus.
    virtual void present() = 0;
    // Draws a frame at the next tick of the frame clock; calls before it come are one.
    virtual void setNeedsDisplay() = 0;
    // Puts a toolkit widget that another engine lent (a web page's view) in
    // the window, above the drawn content, at (x, y) with the size given in
    // points, or moves it there (from the drawing of a frame too: the window
    // applies it once the frame is done). The window holds a reference while it has it.
    virtual void placeWidget(void* widget, int x, int y, int width, int height) = 0;
    // Takes the widget out of the window again.
    virtual void removeWidget(void* widget) = 0;
    // Whether a text is being edited: keys then go through the input method
    // (compose sequences, input methods) to keyText, and the editing keys
    // and clipboard shortcuts to keyCommand.
    virtual void setTextInputActive(bool active) = 0;
};

// The engine: one per process, for the life of the process.
class DisplayEngine {
public:
    virtual ~DisplayEngine() = default;

    // A top-level window showing what `client` draws, not shown yet.
    virtual std::unique_ptr<DisplayWindow> createWindow(WindowClient& client) = 0;
    // Whether the desktop session has a default application for the address's scheme.
    virtual bool canOpen(const std::string& address) = 0;
    // Hands the address to that application; `completion` runs on the main
    // thread with whether it was started.
    virtual void open(const std::string& address, std::function<void(bool opened)> completion) = 0;
};

} // namespace ui::engine
