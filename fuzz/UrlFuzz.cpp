// Addresses: what parses must parse again from its normalised form, and take
// a query.
#include "FuzzInput.h"
#include "platform/net/Url.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto url = net::Url::parse(std::string(fuzzing::textOf(data, size)));
    if (!url)
        return 0;
    if (!net::Url::parse(url->absoluteString()))
        std::abort();
    url->appendingQuery("page=1&size=20");
    return 0;
}
