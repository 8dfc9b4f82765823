/*
 * Names this device by reading the machine field of uname once per process and passing it to the
 * identifier lookup. Vibration goes through the platform's system sound player.
 */
#include "zelutils/foundation/device/UIDevice.h"

#include "platform/device/SystemSound.h"
#include "zelutils/foundation/device/DeviceModels.h"

#include <cstring>
#include <sys/utsname.h>

namespace zel::UIDevice {
namespace {

std::string machineIdentifier() {
    struct utsname system;
    std::memset(&system, 0, sizeof system);
    // On failure the identifier is empty, which the lookup returns unchanged, so modelName yields
    // the empty text.
    if (uname(&system) != 0)
        return {};
    std::string identifier;
    for (const char byte : system.machine)
        if (byte != 0)
            identifier += byte;
    return identifier;
}

} // namespace

const std::string& modelName() {
    // A function-local static is initialised once even under concurrent first use.
    static const std::string name = modelName(machineIdentifier());
    return name;
}

void vibrate() {
    device::SystemSound::play(device::vibrateSystemSound, [] {});
}

} // namespace zel::UIDevice
