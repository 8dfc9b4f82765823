#pragma once

#include "platform/foundation/formats/Url.h"
#include "platform/web/FrameInfo.h"
#include "zelutils/webview/ZelWebViewPolicy.h"

#include <optional>
#include <string>

namespace zel {

// Which addresses, navigations and message senders a screen created with an
// address and a policy accepts.
class ZelWebViewAddressRules {
public:
    ZelWebViewAddressRules(const std::string& screenAddress, ZelWebViewPolicy policy);

    // The screen's own address may be shown: http(s), or file: inside the
    // policy's folder. False for javascript:, data: and any other scheme,
    // and for a text that is no address.
    bool isShowable(const foundation::Url& url) const;
    // A page of this origin may post messages and be navigated to.
    bool isTrustedOrigin(const std::string& origin) const;
    bool acceptsMessagesFrom(const web::FrameInfo& frame) const;

    const ZelWebViewPolicy& policy() const { return m_policy; }

private:
    bool isInsideFileFolder(const foundation::Url& url) const;

    ZelWebViewPolicy m_policy;
    std::optional<std::string> m_ownOrigin;
};

} // namespace zel
