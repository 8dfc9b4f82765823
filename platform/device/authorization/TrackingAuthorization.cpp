/*
 * Answers tracking requests on the authorisation queue with the policy's status as it stands when
 * the block runs, which without a set answer is denied.
 */
#include "platform/device/authorization/TrackingAuthorization.h"

#include "platform/device/authorization/AuthorizationPolicy.h"
#include "platform/device/authorization/AuthorizationQueue.h"

namespace device {

void TrackingAuthorization::request(std::function<void(AuthorizationStatus)> completion) {
    authorizationQueue().async([completion = std::move(completion)] {
        const auto status = AuthorizationPolicy::answerFor(ProtectedResource::tracking);
        if (completion)
            completion(status);
    });
}

} // namespace device
