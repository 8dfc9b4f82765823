#pragma once

#include <curl/curl.h>
#include <memory>

namespace net::curl {

// Owners of libcurl's C handles: movable, not copyable.

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

// Header fields may carry the bearer credential: they are wiped before
// they are freed.
struct HeaderListDeleter {
    void operator()(curl_slist* list) const;
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// libcurl's process-wide set-up, done once before the first handle.
void ensureGlobalInit();

} // namespace net::curl
