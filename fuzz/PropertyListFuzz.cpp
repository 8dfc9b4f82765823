// Property lists, XML and binary: what parses must write back in both forms,
// and read again from the binary form (XML cannot hold every text).
#include "platform/foundation/formats/PropertyList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace foundation;
    const auto value = PropertyList::parse(Data(data, data + size));
    if (!value)
        return 0;
    PropertyList::serialize(*value, PropertyList::Format::xml);
    if (!PropertyList::parse(PropertyList::serialize(*value, PropertyList::Format::binary)))
        std::abort();
    return 0;
}
