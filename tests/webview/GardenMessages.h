/*
 * Declares the message names the test pages post, with rawValue giving each enumerator's text key.
 * Also declares the Watered payload, which JsonCoding maps to and from a JSON object with the
 * fields plant and amount.
 */
#pragma once

#include "platform/foundation/formats/Json.h"

#include <cstdint>
#include <string>

// The message names and payload the web view tests' pages post.
namespace garden {

enum class GardenMessage { watered, opened, report, ghost };

inline std::string rawValue(GardenMessage message) {
    switch (message) {
    case GardenMessage::watered:
        return "watered";
    case GardenMessage::opened:
        return "opened";
    case GardenMessage::report:
        return "report";
    case GardenMessage::ghost:
        return "ghost";
    }
    // Not reached for the four enumerators; any other value cast into the enum gets an empty key.
    return "";
}

struct Watered {
    std::string plant;
    // Defaults to 0, so a default-constructed Watered has a defined amount.
    std::int64_t amount = 0;
    bool operator==(const Watered&) const = default;
};

} // namespace garden

template <> struct foundation::JsonCoding<garden::Watered> {
    // A payload missing amount or carrying it with the wrong type fails to decode, as the handler
    // tests check.
    static constexpr auto fields = std::tuple{foundation::JsonField{"plant", &garden::Watered::plant},
                                              foundation::JsonField{"amount", &garden::Watered::amount}};
};
