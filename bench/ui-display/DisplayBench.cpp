// Frame times of a phone-sized home screen with the HUD spinning, and the
// time from an X click to the button's action, each beside a window of GTK's
// own widgets (a spinner, labels, a button) doing the same in this process.
//
//     display_bench [frames] [clicks]      (needs an X server: xvfb-run -a)
//
// The scale comes from GDK_SCALE (1 or 2). A frame's time is the frame
// clock's before-paint to after-paint: its update (the tick callbacks),
// layout and painting of the window, in wall time and in the main thread's
// processor time.

#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/display/Display.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/HUDShortcuts.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>
#include <optional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The main thread's processor time, which a loaded machine does not stretch
// as it stretches wall time.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    std::optional<Clock::time_point> start;
    double processorStart = 0;
};

void frameBegins(GdkFrameClock*, gpointer data) {
    auto* times = static_cast<FrameTimes*>(data);
    times->start = Clock::now();
    times->processorStart = threadMilliseconds();
}

// A frame whose beginning was not seen (the first, joined halfway) is not counted.
void frameEnds(GdkFrameClock*, gpointer data) {
    auto* times = static_cast<FrameTimes*>(data);
    if (!times->start)
        return;
    times->milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - *times->start).count());
    times->processorMilliseconds.push_back(threadMilliseconds() - times->processorStart);
    times->start.reset();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

GtkWindow* toplevelTitled(const char* title) {
    GListModel* toplevels = gtk_window_get_toplevels();
    for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
        auto* window = GTK_WINDOW(g_list_model_get_item(toplevels, i));
        g_object_unref(window);
        if (const char* shown = gtk_window_get_title(window); shown && std::string(shown) == title)
            return window;
    }
    return nullptr;
}

// Frame times (wall and processor) of `window` while it animates, over `frames` frames.
FrameTimes timeFrames(GtkWindow* window, int frames) {
    FrameTimes times;
    GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window));
    const gulong begin = g_signal_connect(clock, "before-paint", G_CALLBACK(frameBegins), &times);
    const gulong end = g_signal_connect(clock, "after-paint", G_CALLBACK(frameEnds), &times);
    foundation::RunLoop::main().runUntil(
        [&] { return static_cast<int>(times.milliseconds.size()) >= frames; }, 60s);
    g_signal_handler_disconnect(clock, begin);
    g_signal_handler_disconnect(clock, end);
    return times;
}

// The time from XTest's click at (x, y) of `window` to `clicked` turning true.
std::vector<double> timeClicks(GtkWindow* window, int x, int y, int clicks,
                               const std::function<int()>& count) {
    Display* display = XOpenDisplay(nullptr);
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
    const int scale = gdk_surface_get_scale_factor(surface);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, gdk_x11_surface_get_xid(surface), DefaultRootWindow(display), x * scale,
                          y * scale, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    foundation::RunLoop::main().runFor(100ms);
    std::vector<double> latencies;
    for (int i = 0; i < clicks; ++i) {
        const int before = count();
        const Clock::time_point sent = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        foundation::RunLoop::main().runUntil([&] { return count() > before; }, 5s);
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        foundation::RunLoop::main().runFor(30ms);
    }
    XCloseDisplay(display);
    return latencies;
}

class Taps : public ui::Object {
public:
    static std::shared_ptr<Taps> create() { return std::shared_ptr<Taps>(new Taps); }
    int count = 0;
};

// A home screen: a header, a text field, rows of plants with buttons, and
// the HUD spinning over it.
std::shared_ptr<ui::Window> homeScreen(const std::shared_ptr<Taps>& taps) {
    ui::SelectorTable::shared().add<Taps>("tap:", [](Taps& t, const ui::Arguments&) {
        ++t.count;
        return std::any{};
    });
    auto scene = ui::WindowScene::create();
    scene->setTitle("Ours");
    ui::Application::shared().connect(scene);
    auto window = ui::Window::create(scene);
    window->setBackgroundColor(graphics::Color::white());
    auto header = ui::Label::create({20, 60, 350, 40});
    header->setText("My plants");
    header->setFont(graphics::Font::boldSystemFont(28));
    window->addSubview(header);
    auto field = ui::TextField::create({20, 110, 350, 36});
    field->setPlaceholder("Find a plant");
    field->setBorderStyle(ui::TextBorderStyle::roundedRect);
    window->addSubview(field);
    for (int row = 0; row < 10; ++row) {
        auto name = ui::Label::create({20, 160.0 + row * 60, 220, 44});
        name->setText("Plant " + std::to_string(row + 1) + ": water in " + std::to_string(row) + " days");
        window->addSubview(name);
        auto water = ui::Button::create(ui::ButtonType::system, {260, 160.0 + row * 60, 110, 44});
        water->setTitle("Water", ui::ControlState::normal);
        water->setBackgroundColor(graphics::Color::systemGreen());
        water->layer()->setCornerRadius(10);
        water->addTarget(taps, "tap:", ui::ControlEvents::touchUpInside);
        window->addSubview(water);
    }
    window->makeKeyAndVisible();
    return window;
}

