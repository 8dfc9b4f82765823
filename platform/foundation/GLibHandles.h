#pragma once

// Owners of GLib's C objects, for the libraries that build on GLib (the run
// loop, the web view, the drawing stack). Header only: whoever includes it
// links GLib itself.

#include "platform/foundation/Handle.h"

#include <glib-object.h>
#include <glib.h>
#include <string>
#include <string_view>

namespace foundation {

// A string GLib allocated and the caller frees.
using GLibText = Handle<char, g_free>;
using GLibSourceHandle = Handle<GSource, g_source_unref, g_source_ref>;
using GLibUriHandle = Handle<GUri, g_uri_unref, g_uri_ref>;
using GLibErrorHandle = Handle<GError, g_error_free>;
// Any object of GObject's type system (Pango, librsvg, WebKit).
template <typename T> using GObjectHandle = Handle<T, g_object_unref, g_object_ref>;

// The message of a GLib error, or `fallback` when there is none; frees the
// error and leaves `error` null, ready for the next call that reports one.
inline std::string takeMessage(GError*& error, std::string_view fallback = "unknown error") {
    std::string message = error && error->message ? error->message : std::string(fallback);
    g_clear_error(&error);
    return message;
}

} // namespace foundation
