# The headers a user of the installed libraries gets: every header under the
# three source folders, except those that name an engine's own headers. The
# install and the API reference both read this list.
set(DEWDROP_HEADER_FOLDERS platform zelutils zeluisetter)

# Sets `out` to the installed headers, as paths relative to the source tree.
function(dewdrop_installed_headers out)
  list(TRANSFORM DEWDROP_HEADER_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE header_patterns)
  list(TRANSFORM header_patterns APPEND /*.h)
  file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${header_patterns})
  # The drawing and SVG engines' headers name Cairo, Pango and librsvg, the
  # display engine's GTK, and ZelUtils' ICU module's headers name ICU: only
  # those modules include them. GTK's start belongs to the engine modules that
  # link it, inside the build.
  list(FILTER headers EXCLUDE REGEX
       "^(platform/graphics/(cairo|rsvg)|platform/gtk|platform/ui/gtk|zelutils/foundation/icu)/")
  # How a window reaches its display engine is the platform's own business.
  list(FILTER headers EXCLUDE REGEX "^platform/ui/display/(DisplayConnection|WindowPresenter)\.h$")
  # The holders of GLib and OpenSSL objects name those libraries; only the
  # platform's own sources include them.
  list(FILTER headers EXCLUDE REGEX "^(platform/foundation/GLibHandles\\.h|platform/net/openssl/.*)$")
  set(${out} ${headers} PARENT_SCOPE)
endfunction()
