/*
 * Shows a WindowClient in a fixed-size GTK window: a drawing area whose frames m_strips shows,
 * with lent widgets laid over it in a GtkFixed. Input becomes client calls: the primary-button
 * drag gives pointer phases, the scroll controller gives scroll at the last motion point, and keys
 * pass the input method before editingKey. Drawing is pulled by the frame clock's layout phase
 * whenever m_frameNeeded is set, and a tick callback keeps setting it while the client animates.
 * Moves are reported only after the window rests, and widget placements are deferred to an idle
 * callback.
 */
#include "platform/ui/gtk/GtkDisplayWindow.h"

#include <algorithm>

namespace ui::engine {

namespace {

// A notch of a mouse wheel moves content this many points; touchpads report
// points of their own.
constexpr double pointsPerWheelStep = 40;
// A moved window is reported once its place has not changed for this long,
// so a drag tells its end and not each step.
constexpr guint restMilliseconds = 250;

} // namespace

// Members are initialized in declaration order, so m_strips relies on m_layers and m_area being
// declared before it. m_desktop is given `configured` with this window as its data.
GtkDisplayWindow::GtkDisplayWindow(WindowClient& client)
    : m_client(client)
    , m_window(GTK_WINDOW(gtk_window_new()))
    , m_layers(gtk_fixed_new())
    , m_area(gtk_drawing_area_new())
    , m_strips(GTK_FIXED(m_layers), m_area)
    , m_inputMethod(gtk_im_multicontext_new())
    , m_pending(g_cancellable_new())
    , m_desktop(m_window, configured, this) {
    // The window is the size of its content, as a phone's screen is.
    gtk_window_set_resizable(m_window, FALSE);
    // The drawing area sits at the origin; lent widgets are later put over it in the same
    // container.
    gtk_fixed_put(GTK_FIXED(m_layers), m_area, 0, 0);
    // A new scale needs a new frame, since layout draws at the area's current scale factor.
    g_signal_connect(m_area, "notify::scale-factor", G_CALLBACK(scaleChanged), this);
    gtk_window_set_child(m_window, m_layers);

    // Only the primary button drives the pointer; press, move, release and cancel come from this
    // one gesture.
    GtkGesture* drag = gtk_gesture_drag_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), GDK_BUTTON_PRIMARY);
    g_signal_connect(drag, "drag-begin", G_CALLBACK(dragBegin), this);
    g_signal_connect(drag, "drag-update", G_CALLBACK(dragUpdate), this);
    g_signal_connect(drag, "drag-end", G_CALLBACK(dragEnd), this);
    g_signal_connect(drag, "cancel", G_CALLBACK(dragCancel), this);
    gtk_widget_add_controller(m_area, GTK_EVENT_CONTROLLER(drag));

    // The scroll signal carries only deltas, so motion keeps the last pointer position for scroll
    // to use.
    GtkEventController* motion = gtk_event_controller_motion_new();
    g_signal_connect(motion, "motion", G_CALLBACK(pointerMotion), this);
    gtk_widget_add_controller(m_area, motion);

    GtkEventController* wheel = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    g_signal_connect(wheel, "scroll", G_CALLBACK(scroll), this);
    gtk_widget_add_controller(m_area, wheel);

    // Keys go through the input method first (compose sequences, input
    // methods), which commits text; what it leaves are editing keys.
    gtk_im_context_set_client_widget(m_inputMethod, m_area);
    g_signal_connect(m_inputMethod, "commit", G_CALLBACK(committed), this);
    GtkEventController* keys = gtk_event_controller_key_new();
    gtk_event_controller_key_set_im_context(GTK_EVENT_CONTROLLER_KEY(keys), m_inputMethod);
    // Returning true from keyPressed consumes the key; false lets GTK handle it.
    g_signal_connect(keys, "key-pressed", G_CALLBACK(keyPressed), this);
    gtk_widget_add_controller(GTK_WIDGET(m_window), keys);

    g_signal_connect(m_window, "notify::is-active", G_CALLBACK(activeChanged), this);
    g_signal_connect(m_window, "close-request", G_CALLBACK(closeRequest), this);
    // The frame clock exists only while the window is realized, so listening starts here and stops
    // on unrealize.
    g_signal_connect(m_window, "realize", G_CALLBACK(realized), this);
    g_signal_connect(m_window, "unrealize", G_CALLBACK(unrealized), this);
    g_signal_connect(m_window, "map", G_CALLBACK(mapped), this);
}

