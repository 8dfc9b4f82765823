/*
 * Decides what a web view screen shows and who may post to it. The screen's own address yields a
 * trusted origin only when it is showable. Messages are taken only from a main frame whose origin
 * is that one or one the policy lists.
 */
#include "zelutils/webview/ZelWebViewAddressRules.h"

#include <algorithm>

namespace zel {

ZelWebViewAddressRules::ZelWebViewAddressRules(const std::string& screenAddress, ZelWebViewPolicy policy)
    : m_policy(std::move(policy)) {
    // An address that does not parse or is not showable leaves m_ownOrigin empty, so only the
    // policy's origins are trusted.
    if (auto url = foundation::Url::parse(screenAddress); url && isShowable(*url))
        m_ownOrigin = url->origin();
}

bool ZelWebViewAddressRules::isShowable(const foundation::Url& url) const {
    if (url.scheme() == "http" || url.scheme() == "https")
        return url.origin().has_value();
    return url.scheme() == "file" && isInsideFileFolder(url);
}

bool ZelWebViewAddressRules::isInsideFileFolder(const foundation::Url& url) const {
    if (!m_policy.fileFolder)
        return false;
    const auto path = url.filePath();
    if (!path)
        return false;
    std::error_code error;
    // Compared after resolving "..", symbolic links and the like on both sides.
    const auto file = std::filesystem::weakly_canonical(*path, error);
    if (error)
        return false;
    const auto folder = std::filesystem::weakly_canonical(*m_policy.fileFolder, error);
    if (error)
        return false;
    // Example: folder /a/www and file /a/www/x/../index.html resolve to /a/www and
    // /a/www/index.html; every folder component matches and index.html remains, so it is inside.
    // The folder itself leaves nothing over and is refused, and /a/wwwx differs at its last
    // component.
    const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileAt != file.end();
}

bool ZelWebViewAddressRules::isTrustedOrigin(const std::string& origin) const {
    if (m_ownOrigin && origin == *m_ownOrigin)
        return true;
    return std::find(m_policy.allowedOrigins.begin(), m_policy.allowedOrigins.end(), origin) !=
           m_policy.allowedOrigins.end();
}

bool ZelWebViewAddressRules::acceptsMessagesFrom(const web::FrameInfo& frame) const {
    // A subframe is refused even when its origin is trusted.
    return frame.isMainFrame && isTrustedOrigin(frame.securityOrigin);
}

} // namespace zel
