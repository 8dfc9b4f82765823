/*
 * Keeps a column of drawing areas, each stripHeight points tall, in a fixed container, and paints
 * each one with its band of rows from the client's last frame. setSize adds or drops strips so
 * they cover the content height, then queues all of them for drawing. show stores the frame and
 * queues only the strips that its changed areas cross, unless the bitmap or the scale differ, in
 * which case it queues every strip. GTK calls draw for each strip, and draw finds the strip's rows
 * from the index stored on it. The stored frame's pixels are read at draw time, so they must
 * outlive the queued draws.
 */
#include "platform/ui/gtk/GtkFrameStrips.h"

#include <algorithm>

namespace ui::engine {

namespace {

// Points down a strip: small enough that a spinner or a changed line of text
// redraws a small part of a window, large enough that a whole redraw stays a
// few dozen widgets.
constexpr int stripHeight = 32;

// The index stored when the strip was made, turned back from a pointer; a strip without the data
// reads as 0.
int stripIndex(GtkWidget* strip) {
    return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(strip), "strip-index"));
}

} // namespace

GtkFrameStrips::GtkFrameStrips(GtkFixed* parent, GtkWidget* below)
    : m_parent(parent)
    , m_below(below) {}

void GtkFrameStrips::setSize(int width, int height) {
    // Rounds up so a partial last strip takes the remaining rows: height 70 gives (70 + 31) / 32 =
    // 3 strips. A zero or negative height leaves none.
    const std::size_t count =
        height > 0 ? static_cast<std::size_t>((height + stripHeight - 1) / stripHeight) : 0;
    // Strips come off the end, so the index stored on each remaining strip still matches its place
    // in the vector.
    while (m_strips.size() > count) {
        gtk_fixed_remove(m_parent, m_strips.back());
        m_strips.pop_back();
    }
    while (m_strips.size() < count) {
        GtkWidget* strip = gtk_drawing_area_new();
        // Its position in the vector, which draw turns back into its first row.
        g_object_set_data(G_OBJECT(strip), "strip-index", GINT_TO_POINTER(static_cast<int>(m_strips.size())));
        gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(strip), draw, this, nullptr);
        // Touches, keys and the pointer belong to the area below.
        gtk_widget_set_can_target(strip, FALSE);
        gtk_widget_set_can_focus(strip, FALSE);
        // Each strip sits index × 32 points down, so the third strip (index 2) is at y = 64.
        gtk_fixed_put(m_parent, strip, 0, static_cast<double>(m_strips.size() * stripHeight));
        // Over the area, under the widgets lent to the window.
        gtk_widget_insert_after(strip, GTK_WIDGET(m_parent), m_strips.empty() ? m_below : m_strips.back());
        // The strip is pushed only after it is inserted, so during insertion back() is still the
        // strip just above it, and the column keeps its order.
        m_strips.push_back(strip);
    }
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        const int top = static_cast<int>(i) * stripHeight;
        // The last strip gets only the rows left over: height 70 gives it 70 − 64 = 6 points. The
        // minimum of 1 keeps a zero width or height out of the size request.
        gtk_widget_set_size_request(m_strips[i], std::max(width, 1),
                                    std::max(std::min(stripHeight, height - top), 1));
    }
    // Resized strips show different rows, so every strip is painted again.
    drawAll();
}

void GtkFrameStrips::drawAll() {
    for (GtkWidget* strip : m_strips)
        gtk_widget_queue_draw(strip);
}

void GtkFrameStrips::show(const FramePixels& frame, int scale) {
    // A matching pointer, geometry and scale mean the old picture still stands, so only changed
    // areas need repainting. A different bitmap, or a null one, repaints everything.
    const bool sameBitmap = frame.data == m_frame.data && frame.width == m_frame.width &&
                            frame.height == m_frame.height && frame.stride == m_frame.stride &&
                            scale == m_scale;
    m_frame = frame;
    m_scale = scale;
    if (!sameBitmap || !frame.data) {
        drawAll();
        return;
    }
    for (const PixelArea& area : frame.changed) {
        if (area.width <= 0 || area.height <= 0)
            continue;
        // Changed areas are in device pixels, so dividing by scale gives points and dividing by
        // the strip height gives the strip. At scale 2, an area at y 130 with height 10 covers
        // rows 130 to 139, which are points 65 to 69, so only strip 2 is queued.
        const int first = area.y / scale / stripHeight;
        const int last = (area.y + area.height - 1) / scale / stripHeight;
        // Clamped to the strips that exist, so an area with a negative y, or one past the content,
        // stays inside the vector.
        for (int i = std::max(first, 0); i <= last && i < static_cast<int>(m_strips.size()); ++i)
            gtk_widget_queue_draw(m_strips[static_cast<std::size_t>(i)]);
    }
}

void GtkFrameStrips::draw(GtkDrawingArea* strip, cairo_t* cairo, int, int height, gpointer self) {
    auto* strips = static_cast<GtkFrameStrips*>(self);
    const FramePixels& frame = strips->m_frame;
    if (!frame.data)
        return;
    const int scale = strips->m_scale;
    // The strip's first row in device pixels: strip 3 at scale 2 starts at row 3 × 32 × 2 = 192.
    const int top = stripIndex(GTK_WIDGET(strip)) * stripHeight * scale;
    // The last strip may be taller than what is left of the frame, so the row count stops at the
    // frame's bottom. A strip wholly below the frame draws nothing.
    const int rows = std::min(height * scale, frame.height - top);
    if (rows <= 0)
        return;
    // Cairo only reads a source surface; the rows stay the client's.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(frame.data) + static_cast<std::size_t>(top) * frame.stride,
        CAIRO_FORMAT_ARGB32, frame.width, rows, static_cast<int>(frame.stride));
    // With the device scale set, cairo maps `scale` pixels to each point, so the surface fits the
    // strip's size in points.
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_paint(cairo);
    // This frees only the wrapper; the rows were lent to the surface and stay with the frame.
    cairo_surface_destroy(surface);
}

} // namespace ui::engine
