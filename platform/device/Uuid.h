#pragma once

#include "platform/foundation/Export.h"

#include <array>
#include <cstdint>
#include <string>

namespace device {

// A universally unique identifier: 16 bytes, written in the canonical form of
// 36 characters (upper-case hexadecimal digits in groups of 8-4-4-4-12).
//
//     std::string installation = device::Uuid::random().uuidString(); // "3F2B...-4..."
class PLATFORM_API Uuid {
public:
    // The 16 bytes, in the order they are written.
    using Bytes = std::array<std::uint8_t, 16>;

    // A new random identifier (version 4, from the system's random source).
    static Uuid random();

    // The identifier of these bytes, taken as they are.
    explicit Uuid(const Bytes& bytes)
        : m_bytes(bytes) {}

    // The 16 bytes.
    const Bytes& bytes() const { return m_bytes; }
    // The canonical form, upper-case.
    std::string uuidString() const;

    // Same bytes.
    friend bool operator==(const Uuid&, const Uuid&) = default;

private:
    Bytes m_bytes;
};

} // namespace device
