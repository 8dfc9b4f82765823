// The printf-style formatter of localised texts: a format and up to three
// arguments of each kind, which a hostile table may mismatch at will.
#include "FuzzInput.h"
#include "platform/foundation/text/StringFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzzing::splitInput(data, size, 2);
    std::vector<foundation::FormatArgument> arguments;
    for (char kind : parts[1]) {
        switch (static_cast<unsigned char>(kind) % 3) {
        case 0:
            arguments.emplace_back(std::int64_t(kind) * 1000003);
            break;
        case 1:
            arguments.emplace_back(double(kind) / 7);
            break;
        default:
            arguments.emplace_back(std::string(std::size_t(kind & 0x0F), kind));
        }
    }
    foundation::formatString(parts[0], arguments);
    return 0;
}