// Everything that can call back with this window is stopped before it goes: the tick callback, the
// clock handler, signal handlers connected with `this`, and both pending sources. Queued
// placements drop the references they took, and the window itself is destroyed last.
GtkDisplayWindow::~GtkDisplayWindow() {
    setAnimating(false);
    stopListeningToClock();
    g_signal_handlers_disconnect_by_data(m_area, this);
    if (m_restTimer)
        g_source_remove(m_restTimer);
    if (m_placing)
        g_source_remove(m_placing);
    for (const Placement& placement : m_placements)
        g_object_unref(placement.widget);
    // A paste still being read must not reach a window that has gone.
    g_cancellable_cancel(m_pending);
    g_object_unref(m_pending);
    g_signal_handlers_disconnect_by_data(m_inputMethod, this);
    gtk_im_context_set_client_widget(m_inputMethod, nullptr);
    g_object_unref(m_inputMethod);
    g_signal_handlers_disconnect_by_data(m_window, this);
    gtk_window_destroy(m_window);
}

void GtkDisplayWindow::setTitle(const std::string& title) {
    gtk_window_set_title(m_window, title.c_str());
}

// The window is not resizable, so its size follows this request.
void GtkDisplayWindow::setContentSize(int width, int height) {
    gtk_widget_set_size_request(m_area, width, height);
    m_strips.setSize(width, height);
}

void GtkDisplayWindow::setStyle(const WindowStyle& style) {
    // Kept for the realize, map and drag handlers, which read keptBelow, position and
    // movedByBackground.
    m_style = style;
    gtk_window_set_decorated(m_window, style.decorated);
}

