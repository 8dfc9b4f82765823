#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// A PNG's bytes with its header rewritten to declare another pixel size, its
// checksum made to match: what a decompression bomb looks like to a decoder
// that trusts the header. The picture data stays what it was.
std::vector<std::uint8_t> withDeclaredSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                           std::uint32_t height);

} // namespace testing_support
