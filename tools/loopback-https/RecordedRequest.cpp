/*
 * Answers path and header queries on a recorded request by scanning its target and header list.
 */
#include "tools/loopback-https/RecordedRequest.h"

#include <strings.h>

namespace loopback {

std::string RecordedRequest::path() const {
    // Without a '?', find gives npos and the whole target is kept; "/a?b=1" gives "/a".
    return target.substr(0, target.find('?'));
}

std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    for (const auto& [field, value] : headers) {
        if (strcasecmp(field.c_str(), name.c_str()) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace loopback
