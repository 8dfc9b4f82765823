/*
 * Returns a fresh random UUID string from the platform's UUID type on each call.
 */
#include "zelutils/hud/UtilsIdentifier.h"

#include "platform/device/Uuid.h"

namespace zel::Utils {

std::string getRandomUUIDForDevice() {
    return device::Uuid::random().uuidString();
}

} // namespace zel::Utils
