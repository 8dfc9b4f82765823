#pragma once

#include "platform/web/WebView.h"
#include "zelutils/Export.h"

#include <string_view>

namespace zel {

// Loads the address with the protocol's default cache policy and a 60-second
// time-out. A text that is not an address loads nothing and reports nothing;
// the load's outcome is not observed here.
ZEL_API void load(web::WebView& webView, std::string_view urlString);

} // namespace zel