void GtkDisplayWindow::realized(GtkWidget*, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // This is done at realize, before the window is mapped.
    if (window->m_style.keptBelow)
        window->m_desktop.skipTaskbarAndPager();
    window->m_clock = gtk_widget_get_frame_clock(GTK_WIDGET(window->m_window));
    if (!window->m_clock)
        return;
    // The reference and the handler are held until stopListeningToClock.
    g_object_ref(window->m_clock);
    window->m_layoutHandler = g_signal_connect(window->m_clock, "layout", G_CALLBACK(layout), self);
    // A frame asked for before realize, with no clock yet, would otherwise never be drawn.
    if (window->m_frameNeeded)
        gdk_frame_clock_request_phase(window->m_clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
}

void GtkDisplayWindow::unrealized(GtkWidget*, gpointer self) {
    static_cast<GtkDisplayWindow*>(self)->stopListeningToClock();
}

void GtkDisplayWindow::stopListeningToClock() {
    // Called from both unrealize and the destructor, so a second call does nothing.
    if (!m_clock)
        return;
    // The handler is disconnected while the clock reference is still held.
    g_signal_handler_disconnect(m_clock, m_layoutHandler);
    g_object_unref(m_clock);
    m_clock = nullptr;
    m_layoutHandler = 0;
}

// The frame is drawn after GTK's own layout and before it paints, so the
// strips it changed are painted in the same tick.
void GtkDisplayWindow::layout(GdkFrameClock*, gpointer self) {
    // Only requested frames are drawn. The flag is cleared before drawing, so a request made while
    // the client draws sets it again rather than being lost.
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (!window->m_frameNeeded)
        return;
    window->m_frameNeeded = false;
    const int scale = gtk_widget_get_scale_factor(window->m_area);
    window->m_strips.show(window->m_client.drawFrame(scale), scale);
    // Whether ticks keep coming is decided afresh after every frame.
    window->setAnimating(window->m_client.isAnimating());
}

void GtkDisplayWindow::scaleChanged(GObject*, GParamSpec*, gpointer self) {
    static_cast<GtkDisplayWindow*>(self)->setNeedsDisplay();
}

// GTK has mapped the window by now, and GDK has written its own state.
void GtkDisplayWindow::mapped(GtkWidget*, gpointer self) {
    // The position is read after any move, so the first rest compares against where the window was
    // placed and does not report that placement as a move.
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (window->m_style.keptBelow)
        window->m_desktop.keepBelow();
    if (window->m_style.position)
        window->m_desktop.moveTo(*window->m_style.position);
    window->m_restingAt = window->m_desktop.position();
}

// Each configure restarts the 250 ms timer. A drag that configures every 16 ms is reported once,
// 250 ms after its last step.
void GtkDisplayWindow::configured(gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (window->m_restTimer)
        g_source_remove(window->m_restTimer);
    window->m_restTimer = g_timeout_add(restMilliseconds, rested, self);
}

gboolean GtkDisplayWindow::rested(gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // The id is cleared first because returning G_SOURCE_REMOVE ends this source.
    window->m_restTimer = 0;
    const auto position = window->m_desktop.position();
    // An unknown position, or one the client already has, is not reported.
    if (position && position != window->m_restingAt) {
        window->m_restingAt = position;
        window->m_client.moved(*position);
    }
    return G_SOURCE_REMOVE;
}

// Area coordinates become window-widget coordinates, then surface coordinates by adding the
// surface transform, which gdk_toplevel_begin_move expects. If the conversion fails, nothing
// starts.
void GtkDisplayWindow::beginMove(GtkGestureDrag* gesture, double x, double y) {
    graphene_point_t inArea = GRAPHENE_POINT_INIT(static_cast<float>(x), static_cast<float>(y));
    graphene_point_t inWindow;
    if (!gtk_widget_compute_point(m_area, GTK_WIDGET(m_window), &inArea, &inWindow))
        return;
    double surfaceX = 0, surfaceY = 0;
    gtk_native_get_surface_transform(GTK_NATIVE(m_window), &surfaceX, &surfaceY);
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(m_window));
    gdk_toplevel_begin_move(
        GDK_TOPLEVEL(surface), gtk_gesture_get_device(GTK_GESTURE(gesture)),
        static_cast<int>(gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture))),
        inWindow.x + surfaceX, inWindow.y + surfaceY,
        gtk_event_controller_get_current_event_time(GTK_EVENT_CONTROLLER(gesture)));
    // The window system has the pointer until the button is released.
    gtk_event_controller_reset(GTK_EVENT_CONTROLLER(gesture));
}

void GtkDisplayWindow::present() {
    gtk_window_present(m_window);
}

