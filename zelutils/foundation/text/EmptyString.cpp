/*
 * Hands out one function-local static empty string, which is built on first use.
 */
#include "zelutils/foundation/text/Substrings.h"

namespace zel {

const std::string& String::emptyString() {
    static const std::string empty;
    return empty;
}

} // namespace zel
