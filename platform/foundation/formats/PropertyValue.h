#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/time/Clock.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace foundation {

// Raw bytes.
using Data = std::vector<std::uint8_t>;

class PropertyValue;
// The array of a property list.
using PropertyArray = std::vector<PropertyValue>;
// The dictionary of a property list, keys sorted.
using PropertyDictionary = std::map<std::string, PropertyValue>;

// One value of a property list: boolean, integer, real, text, data, date,
// array or dictionary.
class PLATFORM_API PropertyValue {
public:
    // What a value can hold.
    using Storage =
        std::variant<bool, std::int64_t, double, std::string, Data, Date, PropertyArray, PropertyDictionary>;

    // A boolean.
    PropertyValue(bool value)
        : m_storage(value) {}
    // An integer.
    PropertyValue(std::int64_t value)
        : m_storage(value) {}
    // An integer.
    PropertyValue(int value)
        : m_storage(std::int64_t(value)) {}
    // A real.
    PropertyValue(double value)
        : m_storage(value) {}
    // A text.
    PropertyValue(std::string value)
        : m_storage(std::move(value)) {}
    // A text.
    PropertyValue(const char* value)
        : m_storage(std::string(value)) {}
    // Data.
    PropertyValue(Data value)
        : m_storage(std::move(value)) {}
    // A date.
    PropertyValue(Date value)
        : m_storage(value) {}
    // An array.
    PropertyValue(PropertyArray value)
        : m_storage(std::move(value)) {}
    // A dictionary.
    PropertyValue(PropertyDictionary value)
        : m_storage(std::move(value)) {}

    // The value if it holds a T, else null.
    template <typename T> const T* as() const { return std::get_if<T>(&m_storage); }
    // Whether it holds a T.
    template <typename T> bool is() const { return std::holds_alternative<T>(m_storage); }

    // What it holds, for a visit.
    const Storage& storage() const { return m_storage; }
    // Same kind and same value.
    bool operator==(const PropertyValue&) const = default;

private:
    Storage m_storage;
};

} // namespace foundation
