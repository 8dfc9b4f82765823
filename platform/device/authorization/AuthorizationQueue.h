#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"

namespace device {

// The queue on which every authorisation answer arrives: never the main one,
// as on the phone, so callers that touch the interface must move to it.
PLATFORM_API foundation::DispatchQueue& authorizationQueue();

} // namespace device
