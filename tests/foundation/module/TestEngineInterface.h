#pragma once

// The interface of the loader tests' engine, built by CMake under several
// names, some with a defect each (tests/foundation/CMakeLists.txt).

#include "platform/foundation/modules/Engine.h"

#include <cstdint>

struct TestEngineInterface {
    foundation::EngineTableHeader header;
    int (*answer)();
    // How many times the module's entry point has run in this process.
    int (*entryCalls)();
};

inline constexpr std::uint32_t testEngineInterfaceVersion = 3;
