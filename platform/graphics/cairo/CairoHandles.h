#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>
#include <utility>

namespace graphics {

// Owns one reference to a C object of Cairo, Pango or GLib and gives it back
// when destroyed. Movable, not copyable; adopting a pointer takes over the
// reference the caller holds.
//
//   CairoSurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4)};
//   CairoContextHandle cr{cairo_create(surface.get())};
template <typename T, void (*Release)(T*)> class Handle {
public:
    Handle() = default;
    explicit Handle(T* adopted)
        : m_raw(adopted) {}
    Handle(Handle&& other) noexcept
        : m_raw(std::exchange(other.m_raw, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        reset(std::exchange(other.m_raw, nullptr));
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    T* get() const { return m_raw; }
    explicit operator bool() const { return m_raw != nullptr; }
    // Gives up ownership: the caller now holds the reference.
    T* release() { return std::exchange(m_raw, nullptr); }
    void reset(T* adopted = nullptr) {
        if (m_raw)
            Release(m_raw);
        m_raw = adopted;
    }

private:
    T* m_raw = nullptr;
};

namespace detail {
template <typename T> void unrefObject(T* object) {
    g_object_unref(object);
}
} // namespace detail

using CairoContextHandle = Handle<cairo_t, cairo_destroy>;
using CairoSurfaceHandle = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoPatternHandle = Handle<cairo_pattern_t, cairo_pattern_destroy>;
using CairoFontOptionsHandle = Handle<cairo_font_options_t, cairo_font_options_destroy>;
using PangoContextHandle = Handle<PangoContext, detail::unrefObject<PangoContext>>;
using PangoLayoutHandle = Handle<PangoLayout, detail::unrefObject<PangoLayout>>;
using PangoFontHandle = Handle<PangoFont, detail::unrefObject<PangoFont>>;
using PangoFontMetricsHandle = Handle<PangoFontMetrics, pango_font_metrics_unref>;
using PangoFontDescriptionHandle = Handle<PangoFontDescription, pango_font_description_free>;
using PangoAttrListHandle = Handle<PangoAttrList, pango_attr_list_unref>;

} // namespace graphics
