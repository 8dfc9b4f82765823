/*
 * Bridges the 16-byte array to libuuid's uuid_t: random copies a generated value in, and
 * uuidString copies it out and formats it upper-case.
 */
#include "platform/device/Uuid.h"

#include <algorithm>
#include <uuid/uuid.h>

namespace device {

Uuid Uuid::random() {
    uuid_t generated;
    uuid_generate_random(generated);
    Bytes bytes;
    std::copy(std::begin(generated), std::end(generated), bytes.begin());
    return Uuid(bytes);
}

std::string Uuid::uuidString() const {
    uuid_t value;
    std::copy(m_bytes.begin(), m_bytes.end(), std::begin(value));
    // 36 characters plus the terminating null.
    char text[37];
    uuid_unparse_upper(value, text);
    return text;
}

} // namespace device
