/*
 * Wraps the platform's permission requests: tracking authorization gated on the system version,
 * contacts and camera access reported through a completion, and a jump to the app's settings page.
 * Each request creates or calls the platform object anew, with no state kept between calls.
 */
#include "zelutils/services/UserPermissionsManager.h"

#include "platform/device/authorization/CaptureDevice.h"
#include "platform/device/authorization/ContactStore.h"
#include "platform/device/authorization/TrackingAuthorization.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/ui/system/Device.h"
#include "platform/ui/window/Application.h"

namespace zel {

bool UserPermissionsManager::requestATTAuthorizationIfNeded() {
    // Tracking authorization is requested only from version 14.0; below that the method reports
    // false without asking.
    if (!ui::Device::current().isSystemVersionAtLeast(14, 0))
        return false;
    device::TrackingAuthorization::request([](device::AuthorizationStatus status) {
        // Only denied and authorized print a line; restricted and notDetermined stay silent, and
        // the status never reaches the caller.
        switch (status) {
        case device::AuthorizationStatus::denied:
            foundation::printLine("WARNING: User permission manager ATTAuthorizationStatus Denied");
            break;
        case device::AuthorizationStatus::authorized:
            foundation::printLine("WARNING: User permission manager ATTAuthorizationStatus Authorized");
            break;
        case device::AuthorizationStatus::notDetermined:
        case device::AuthorizationStatus::restricted:
            break;
        }
    });
    return true;
}

void UserPermissionsManager::requestAccessFor(PermissionRequestType type,
                                              std::function<void(bool)> completion) {
    switch (type) {
    case PermissionRequestType::notification:
        // A caller waiting on `completion` must handle this case separately, since it returns with
        // no callback at all.
        foundation::printLine("Not supported right now");
        return;
    case PermissionRequestType::contacts:
        // A new contact store is made for the request; the error detail is dropped and only the
        // granted flag is passed on.
        device::ContactStore::create()->requestAccess(
            device::ContactEntityType::contacts,
            [completion = std::move(completion)](bool granted,
                                                 const std::optional<device::ContactStoreError>&) {
                // An empty completion is allowed; the answer is then discarded.
                if (completion)
                    completion(granted);
            });
        return;
    case PermissionRequestType::camera:
        device::CaptureDevice::requestAccess(device::CaptureMediaType::video,
                                             [completion = std::move(completion)](bool granted) {
                                                 // As for contacts, an empty completion simply
                                                 // discards the answer.
                                                 if (completion)
                                                     completion(granted);
                                             });
        return;
    }
}

void UserPermissionsManager::openAppSettings() {
    auto& application = ui::Application::shared();
    const std::string address = ui::Application::openSettingsURLString;
    // When the settings address cannot be opened, nothing happens and nothing is reported.
    if (application.canOpenURL(address))
        application.open(address);
}

} // namespace zel
