// ".strings" tables in every form they come in.
#include "platform/foundation/formats/StringsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    foundation::parseStringsTable(foundation::Data(data, data + size));
    return 0;
}
