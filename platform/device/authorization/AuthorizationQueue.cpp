#include "platform/device/authorization/AuthorizationQueue.h"

namespace device {

foundation::DispatchQueue& authorizationQueue() {
    // Kept for the life of the process, like the phone's own answering queue.
    static const auto queue = foundation::DispatchQueue::createSerial("device.authorization");
    return *queue;
}

} // namespace device
