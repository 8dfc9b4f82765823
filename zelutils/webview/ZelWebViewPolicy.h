#pragma once

#include "platform/web/ScriptMessageLimits.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// What the page of a web view screen may reach beyond itself. The screen
// serves its own http(s) page: by default only that page's origin may post
// messages (from its main frame) and be navigated to; every other address
// is the desktop's business.
struct ZelWebViewPolicy {
    // Where a followed link to another http(s) origin goes.
    enum class ExternalNavigation {
        // A link to another http(s) origin the user follows goes to the
        // desktop's handler (ui::Application::open); the page stays.
        openWithDesktop,
        // Such navigations are refused.
        refuse,
    };

    // Origins ("https://example.com:8443") besides the address's own whose
    // main-frame pages may post messages and be navigated to.
    std::vector<std::string> allowedOrigins;
    // Where links to other origins go.
    ExternalNavigation externalNavigation = ExternalNavigation::openWithDesktop;
    // When set, file: addresses inside this folder may be shown as well.
    std::optional<std::filesystem::path> fileFolder;
    // Larger message bodies are refused (see web::ScriptMessageLimits).
    std::size_t maximumMessageBodySize = web::ScriptMessageLimits{}.maximumBodySize;
};

} // namespace zel
