// The backend's error body ("message", "statusCode", "serviceName").
#include "FuzzInput.h"
#include "backend/ClientError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto error = dewdrop::ClientError::decode(fuzzing::textOf(data, size)))
        (*error)->message();
    return 0;
}
