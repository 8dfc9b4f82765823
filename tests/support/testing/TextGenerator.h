#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

// Random texts that favour what breaks text code: combining marks after
// ASCII, prepended marks before it, flags and joined emoji, Hangul syllables,
// CR LF, letters that fold differently by locale, invalid bytes, truncated
// sequences, encoded surrogates.
class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed)
        : m_random(seed) {}

    // A text of up to `pieces` fragments.
    std::string next(int pieces = 12);

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    std::string piece();

    std::mt19937 m_random;
};

} // namespace testing_support
