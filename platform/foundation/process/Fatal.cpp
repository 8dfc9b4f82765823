/*
 * Prints one fatal diagnostic line to stderr and aborts.
 */
#include "platform/foundation/process/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace foundation {

void fatalError(std::string_view sourceUnit, std::string_view message) {
    // The %.*s precision prints each view by length, so neither needs a terminating NUL.
    if (message.empty())
        std::fprintf(stderr, "Fatal error: file %.*s\n", static_cast<int>(sourceUnit.size()),
                     sourceUnit.data());
    else
        std::fprintf(stderr, "Fatal error: %.*s: file %.*s\n", static_cast<int>(message.size()),
                     message.data(), static_cast<int>(sourceUnit.size()), sourceUnit.data());
    // Flushed explicitly because abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace foundation
