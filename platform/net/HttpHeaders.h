#pragma once

#include "platform/foundation/Export.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// One header field.
struct HttpHeader {
    // The field name, as given.
    std::string name;
    // The field value.
    std::string value;

    // Same name (case included) and value.
    bool operator==(const HttpHeader&) const = default;
};

// An ordered list of header fields. Names compare without regard to case, as
// on the wire; `update` replaces a field in place, so the order in which the
// fields were first set is the order in which they are sent and logged.
class PLATFORM_API HttpHeaders {
public:
    HttpHeaders() = default;
    // The fields in order, each as update() would add it.
    HttpHeaders(std::initializer_list<HttpHeader> headers);

    // Sets `name` to `value`, replacing an existing field of that name.
    void update(std::string name, std::string value);
    // Removes the field of that name, whatever its case.
    void remove(std::string_view name);
    // The value of the field of that name, whatever its case; none without one.
    std::optional<std::string> value(std::string_view name) const;

    // The fields in the order they were first set.
    const std::vector<HttpHeader>& fields() const { return m_fields; }
    // The first field.
    auto begin() const { return m_fields.begin(); }
    // Past the last field.
    auto end() const { return m_fields.end(); }
    // The number of fields.
    std::size_t size() const { return m_fields.size(); }
    // Whether there are no fields.
    bool empty() const { return m_fields.empty(); }

    // Same fields in the same order.
    bool operator==(const HttpHeaders&) const = default;

private:
    std::vector<HttpHeader> m_fields;
};

// A field name is a token: letters, digits and !#$%&'*+-.^_`|~, at least one.
PLATFORM_API bool isValidHeaderName(std::string_view name);
// A field value holds no control character but the horizontal tab: no CR, LF
// or NUL that would end the line or the text early.
PLATFORM_API bool isValidHeaderValue(std::string_view value);
// The first field of `headers` that cannot be sent as it is, or null.
PLATFORM_API const HttpHeader* firstInvalidHeader(const HttpHeaders& headers);

} // namespace net
