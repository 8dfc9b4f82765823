// The ASCII version order against the comparison keys on generated versions:
// wherever the ASCII walk decides, it must decide as the keys do, and the
// engine's versionCompare must always answer as the keys do.
#include "zelutils/foundation/icu/AsciiVersionOrder.h"
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/VersionOrder.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

using zel::detail::asciiVersionOrder;
using zel::detail::versionOrderOfKeys;

// Components that stress how versions are read: leading zeros, runs of
// digits beyond 64 bits, letters and signs, and bytes outside ASCII that are
// digits (Arabic-Indic and fullwidth one), that decompose to ASCII (Kelvin
// sign to K, Greek question mark to ";"), that are accented or that join the
// byte before them (a combining acute accent).
constexpr std::array<std::string_view, 22> components = {"0",
                                                         "1",
                                                         "2",
                                                         "9",
                                                         "10",
                                                         "01",
                                                         "007",
                                                         "00",
                                                         "18446744073709551615",
                                                         "18446744073709551616",
                                                         "000018446744073709551617",
                                                         "a",
                                                         "b",
                                                         "beta",
                                                         "-",
                                                         "+1",
                                                         "\u0661",
                                                         "\uff11",
                                                         "\u212a",
                                                         "\u037e",
                                                         "\u00e9",
                                                         "\u0301"};

std::string generateVersion(std::mt19937& random) {
    std::string version;
    const int count = int(random() % 5);
    for (int index = 0; index < count; ++index) {
        if (index > 0)
            version += '.';
        // An empty component now and then: "1..2", ".1".
        if (random() % 8 == 0)
            continue;
        version += components[random() % components.size()];
        if (random() % 4 == 0)
            version += components[random() % components.size()];
    }
    if (random() % 10 == 0)
        version += '.';
    return version;
}

TEST(VersionOrderDifferential, AsciiWalkDecidesAsTheKeysDo) {
    std::mt19937 random(4242);
    int decided = 0;
    int undecided = 0;
    for (int round = 0; round < 60000; ++round) {
        const std::string text = generateVersion(random);
        // Often a close relative, so that walks run long and reach the padding.
        std::string other = generateVersion(random);
        if (random() % 2 == 0)
            other = text.substr(0, random() % (text.size() + 1)) + other.substr(0, random() % 3);
        SCOPED_TRACE(testing::PrintToString(text) + " vs " + testing::PrintToString(other));
        const auto reference = versionOrderOfKeys(text, other);
        if (const auto fast = asciiVersionOrder(text, other)) {
            ASSERT_EQ(*fast, reference);
            ++decided;
        } else {
            ++undecided;
        }
        ASSERT_EQ(zel::engine::versionCompare(text, other), reference);
    }
    // Both sides of the walk were exercised, not one only.
    EXPECT_GT(decided, 10000);
    EXPECT_GT(undecided, 10000);
}

} // namespace
