#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/time/Clock.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace foundation {

using Data = std::vector<std::uint8_t>;

class PropertyValue;
using PropertyArray = std::vector<PropertyValue>;
using PropertyDictionary = std::map<std::string, PropertyValue>;

// One value of a property list: boolean, integer, real, text, data, date,
// array or dictionary.
class PLATFORM_API PropertyValue {
public:
    using Storage =
        std::variant<bool, std::int64_t, double, std::string, Data, Date, PropertyArray, PropertyDictionary>;

    PropertyValue(bool value)
        : m_storage(value) {}
    PropertyValue(std::int64_t value)
        : m_storage(value) {}
    PropertyValue(int value)
        : m_storage(std::int64_t(value)) {}
    PropertyValue(double value)
        : m_storage(value) {}
    PropertyValue(std::string value)
        : m_storage(std::move(value)) {}
    PropertyValue(const char* value)
        : m_storage(std::string(value)) {}
    PropertyValue(Data value)
        : m_storage(std::move(value)) {}
    PropertyValue(Date value)
        : m_storage(value) {}
    PropertyValue(PropertyArray value)
        : m_storage(std::move(value)) {}
    PropertyValue(PropertyDictionary value)
        : m_storage(std::move(value)) {}

    // The value if it holds a T, else null.
    template <typename T> const T* as() const { return std::get_if<T>(&m_storage); }
    template <typename T> bool is() const { return std::holds_alternative<T>(m_storage); }

    const Storage& storage() const { return m_storage; }
    bool operator==(const PropertyValue&) const = default;

private:
    Storage m_storage;
};

} // namespace foundation
