// The widget body as the backend sends it: decoded into the payload, and
// pretty-printed as the network logger writes it.
#include "FuzzInput.h"
#include "backend/NetworkLogger.h"
#include "backend/WidgetPayload.h"
#include "platform/foundation/formats/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzzing::textOf(data, size);
    foundation::Json::decode<dewdrop::GetWidgetResponse>(body);
    dewdrop::NetworkLogger::prettyPrintedJSON(body);
    return 0;
}