GtkWindow* referenceWindow(int* clicks) {
    GtkWidget* window = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window), "Reference");
    gtk_window_set_default_size(GTK_WINDOW(window), 390, 844);
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 16);
    GtkWidget* header = gtk_label_new("My plants");
    gtk_box_append(GTK_BOX(column), header);
    gtk_box_append(GTK_BOX(column), gtk_entry_new());
    GtkWidget* firstButton = nullptr;
    for (int row = 0; row < 10; ++row) {
        GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
        std::string text = "Plant " + std::to_string(row + 1) + ": water in " + std::to_string(row) + " days";
        gtk_box_append(GTK_BOX(line), gtk_label_new(text.c_str()));
        GtkWidget* button = gtk_button_new_with_label("Water");
        g_signal_connect_swapped(button, "clicked", G_CALLBACK(+[](int* count) { ++*count; }), clicks);
        gtk_box_append(GTK_BOX(line), button);
        gtk_box_append(GTK_BOX(column), line);
        if (!firstButton)
            firstButton = button;
    }
    GtkWidget* spinner = gtk_spinner_new();
    gtk_widget_set_size_request(spinner, 48, 48);
    gtk_spinner_start(GTK_SPINNER(spinner));
    gtk_box_append(GTK_BOX(column), spinner);
    gtk_window_set_child(GTK_WINDOW(window), column);
    gtk_window_present(GTK_WINDOW(window));
    g_object_set_data(G_OBJECT(window), "button", firstButton);
    return GTK_WINDOW(window);
}

void report(const char* what, const std::vector<double>& ours, const std::vector<double>& theirs) {
    std::printf("| %s | %.2f / %.2f ms | %.2f / %.2f ms | %zu / %zu |\n", what, percentile(ours, 0.5),
                percentile(ours, 0.99), percentile(theirs, 0.5), percentile(theirs, 0.99), ours.size(),
                theirs.size());
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const int clicks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    if (auto connected = ui::Display::connect(); !connected) {
        std::fprintf(stderr, "display_bench: %s (run it under xvfb-run -a)\n", connected.error().c_str());
        return 1;
    }
    auto taps = Taps::create();
    auto home = homeScreen(taps);
    foundation::RunLoop::main().runFor(1s);
    GtkWindow* ours = toplevelTitled("Ours");
    if (!ours) {
        std::fprintf(stderr, "display_bench: the window did not appear\n");
        return 1;
    }

    // The first row's button of each window; the HUD, which blocks touches, is not up yet.
    const auto ourClicks = timeClicks(ours, 315, 182, clicks, [&] { return taps->count; });
    // Without a window manager both windows open at the same place: the reference comes once ours is clicked.
    int referenceClicks = 0;
    GtkWindow* reference = referenceWindow(&referenceClicks);
    foundation::RunLoop::main().runFor(1s);
    GtkWidget* button = GTK_WIDGET(g_object_get_data(G_OBJECT(reference), "button"));
    graphics::Point centre;
    {
        graphene_point_t inButton = GRAPHENE_POINT_INIT(10, 10);
        graphene_point_t inWindow;
        if (gtk_widget_compute_point(button, GTK_WIDGET(reference), &inButton, &inWindow))
            centre = {inWindow.x, inWindow.y};
    }
    const auto theirClicks = timeClicks(reference, static_cast<int>(centre.x), static_cast<int>(centre.y),
                                        clicks, [&] { return referenceClicks; });

    zel::Utils::showHudOnWindow("Watering…");
    const auto ourFrames = timeFrames(ours, frames);
    const auto theirFrames = timeFrames(reference, frames);

    std::printf("scale %d (GDK_SCALE), median / 99th percentile\n\n",
                gdk_surface_get_scale_factor(gtk_native_get_surface(GTK_NATIVE(ours))));
    std::printf("| | ours | GTK's widgets | samples |\n|---|---|---|---|\n");
    report("frame, HUD or spinner turning", ourFrames.milliseconds, theirFrames.milliseconds);
    report("frame, processor time of the main thread", ourFrames.processorMilliseconds,
           theirFrames.processorMilliseconds);
    report("X click to action", ourClicks, theirClicks);
    return 0;
}
