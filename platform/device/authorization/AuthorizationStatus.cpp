/*
 * Maps each status to its case name.
 */
#include "platform/device/authorization/AuthorizationStatus.h"

namespace device {

std::string_view toString(AuthorizationStatus status) {
    switch (status) {
    case AuthorizationStatus::notDetermined:
        return "notDetermined";
    case AuthorizationStatus::restricted:
        return "restricted";
    case AuthorizationStatus::denied:
        return "denied";
    case AuthorizationStatus::authorized:
        return "authorized";
    }
    // Reached only by a value outside the four cases, such as one cast from an integer.
    return "unknown";
}

} // namespace device
