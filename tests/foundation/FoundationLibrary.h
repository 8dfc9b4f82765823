#pragma once

#include "platform/foundation/process/Fatal.h"

// An address inside platform_foundation, whose folder also holds the test
// module and the test engines (tests/foundation/CMakeLists.txt).
inline const void* foundationLibrary() {
    return reinterpret_cast<const void*>(&foundation::fatalError);
}
