// The loader tests' engine. TEST_ENGINE_ENTRY names the entry point;
// TEST_ENGINE_VERSION stands for a module built against another interface
// version, TEST_ENGINE_OLDER_TABLE for one whose table has fewer members.
#include "tests/foundation/module/TestEngineInterface.h"

#include <atomic>

#ifndef TEST_ENGINE_VERSION
#define TEST_ENGINE_VERSION testEngineInterfaceVersion
#endif

namespace {

std::atomic<int> calls{0};

int answer() {
    return 42;
}

#ifdef TEST_ENGINE_OLDER_TABLE
struct OlderTable {
    foundation::EngineTableHeader header;
    int (*answer)();
};
const OlderTable table{{TEST_ENGINE_VERSION, sizeof(OlderTable)}, answer};
#else
int entryCalls() {
    return calls.load();
}

const TestEngineInterface table{{TEST_ENGINE_VERSION, sizeof(TestEngineInterface)}, answer, entryCalls};
#endif

} // namespace

extern "C" __attribute__((visibility("default"))) const TestEngineInterface* TEST_ENGINE_ENTRY() {
    ++calls;
    return reinterpret_cast<const TestEngineInterface*>(&table);
}
