#pragma once

#include <cstdint>
#include <string_view>

namespace host_testing {

// Whether `bytes` are a whole PNG file: the signature, then chunks whose
// lengths add up exactly, ending with IEND. A file read while it is being
// written or truncated fails this.
inline bool isCompletePng(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(signature))
        return false;
    std::size_t offset = signature.size();
    while (offset + 12 <= bytes.size()) {
        const auto byte = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
        };
        const std::uint32_t length =
            byte(offset) << 24 | byte(offset + 1) << 16 | byte(offset + 2) << 8 | byte(offset + 3);
        const auto type = bytes.substr(offset + 4, 4);
        offset += 12 + static_cast<std::size_t>(length);
        if (offset > bytes.size())
            return false;
        if (type == "IEND")
            return offset == bytes.size();
    }
    return false;
}

} // namespace host_testing
