#pragma once

#include "platform/device/authorization/AuthorizationStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace device {

// The kinds of record a contact store keeps.
enum class ContactEntityType { contacts };

// Why access to contacts was not granted.
struct PLATFORM_API ContactStoreError {
    // Why, for people.
    std::string description;
    // Same description.
    bool operator==(const ContactStoreError&) const = default;
};

// The user's address book. Only access to it is stood in for here: the
// answer comes from the authorisation policy.
class PLATFORM_API ContactStore {
public:
    // A store; creating one asks nothing yet.
    static std::shared_ptr<ContactStore> create();

    // `completion` receives whether access is granted (with an error when it
    // is not) on the authorisation queue.
    void requestAccess(ContactEntityType type,
                       std::function<void(bool granted, std::optional<ContactStoreError> error)> completion);

private:
    ContactStore() = default;
};

} // namespace device
