#pragma once

#include "platform/web/Url.h"

namespace web {

// What the web view is asked to load.
struct UrlRequest {
    enum class CachePolicy { useProtocolCachePolicy, reloadIgnoringLocalCacheData, returnCacheDataElseLoad };

    static constexpr double defaultTimeoutInterval = 60;

    Url url;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    // Seconds until an unfinished load is stopped.
    double timeoutInterval = defaultTimeoutInterval;

    bool operator==(const UrlRequest&) const = default;
};

} // namespace web
