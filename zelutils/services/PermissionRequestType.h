#pragma once

namespace zel {

// What `UserPermissionsManager::requestAccessFor` can ask for. Usable as a key
// of unordered containers (std::hash covers enumerations).
enum class PermissionRequestType { notification, contacts, camera };

} // namespace zel
