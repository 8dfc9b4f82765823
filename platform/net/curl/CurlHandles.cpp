/*
 * Frees libcurl header lists after zeroing the text of each line, and runs libcurl's global set-up
 * once per process. std::call_once makes concurrent first callers run the set-up only once.
 */
#include "platform/net/curl/CurlHandles.h"

#include <cstring>
#include <mutex>

namespace net::curl {

void wipeAndFreeHeaderList(curl_slist* list) {
    for (curl_slist* node = list; node; node = node->next)
        explicit_bzero(node->data, std::strlen(node->data));
    curl_slist_free_all(list);
}

void ensureGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace net::curl
