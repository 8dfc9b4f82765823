#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/PinnedCertificatesTrustEvaluator.h"

#include <map>
#include <memory>
#include <string>

namespace net {

// Which trust evaluator a session applies to which host. A host without a row
// gets the standard evaluation only, unless every host must be evaluated, in
// which case connections to it are refused.
class PLATFORM_API ServerTrustManager {
public:
    // The evaluator of each host name.
    using Evaluators = std::map<std::string, std::shared_ptr<const PinnedCertificatesTrustEvaluator>>;

    // With `allHostsMustBeEvaluated`, a host without an evaluator is refused.
    explicit ServerTrustManager(Evaluators evaluators, bool allHostsMustBeEvaluated = true);

    // The evaluators by host.
    const Evaluators& evaluators() const { return m_evaluators; }
    // Whether a host without an evaluator is refused.
    bool allHostsMustBeEvaluated() const { return m_allHostsMustBeEvaluated; }

    // The evaluator for `host` (matched without regard to case), or null.
    std::shared_ptr<const PinnedCertificatesTrustEvaluator> evaluator(const std::string& host) const;

private:
    Evaluators m_evaluators;
    bool m_allHostsMustBeEvaluated;
};

} // namespace net
