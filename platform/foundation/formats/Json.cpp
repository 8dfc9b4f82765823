/*
 * Implements the non-template part of typed JSON decoding and the text entry points. Each scalar
 * decoder checks the generic value's type and converts it, routing every failure through fail().
 * fail() keeps only the first error, with a copy of the coding path at that moment. parse bounds
 * nesting before a value is built, and the serialisers turn nlohmann exceptions into none.
 */
#include "platform/foundation/formats/Json.h"

#include "platform/foundation/formats/JsonNesting.h"

#include <cmath>
#include <limits>

namespace foundation {

namespace {

const char* describe(const JsonValue& value) {
    switch (value.type()) {
    case JsonValue::value_t::null:
        return "null";
    case JsonValue::value_t::boolean:
        return "bool";
    case JsonValue::value_t::string:
        return "a string";
    case JsonValue::value_t::array:
        return "an array";
    case JsonValue::value_t::object:
        return "a dictionary";
    default:
        // Every other type falls here, the signed, unsigned and floating number kinds among them.
        return "a number";
    }
}

} // namespace

bool JsonDecoder::fail(DecodingError::Kind kind, std::string subject, std::string explanation) {
    if (!m_error)
        m_error = DecodingError{kind, std::move(subject), m_path, std::move(explanation)};
    return false;
}

bool JsonDecoder::typeMismatch(const char* expected, const JsonValue& found) {
    // A null where a value was expected is reported as a missing value rather than a type
    // mismatch.
    if (found.is_null())
        return fail(DecodingError::Kind::valueNotFound, expected,
                    std::string("Expected ") + expected + " value but found null instead.");
    return fail(DecodingError::Kind::typeMismatch, expected,
                std::string("Expected to decode ") + expected + " but found " + describe(found) +
                    " instead.");
}

bool JsonDecoder::decodeScalar(const JsonValue& value, bool& out) {
    if (!value.is_boolean())
        return typeMismatch("Bool", value);
    out = value.get<bool>();
    return true;
}

bool JsonDecoder::decodeScalar(const JsonValue& value, std::int64_t& out) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        out = value.get<std::int64_t>();
        return true;
    }
    // nlohmann stores non-negative integers as unsigned, so positive numbers arrive here:
    // 9223372036854775807 fits, while 9223372036854775808 is refused.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return fail(DecodingError::Kind::dataCorrupted, {},
                        "Parsed JSON number <" + value.dump() + "> does not fit in Int64.");
        out = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (value.is_number_float()) {
        // A number written with a fraction or exponent is accepted only when
        // it is a whole number that fits.
        const double real = value.get<double>();
        // The bounds are -2^63, included, and 2^63, excluded; both are exact doubles, so the cast
        // below is defined. 3.0 gives 3, while 3.5, 1e19 and NaN (trunc(NaN) never equals NaN) are
        // refused.
        if (std::trunc(real) != real || real < -9223372036854775808.0 || real >= 9223372036854775808.0)
            return fail(DecodingError::Kind::dataCorrupted, {},
                        "Parsed JSON number <" + value.dump() + "> does not fit in Int64.");
        out = static_cast<std::int64_t>(real);
        return true;
    }
    return typeMismatch("Int64", value);
}

bool JsonDecoder::decodeScalar(const JsonValue& value, double& out) {
    if (!value.is_number())
        return typeMismatch("Double", value);
    out = value.get<double>();
    return true;
}

bool JsonDecoder::decodeScalar(const JsonValue& value, std::string& out) {
    if (!value.is_string())
        return typeMismatch("String", value);
    out = value.get<std::string>();
    return true;
}

namespace Json {

std::optional<JsonValue> parse(std::string_view bytes, bool allowFragments) {
    // The depth check runs on the raw text, so a text nested too deeply never becomes a JsonValue.
    if (nestsDeeperThan(bytes, maximumDepth))
        return std::nullopt;
    // With exceptions off, malformed input yields a discarded value instead of throwing.
    JsonValue value = JsonValue::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    if (!allowFragments && !value.is_object() && !value.is_array())
        return std::nullopt;
    return value;
}

std::optional<std::string> prettyPrinted(const JsonValue& value) {
    try {
        return value.dump(2);
    } catch (const JsonValue::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> serialized(const OrderedJsonValue& value, bool sortedKeys) {
    try {
        // Sorting is done by a round trip through JsonValue, whose objects keep keys sorted; a
        // dump that meets invalid UTF-8 throws and is reported as none.
        if (sortedKeys)
            return JsonValue::parse(value.dump()).dump();
        return value.dump();
    } catch (const JsonValue::exception&) {
        return std::nullopt;
    }
}

} // namespace Json
} // namespace foundation
