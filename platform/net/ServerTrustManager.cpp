/*
 * Maps host names to trust evaluators, together with the flag that refuses hosts without one.
 * evaluator() walks the whole table and compares names without regard to case, so the map's own
 * case-sensitive lookup is not used.
 */
#include "platform/net/ServerTrustManager.h"

#include "platform/net/AsciiText.h"

namespace net {

ServerTrustManager::ServerTrustManager(Evaluators evaluators, bool allHostsMustBeEvaluated)
    : m_evaluators(std::move(evaluators))
    , m_allHostsMustBeEvaluated(allHostsMustBeEvaluated) {}

std::shared_ptr<const PinnedCertificatesTrustEvaluator>
ServerTrustManager::evaluator(const std::string& host) const {
    for (const auto& [name, evaluator] : m_evaluators) {
        if (equalsIgnoringAsciiCase(name, host))
            return evaluator;
    }
    return nullptr;
}

} // namespace net
