#pragma once

#include "platform/ui/display/DisplayEngine.h"

#include <gtk/gtk.h>
#include <vector>

namespace ui::engine {

// The client's frames shown as a column of strips, one drawing area each,
// that paint their rows of the last frame. A new frame draws again only the
// strips its changed areas cross: GTK keeps the others' render nodes, so it
// re-renders, and sends the window system, only what changed.
class GtkFrameStrips {
public:
    // Strips go into `parent` just above `below`, and let events through to it.
    GtkFrameStrips(GtkFixed* parent, GtkWidget* below);
    GtkFrameStrips(const GtkFrameStrips&) = delete;
    GtkFrameStrips& operator=(const GtkFrameStrips&) = delete;

    // The size of the content in points.
    void setSize(int width, int height);
    // The frame to show from now on, drawn at `scale`; its pixels must stay
    // valid until the next call.
    void show(const FramePixels& frame, int scale);

private:
    static void draw(GtkDrawingArea* strip, cairo_t* cairo, int width, int height, gpointer self);
    void drawAll();

    GtkFixed* m_parent;
    GtkWidget* m_below;
    std::vector<GtkWidget*> m_strips;
    FramePixels m_frame;
    int m_scale = 1;
};

} // namespace ui::engine
