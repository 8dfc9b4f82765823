#pragma once

#include "platform/ui/display/DisplayEngine.h"
#include "platform/ui/gtk/GtkFrameStrips.h"
#include "platform/ui/gtk/X11DesktopWindow.h"

#include <gtk/gtk.h>
#include <vector>

namespace ui::engine {

// A top-level GTK window that shows the frames its client draws, asking for
// one in the layout phase of a frame clock tick when the client changed or
// animates, and turns pointer, wheel and focus events on its content area
// into the client's calls.
class GtkDisplayWindow final : public DisplayWindow {
public:
    explicit GtkDisplayWindow(WindowClient& client);
    ~GtkDisplayWindow() override;
    GtkDisplayWindow(const GtkDisplayWindow&) = delete;
    GtkDisplayWindow& operator=(const GtkDisplayWindow&) = delete;

    void setTitle(const std::string& title) override;
    void setContentSize(int width, int height) override;
    void setStyle(const WindowStyle& style) override;
    void present() override;
    void setNeedsDisplay() override;
    void setTextInputActive(bool active) override;
    void placeWidget(void* widget, int x, int y, int width, int height) override;
    void removeWidget(void* widget) override;

private:
    static void layout(GdkFrameClock* clock, gpointer self);
    static void unrealized(GtkWidget* window, gpointer self);
    static void scaleChanged(GObject* area, GParamSpec* property, gpointer self);
    static gboolean tick(GtkWidget* widget, GdkFrameClock* clock, gpointer self);
    static void dragBegin(GtkGestureDrag* gesture, double x, double y, gpointer self);
    static void dragUpdate(GtkGestureDrag* gesture, double dx, double dy, gpointer self);
    static void dragEnd(GtkGestureDrag* gesture, double dx, double dy, gpointer self);
    static void dragCancel(GtkGesture* gesture, GdkEventSequence* sequence, gpointer self);
    static void pointerMotion(GtkEventControllerMotion* motion, double x, double y, gpointer self);
    static gboolean scroll(GtkEventControllerScroll* scroll, double dx, double dy, gpointer self);
    static void activeChanged(GObject* window, GParamSpec* property, gpointer self);
    static gboolean closeRequest(GtkWindow* window, gpointer self);
    static void committed(GtkIMContext* context, const char* text, gpointer self);
    static gboolean keyPressed(GtkEventControllerKey* keys, guint keyval, guint keycode,
                               GdkModifierType state, gpointer self);
    static void pasted(GObject* clipboard, GAsyncResult* result, gpointer self);
    static void realized(GtkWidget* window, gpointer self);
    static void mapped(GtkWidget* window, gpointer self);
    static void configured(gpointer self);
    static gboolean rested(gpointer self);

    // Hands the pointer's press to the window system, which moves the
    // window with the pointer until the button is released.
    void beginMove(GtkGestureDrag* gesture, double x, double y);

    // The editing key or shortcut, carried out; false when it is none.
    bool editingKey(guint keyval, GdkModifierType state);

    void setAnimating(bool animating);
    void stopListeningToClock();
    static gboolean applyPlacements(gpointer self);

    WindowClient& m_client;
    GtkWindow* m_window;
    // The drawn content at the origin, lent widgets above it.
    GtkWidget* m_layers;
    // Where lent widgets go, applied from an idle source (see placeWidget).
    struct Placement {
        GtkWidget* widget;
        int x, y, width, height;
    };
    std::vector<Placement> m_placements;
    guint m_placing = 0;
    // Takes the input; the frames are shown above it.
    GtkWidget* m_area;
    GtkFrameStrips m_strips;
    // The window's frame clock while it is realized, and the handler of its layout phase.
    GdkFrameClock* m_clock = nullptr;
    gulong m_layoutHandler = 0;
    bool m_frameNeeded = false;
    GtkIMContext* m_inputMethod;
    GCancellable* m_pending;
    bool m_textInputActive = false;
    guint m_tickCallback = 0;
    double m_pressX = 0;
    double m_pressY = 0;
    bool m_pressed = false;
    double m_pointerX = 0;
    double m_pointerY = 0;
    WindowStyle m_style;
    X11DesktopWindow m_desktop;
    // Where the window was last known to rest, and the wait for it to rest
    // again after the window system moved it.
    std::optional<ScreenPosition> m_restingAt;
    guint m_restTimer = 0;
};

} // namespace ui::engine
