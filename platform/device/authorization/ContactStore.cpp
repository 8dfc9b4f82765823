/*
 * Creates contact stores and answers their access requests on the authorisation queue from the
 * policy, as a granted flag plus an error naming the status when not granted.
 */
#include "platform/device/authorization/ContactStore.h"

#include "platform/device/authorization/AuthorizationPolicy.h"
#include "platform/device/authorization/AuthorizationQueue.h"

namespace device {

std::shared_ptr<ContactStore> ContactStore::create() {
    return std::shared_ptr<ContactStore>(new ContactStore());
}

void ContactStore::requestAccess(ContactEntityType,
                                 std::function<void(bool, std::optional<ContactStoreError>)> completion) {
    authorizationQueue().async([completion = std::move(completion)] {
        const auto status = AuthorizationPolicy::answerFor(ProtectedResource::contacts);
        if (!completion)
            return;
        // Anything but authorized counts as refused, notDetermined included; denied gives "Access
        // to contacts is denied".
        if (status == AuthorizationStatus::authorized)
            completion(true, std::nullopt);
        else
            completion(false, ContactStoreError{"Access to contacts is " + std::string(toString(status))});
    });
}

} // namespace device
