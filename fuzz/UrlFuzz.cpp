// Addresses: what parses must read back as itself from its normalised form,
// and take a query.
#include "FuzzInput.h"
#include "platform/foundation/formats/Url.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto url = foundation::Url::parse(std::string(fuzzing::textOf(data, size)));
    if (!url)
        return 0;
    const auto again = foundation::Url::parse(url->absoluteString());
    if (!again || *again != *url)
        std::abort();
    if (!url->appendingQuery("page=1&size=20"))
        std::abort();
    return 0;
}