// Without a clock, the flag waits for realized to request the frame.
void GtkDisplayWindow::setNeedsDisplay() {
    m_frameNeeded = true;
    if (m_clock)
        gdk_frame_clock_request_phase(m_clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
}

// GTK lays its widgets out before it draws a frame, not while: a widget put
// in while a frame is drawn would wait for an allocation that never comes.
// Placements are kept (with a reference, should the lender let go) and
// applied once the frame is done, to be laid out for the next.
void GtkDisplayWindow::placeWidget(void* lent, int x, int y, int width, int height) {
    GtkWidget* widget = GTK_WIDGET(lent);
    // Sizes are at least 1: a width of 0 is requested as 1.
    const Placement placement{widget, x, y, std::max(width, 1), std::max(height, 1)};
    // Each widget has one queued entry, so a later placement replaces an earlier one and the
    // reference is taken only once.
    auto queued = std::ranges::find(m_placements, widget, &Placement::widget);
    if (queued != m_placements.end()) {
        *queued = placement;
    } else {
        g_object_ref(widget);
        m_placements.push_back(placement);
    }
    // At most one idle source is pending at a time.
    if (!m_placing)
        m_placing = g_idle_add(applyPlacements, this);
}

// The first put takes the window's own reference, which removeWidget releases; each queued
// reference is dropped once its placement is applied.
gboolean GtkDisplayWindow::applyPlacements(gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    window->m_placing = 0;
    for (const Placement& placement : window->m_placements) {
        // A widget not yet in the container is put; one already there is only moved.
        if (gtk_widget_get_parent(placement.widget) != window->m_layers) {
            g_object_ref(placement.widget);
            gtk_fixed_put(GTK_FIXED(window->m_layers), placement.widget, placement.x, placement.y);
        } else {
            gtk_fixed_move(GTK_FIXED(window->m_layers), placement.widget, placement.x, placement.y);
        }
        gtk_widget_set_size_request(placement.widget, placement.width, placement.height);
        g_object_unref(placement.widget);
    }
    window->m_placements.clear();
    return G_SOURCE_REMOVE;
}

// A queued placement is dropped with its reference. If the widget is a child, it is removed and
// the put's reference is released; otherwise only the queue is touched.
void GtkDisplayWindow::removeWidget(void* lent) {
    GtkWidget* widget = GTK_WIDGET(lent);
    if (auto queued = std::ranges::find(m_placements, widget, &Placement::widget);
        queued != m_placements.end()) {
        g_object_unref(widget);
        m_placements.erase(queued);
    }
    if (gtk_widget_get_parent(widget) != m_layers)
        return;
    gtk_fixed_remove(GTK_FIXED(m_layers), widget);
    g_object_unref(widget);
}

void GtkDisplayWindow::setTextInputActive(bool active) {
    // Repeated calls with the same state do nothing.
    if (active == m_textInputActive)
        return;
    m_textInputActive = active;
    if (active) {
        gtk_im_context_focus_in(m_inputMethod);
    } else {
        // Reset before focus out drops any unfinished composition, so it is never committed later.
        gtk_im_context_reset(m_inputMethod);
        gtk_im_context_focus_out(m_inputMethod);
    }
}

void GtkDisplayWindow::committed(GtkIMContext*, const char* text, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // Text committed while input is inactive is dropped.
    if (window->m_textInputActive && text)
        window->m_client.keyText(text);
}

gboolean GtkDisplayWindow::keyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType state,
                                      gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // While input is inactive, keys are never consumed here.
    return window->m_textInputActive && window->editingKey(keyval, state);
}

// Control shortcuts compare the lowercased keyval, so Ctrl+Shift+C acts as Ctrl+C. Cut copies the
// selection and then sends deleteBackward. An empty selection consumes the key without touching
// the clipboard. Paste is read asynchronously under m_pending, so the destructor can cancel it.
// Other Control keys are left unhandled.
bool GtkDisplayWindow::editingKey(guint keyval, GdkModifierType state) {
    const bool shift = (state & GDK_SHIFT_MASK) != 0;
    if ((state & GDK_CONTROL_MASK) != 0) {
        GdkClipboard* clipboard = gtk_widget_get_clipboard(m_area);
        switch (gdk_keyval_to_lower(keyval)) {
        case GDK_KEY_a:
            return m_client.keyCommand(KeyCommand::selectAll);
        case GDK_KEY_c:
        case GDK_KEY_x: {
            const std::string selected = m_client.selectedText();
            if (selected.empty())
                return true;
            gdk_clipboard_set_text(clipboard, selected.c_str());
            if (gdk_keyval_to_lower(keyval) == GDK_KEY_x)
                m_client.keyCommand(KeyCommand::deleteBackward);
            return true;
        }
        case GDK_KEY_v:
            gdk_clipboard_read_text_async(clipboard, m_pending, pasted, this);
            return true;
        default:
            return false;
        }
    }
    // Shift selects the extending form of each movement.
    switch (keyval) {
    case GDK_KEY_BackSpace:
        return m_client.keyCommand(KeyCommand::deleteBackward);
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete:
        return m_client.keyCommand(KeyCommand::deleteForward);
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        return m_client.keyCommand(shift ? KeyCommand::extendLeft : KeyCommand::moveLeft);
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        return m_client.keyCommand(shift ? KeyCommand::extendRight : KeyCommand::moveRight);
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
        return m_client.keyCommand(shift ? KeyCommand::extendToBeginning : KeyCommand::moveToBeginning);
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
        return m_client.keyCommand(shift ? KeyCommand::extendToEnd : KeyCommand::moveToEnd);
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return m_client.keyCommand(KeyCommand::insertNewline);
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
        return m_client.keyCommand(shift ? KeyCommand::insertBacktab : KeyCommand::insertTab);
    // Shift+Tab usually arrives as ISO_Left_Tab, so it maps to backtab without checking shift.
    case GDK_KEY_ISO_Left_Tab:
        return m_client.keyCommand(KeyCommand::insertBacktab);
    default:
        return false;
    }
}

