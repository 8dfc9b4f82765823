/*
 * Finds cameras by scanning a directory for video<N> entries that open read-write, and answers
 * capture access requests on the authorisation queue from the authorisation policy, which itself
 * calls the scan.
 */
#include "platform/device/authorization/CaptureDevice.h"

#include "platform/device/authorization/AuthorizationPolicy.h"
#include "platform/device/authorization/AuthorizationQueue.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace device {
namespace {

// At least one character must follow the prefix and all must be digits: video0 and video12 match;
// video and video0a don't.
bool isVideoDeviceName(const std::string& name) {
    constexpr std::string_view prefix = "video";
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool opensForCapture(const std::filesystem::path& path) {
    // Non-blocking, so a device held by another program cannot stall the answer.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

} // namespace

bool CaptureDevice::hasUsableVideoDevice(const std::filesystem::path& directory) {
    std::error_code error;
    // Errors end the scan quietly: a missing or unreadable directory, or one failing mid-way,
    // yields false rather than throwing.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isVideoDeviceName(entry->path().filename().string()) && opensForCapture(entry->path()))
            return true;
    }
    return false;
}

void CaptureDevice::requestAccess(CaptureMediaType, std::function<void(bool)> completion) {
    // The policy is asked when the block runs, not when requestAccess is called, so an answer set
    // in between is the one used; the media type is ignored.
    authorizationQueue().async([completion = std::move(completion)] {
        const bool granted =
            AuthorizationPolicy::answerFor(ProtectedResource::camera) == AuthorizationStatus::authorized;
        if (completion)
            completion(granted);
    });
}

} // namespace device
