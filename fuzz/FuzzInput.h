#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// The input cut at NUL bytes into at most `count` parts (the last keeps the
// rest), so one input can carry a text and a pattern, a format and its
// arguments.
inline std::vector<std::string> splitInput(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> parts(1);
    for (std::size_t index = 0; index < size; ++index) {
        if (data[index] == 0 && parts.size() < count)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[index]));
    }
    parts.resize(count);
    return parts;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzzing
