#pragma once

#include "platform/foundation/Handle.h"

#include <curl/curl.h>

namespace net::curl {

// Header fields may carry the bearer credential: they are wiped before
// they are freed.
void wipeAndFreeHeaderList(curl_slist* list);

// Owners of libcurl's C handles.
using EasyHandle = foundation::Handle<CURL, curl_easy_cleanup>;
using MultiHandle = foundation::Handle<CURLM, curl_multi_cleanup>;
using HeaderList = foundation::Handle<curl_slist, wipeAndFreeHeaderList>;

// libcurl's process-wide set-up, done once before the first handle.
void ensureGlobalInit();

} // namespace net::curl
