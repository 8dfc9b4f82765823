/*
 * Tests the owning wrappers around Cairo, Pango and GLib objects. A handle holds one reference and
 * drops it on destruction, reset or being assigned over. It passes the reference on when moved,
 * and hands it out without dropping it on release.
 */
#include "platform/graphics/cairo/CairoHandles.h"

#include <gtest/gtest.h>
#include <vector>

using namespace graphics;

TEST(CairoHandles, OwnsOneReferenceAndMovesIt) {
    cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    cairo_surface_reference(raw); // the test's own, to watch the count
    {
        CairoSurfaceHandle first{raw};
        EXPECT_EQ(cairo_surface_get_reference_count(raw), 2u);
        // Moving transfers the reference instead of adding one, so the count stays at 2 and the
        // source becomes empty.
        CairoSurfaceHandle second = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(second.get(), raw);
        EXPECT_EQ(cairo_surface_get_reference_count(raw), 2u);
        std::vector<CairoSurfaceHandle> held;
        held.push_back(std::move(second));
        held.emplace_back(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
        EXPECT_EQ(cairo_surface_get_reference_count(raw), 2u);
        // Assigning over a handle gives back what it held.
        held[0] = std::move(held[1]);
        EXPECT_EQ(cairo_surface_get_reference_count(raw), 1u);
    }
    // Leaving the scope destroyed the vector and with it the A8 surface held last, while raw keeps
    // only the test's own reference.
    EXPECT_EQ(cairo_surface_get_reference_count(raw), 1u);
    CairoSurfaceHandle last{raw};
    cairo_surface_t* released = last.release();
    EXPECT_FALSE(last);
    cairo_surface_destroy(released);
}

TEST(CairoHandles, ObjectHoldersUnreferenceGObjects) {
    PangoContextHandle context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    PangoLayoutHandle layout{pango_layout_new(context.get())};
    // The extra reference keeps raw alive past reset. A ref_count of 1 afterwards shows reset
    // dropped exactly the handle's reference.
    g_object_ref(layout.get());
    PangoLayout* raw = layout.get();
    layout.reset();
    EXPECT_EQ(G_OBJECT(raw)->ref_count, 1u);
    g_object_unref(raw);
    PangoFontDescriptionHandle description{pango_font_description_from_string("Inter 12")};
    EXPECT_TRUE(description);
}
