#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace foundation {

// One step of the path that led a decoder to a value: a key of an object or an
// index of an array.
using CodingKey = std::variant<std::string, std::size_t>;

// Why typed decoding failed, with the path of keys and indexes that led there.
struct PLATFORM_API DecodingError {
    // What went wrong, in the standard cases.
    enum class Kind { typeMismatch, keyNotFound, valueNotFound, dataCorrupted };

    // What went wrong.
    Kind kind = Kind::dataCorrupted;
    // The expected type (type mismatch, missing value) or the missing key.
    std::string subject;
    // The keys and indexes from the top value to the failing one.
    std::vector<CodingKey> codingPath;
    // An explanation for people.
    std::string debugDescription;

    // The standard textual form, for example
    // typeMismatch(Int64, Context(codingPath: [watering, todayTasks, Index 0, userPlantId],
    //     debugDescription: "Expected to decode Int64 but found a string instead."))
    std::string description() const;

    // Every field equal.
    bool operator==(const DecodingError&) const = default;
};

} // namespace foundation