void GtkDisplayWindow::pasted(GObject* clipboard, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    char* text = gdk_clipboard_read_text_finish(GDK_CLIPBOARD(clipboard), result, &error);
    if (error) {
        // Cancelled: the window has gone, and `self` with it.
        g_error_free(error);
        return;
    }
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // The text may be null. It also goes nowhere if input was turned off while the read was
    // pending.
    if (text && window->m_textInputActive)
        window->m_client.keyText(text);
    g_free(text);
}

// While something animates, every tick of the frame clock asks for a frame;
// a still window has no tick callback, so the clock stops and costs nothing.
void GtkDisplayWindow::setAnimating(bool animating) {
    // Adding or removing only on a change keeps a single tick callback at most.
    if (animating && !m_tickCallback)
        m_tickCallback = gtk_widget_add_tick_callback(m_area, tick, this, nullptr);
    else if (!animating && m_tickCallback) {
        gtk_widget_remove_tick_callback(m_area, m_tickCallback);
        m_tickCallback = 0;
    }
}

gboolean GtkDisplayWindow::tick(GtkWidget*, GdkFrameClock*, gpointer self) {
    static_cast<GtkDisplayWindow*>(self)->setNeedsDisplay();
    // Keeps ticking until setAnimating(false) removes the callback.
    return G_SOURCE_CONTINUE;
}

void GtkDisplayWindow::dragBegin(GtkGestureDrag* gesture, double x, double y, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // A press on the background of a movable window starts a window move instead. m_pressed stays
    // false, so the drag's later signals are ignored.
    if (window->m_style.movedByBackground && window->m_client.isBackground(x, y)) {
        window->beginMove(gesture, x, y);
        return;
    }
    window->m_pressX = x;
    window->m_pressY = y;
    window->m_pressed = true;
    window->m_client.pointer(PointerPhase::pressed, x, y);
}

void GtkDisplayWindow::dragUpdate(GtkGestureDrag*, double dx, double dy, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (window->m_pressed)
        window->m_client.pointer(PointerPhase::moved, window->m_pressX + dx, window->m_pressY + dy);
}

void GtkDisplayWindow::dragEnd(GtkGestureDrag*, double dx, double dy, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (!window->m_pressed)
        return;
    window->m_pressed = false;
    window->m_client.pointer(PointerPhase::released, window->m_pressX + dx, window->m_pressY + dy);
}

void GtkDisplayWindow::dragCancel(GtkGesture*, GdkEventSequence*, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    if (!window->m_pressed)
        return;
    window->m_pressed = false;
    // A cancel reports the press point, since the signal carries no position.
    window->m_client.pointer(PointerPhase::cancelled, window->m_pressX, window->m_pressY);
}

void GtkDisplayWindow::pointerMotion(GtkEventControllerMotion*, double x, double y, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    window->m_pointerX = x;
    window->m_pointerY = y;
}

gboolean GtkDisplayWindow::scroll(GtkEventControllerScroll* controller, double dx, double dy, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // One wheel notch, dy 1, scrolls 40 points; touchpad deltas pass unchanged.
    const double step =
        gtk_event_controller_scroll_get_unit(controller) == GDK_SCROLL_UNIT_WHEEL ? pointsPerWheelStep : 1;
    // Returning TRUE consumes the scroll.
    window->m_client.scroll(window->m_pointerX, window->m_pointerY, dx * step, dy * step);
    return TRUE;
}

void GtkDisplayWindow::activeChanged(GObject*, GParamSpec*, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    window->m_client.focusChanged(gtk_window_is_active(window->m_window));
}

gboolean GtkDisplayWindow::closeRequest(GtkWindow*, gpointer self) {
    auto* window = static_cast<GtkDisplayWindow*>(self);
    // The window is hidden at once, whatever the client decides.
    gtk_widget_set_visible(GTK_WIDGET(window->m_window), FALSE);
    window->m_client.closeRequested();
    // The client destroys the window; GTK must not.
    return TRUE;
}

} // namespace ui::engine
