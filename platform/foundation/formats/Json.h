#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/DecodingError.h"

#include <concepts>
#include <cstdint>
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace foundation {

// A generic JSON value; objects keep their keys sorted.
using JsonValue = nlohmann::json;
// A JSON value whose objects keep the order in which keys were written.
using OrderedJsonValue = nlohmann::ordered_json;

// One row of a type's key table: the JSON key and the member it fills.
template <typename Owner, typename Member> struct JsonField {
    // The JSON key.
    const char* key;
    // The member the key fills.
    Member Owner::*member;
};

// A type takes part in typed JSON coding by specialising JsonCoding with
// either a key table,
//
//     template <> struct foundation::JsonCoding<Task> {
//         static constexpr auto fields = std::tuple{
//             foundation::JsonField{"userPlantId", &Task::userPlantID},
//             foundation::JsonField{"name", &Task::name}};
//     };
//
// or custom `decode(const JsonValue&, JsonDecoder&) -> std::optional<T>` and
// `encode(const T&) -> OrderedJsonValue` functions. In a key table an
// optional member is absent for a missing key or null and left out when
// encoding; any other member is required.
template <typename T> struct JsonCoding;

template <typename T>
concept JsonKeyed = requires {
    JsonCoding<T>::fields;
};
template <typename T>
concept JsonCustom = requires(const JsonValue& value, class JsonDecoder& decoder, const T& item) {
    { JsonCoding<T>::decode(value, decoder) } -> std::same_as<std::optional<T>>;
    { JsonCoding<T>::encode(item) } -> std::convertible_to<OrderedJsonValue>;
};

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

// Walks a generic value, keeping the coding path, and records the first failure.
class PLATFORM_API JsonDecoder {
public:
    // Decodes `value` into `out`; false, with error() set, on the first failure.
    template <typename T> bool decode(const JsonValue& value, T& out);

    // The first failure; none while decoding succeeds.
    const std::optional<DecodingError>& error() const { return m_error; }
    // Where the decoder is in the value.
    const std::vector<CodingKey>& codingPath() const { return m_path; }

    // Records a failure at the current path (only the first one is kept).
    bool fail(DecodingError::Kind kind, std::string subject, std::string explanation);
    // Records that `found` is not of the type `expected` names; always false.
    bool typeMismatch(const char* expected, const JsonValue& found);

private:
    bool decodeScalar(const JsonValue& value, bool& out);
    bool decodeScalar(const JsonValue& value, std::int64_t& out);
    bool decodeScalar(const JsonValue& value, double& out);
    bool decodeScalar(const JsonValue& value, std::string& out);

    template <typename Owner, typename Member>
    bool decodeField(const JsonValue& object, Owner& owner, const JsonField<Owner, Member>& field);

    std::vector<CodingKey> m_path;
    std::optional<DecodingError> m_error;
};

template <typename T> bool JsonDecoder::decode(const JsonValue& value, T& out) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        out = value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!decode(value, inner))
            return false;
        out = std::move(inner);
        return true;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return decodeScalar(value, out);
    } else if constexpr (requires {
                             typename T::value_type;
                             out.push_back(typename T::value_type{});
                         }) {
        if (!value.is_array())
            return typeMismatch("Array", value);
        T items;
        for (std::size_t index = 0; index < value.size(); ++index) {
            m_path.emplace_back(index);
            typename T::value_type item{};
            if (!decode(value[index], item))
                return false;
            m_path.pop_back();
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (JsonCustom<T>) {
        auto decoded = JsonCoding<T>::decode(value, *this);
        if (!decoded)
            return false;
        out = std::move(*decoded);
        return true;
    } else {
        static_assert(JsonKeyed<T>, "give the type a JsonCoding key table");
        if (!value.is_object())
            return typeMismatch("Dictionary", value);
        return std::apply([&](const auto&... field) { return (decodeField(value, out, field) && ...); },
                          JsonCoding<T>::fields);
    }
}

template <typename Owner, typename Member>
bool JsonDecoder::decodeField(const JsonValue& object, Owner& owner, const JsonField<Owner, Member>& field) {
    auto found = object.find(field.key);
    if constexpr (IsOptional<Member>::value) {
        if (found == object.end() || found->is_null()) {
            (owner.*field.member).reset();
            return true;
        }
    } else {
        if (found == object.end())
            return fail(DecodingError::Kind::keyNotFound, field.key,
                        std::string("No value associated with key ") + field.key + " (\"" + field.key +
                            "\").");
    }
    m_path.emplace_back(std::string(field.key));
    if (found->is_null() && !std::is_same_v<Member, JsonValue>)
        return fail(DecodingError::Kind::valueNotFound, "value", "Expected a value but found null instead.");
    if (!decode(*found, owner.*field.member))
        return false;
    m_path.pop_back();
    return true;
}

namespace Json {

// How deep arrays and objects may nest in a text that is parsed. A JsonValue
// is copied, compared and printed by recursion, one call per level: a value
// parsed from a few kilobytes of brackets would overflow the stack, sooner
// in an unoptimised build. Every value made from text stays within this.
inline constexpr std::size_t maximumDepth = 512;

// Parses UTF-8 JSON. Without `allowFragments` the top level must be an object
// or an array. None for anything that is not JSON, and for a text that nests
// deeper than maximumDepth.
PLATFORM_API std::optional<JsonValue> parse(std::string_view bytes, bool allowFragments = false);

// Serialises with two-space indentation; none if the value holds text that is
// not UTF-8.
PLATFORM_API std::optional<std::string> prettyPrinted(const JsonValue& value);

// Compact serialisation; none if the value holds text that is not UTF-8.
PLATFORM_API std::optional<std::string> serialized(const OrderedJsonValue& value, bool sortedKeys);

template <typename T> std::expected<T, DecodingError> decodeValue(const JsonValue& value) {
    JsonDecoder decoder;
    T result{};
    if (!decoder.decode(value, result))
        return std::unexpected(*decoder.error());
    return result;
}

// Typed decoding of a whole body, with the rules of the type's key table.
template <typename T> std::expected<T, DecodingError> decode(std::string_view bytes) {
    auto value = parse(bytes, /*allowFragments=*/true);
    if (!value)
        return std::unexpected(
            DecodingError{DecodingError::Kind::dataCorrupted, {}, {}, "The given data was not valid JSON."});
    return decodeValue<T>(*value);
}

template <typename T> OrderedJsonValue encodeValue(const T& item) {
    if constexpr (std::is_same_v<T, JsonValue> || std::is_same_v<T, OrderedJsonValue>) {
        return OrderedJsonValue(item);
    } else if constexpr (IsOptional<T>::value) {
        return item ? encodeValue(*item) : OrderedJsonValue(nullptr);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return OrderedJsonValue(item);
    } else if constexpr (requires {
                             typename T::value_type;
                             item.begin();
                         } &&
                         !JsonKeyed<T> && !JsonCustom<T>) {
        OrderedJsonValue array = OrderedJsonValue::array();
        for (const auto& element : item)
            array.push_back(encodeValue(element));
        return array;
    } else if constexpr (JsonCustom<T>) {
        return JsonCoding<T>::encode(item);
    } else {
        OrderedJsonValue object = OrderedJsonValue::object();
        std::apply(
            [&](const auto&... field) {
                auto put = [&](const auto& entry) {
                    const auto& member = item.*entry.member;
                    if constexpr (IsOptional<std::decay_t<decltype(member)>>::value) {
                        if (!member)
                            return;
                    }
                    object[entry.key] = encodeValue(member);
                };
                (put(field), ...);
            },
            JsonCoding<T>::fields);
        return object;
    }
}

// Typed encoding: keys in table order, or sorted. None on text that is not UTF-8.
template <typename T> std::optional<std::string> encode(const T& item, bool sortedKeys = false) {
    return serialized(encodeValue(item), sortedKeys);
}

} // namespace Json
} // namespace foundation
