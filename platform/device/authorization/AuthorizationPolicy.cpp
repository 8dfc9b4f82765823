/*
 * Holds one process-wide, mutex-guarded state: answers set per resource and the directory searched
 * for cameras. set, reset and setDeviceDirectory change it under the lock; answerFor returns a set
 * answer when one exists, otherwise probes the directory for the camera and denies everything
 * else.
 */
#include "platform/device/authorization/AuthorizationPolicy.h"

#include "platform/device/authorization/CaptureDevice.h"

#include <map>
#include <mutex>

namespace device {
namespace {

struct PolicyState {
    std::mutex mutex;
    std::map<ProtectedResource, AuthorizationStatus> answers;
    std::filesystem::path deviceDirectory = "/dev";
};

PolicyState& state() {
    static PolicyState instance;
    return instance;
}

} // namespace

void AuthorizationPolicy::set(ProtectedResource resource, AuthorizationStatus answer) {
    std::lock_guard lock(state().mutex);
    state().answers[resource] = answer;
}

void AuthorizationPolicy::reset() {
    std::lock_guard lock(state().mutex);
    state().answers.clear();
    state().deviceDirectory = "/dev";
}

void AuthorizationPolicy::setDeviceDirectory(std::filesystem::path directory) {
    std::lock_guard lock(state().mutex);
    state().deviceDirectory = std::move(directory);
}

AuthorizationStatus AuthorizationPolicy::answerFor(ProtectedResource resource) {
    // The directory is copied under the lock and the probe runs after release, so a slow scan
    // never blocks set or reset; a change made meanwhile is not seen by this call.
    std::filesystem::path deviceDirectory;
    {
        std::lock_guard lock(state().mutex);
        if (auto found = state().answers.find(resource); found != state().answers.end())
            return found->second;
        deviceDirectory = state().deviceDirectory;
    }
    if (resource == ProtectedResource::camera)
        return CaptureDevice::hasUsableVideoDevice(deviceDirectory) ? AuthorizationStatus::authorized
                                                                    : AuthorizationStatus::denied;
    return AuthorizationStatus::denied;
}

} // namespace device
