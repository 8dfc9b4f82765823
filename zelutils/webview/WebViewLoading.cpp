/*
 * Parses the text and, only when it is an address, starts one request with the protocol's cache
 * policy and a 60-second time-out.
 */
#include "zelutils/webview/WebViewLoading.h"

namespace zel {

void load(web::WebView& webView, std::string_view urlString) {
    auto url = foundation::Url::parse(urlString);
    if (!url)
        return;
    webView.load(web::UrlRequest{.url = *url,
                                 .cachePolicy = web::UrlRequest::CachePolicy::useProtocolCachePolicy,
                                 .timeoutInterval = 60});
}

} // namespace zel
