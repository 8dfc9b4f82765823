#pragma once

#include "platform/foundation/formats/Url.h"

namespace web {

// What the web view is asked to load.
struct UrlRequest {
    // Whether the engine's cache may answer.
    enum class CachePolicy { useProtocolCachePolicy, reloadIgnoringLocalCacheData, returnCacheDataElseLoad };

    // Seconds a load may take unless told otherwise.
    static constexpr double defaultTimeoutInterval = 60;

    // What to load.
    foundation::Url url;
    // Whether the engine's cache may answer.
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    // Seconds until an unfinished load is stopped.
    double timeoutInterval = defaultTimeoutInterval;

    // Every field equal.
    bool operator==(const UrlRequest&) const = default;
};

} // namespace web
