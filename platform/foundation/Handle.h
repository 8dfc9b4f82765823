#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace foundation {

// Owns one C object (or one reference to a reference-counted one) and gives it
// back with `Release` when destroyed. Movable, not copyable. Constructing from
// a pointer adopts what the caller held; `retain` takes a reference of its own
// to an object someone else keeps, through `Retain`, for the types that count
// references.
//
//   using Surface = foundation::Handle<cairo_surface_t, cairo_surface_destroy, cairo_surface_reference>;
//   Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4)};
//   Surface target = Surface::retain(cairo_get_target(cr));
//
// `Release` and `Retain` are functions taking the pointer; their results are
// ignored, so `g_object_unref(gpointer)` or `BIO_free` fit as they are. For a
// library whose release function takes the address of the pointer (FFmpeg's
// `av_packet_free(AVPacket**)`), `releasedThrough` adapts it.
template <typename T, auto Release, auto Retain = nullptr> class Handle {
public:
    // Holds nothing.
    Handle() = default;
    // Holds nothing, so a handle can be initialised or compared from nullptr.
    Handle(std::nullptr_t) {}
    // Adopts `adopted`: the handle now releases it.
    explicit Handle(T* adopted)
        : m_raw(adopted) {}
    // Takes over what `other` held; `other` holds nothing.
    Handle(Handle&& other) noexcept
        : m_raw(std::exchange(other.m_raw, nullptr)) {}
    // Releases what this held, then takes over what `other` held.
    Handle& operator=(Handle&& other) noexcept {
        reset(std::exchange(other.m_raw, nullptr));
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    // A handle of its own to an object whose reference stays with its holder.
    static Handle retain(T* borrowed) requires(!std::is_null_pointer_v<decltype(Retain)>) {
        if (borrowed)
            Retain(borrowed);
        return Handle(borrowed);
    }

    // The object, still owned by the handle; null when it holds none.
    T* get() const { return m_raw; }
    // For the C structures whose fields are read and set in place (FFmpeg's).
    T* operator->() const { return m_raw; }
    // Whether it holds an object.
    explicit operator bool() const { return m_raw != nullptr; }
    // Gives up ownership: the caller now holds the object.
    [[nodiscard]] T* release() { return std::exchange(m_raw, nullptr); }
    // Releases what it held and adopts `adopted` (none by default).
    void reset(T* adopted = nullptr) {
        if (T* previous = std::exchange(m_raw, adopted))
            Release(previous);
    }

private:
    T* m_raw = nullptr;
};

// Adapts a release function that takes the address of the pointer and clears it.
template <typename T, auto Free> void releasedThrough(T* object) {
    Free(&object);
}

} // namespace foundation
