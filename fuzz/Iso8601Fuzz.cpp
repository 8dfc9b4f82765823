// ISO 8601 dates as the widget host reads them from timelines: a date that
// reads must write and read back to the same second.
#include "FuzzInput.h"
#include "platform/widgethost/host/Iso8601.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto date = widgethost::parseIso8601(fuzzing::textOf(data, size));
    if (!date)
        return 0;
    const auto again = widgethost::parseIso8601(widgethost::iso8601(*date));
    if (!again ||
        std::chrono::floor<std::chrono::seconds>(*again) != std::chrono::floor<std::chrono::seconds>(*date))
        std::abort();
    return 0;
}
