/*
 * Zeroes a secret's bytes with explicit_bzero, then empties the string.
 */
#include "platform/foundation/text/SecretText.h"

#include <cstring>

namespace foundation {

void wipeSecret(std::string& text) {
    explicit_bzero(text.data(), text.size());
    text.clear();
}

} // namespace foundation
