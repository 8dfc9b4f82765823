#include "platform/net/HttpHeaders.h"

#include "platform/net/AsciiText.h"

#include <algorithm>

namespace net {

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> headers) {
    for (const auto& header : headers)
        update(header.name, header.value);
}

void HttpHeaders::update(std::string name, std::string value) {
    auto existing = std::find_if(m_fields.begin(), m_fields.end(), [&](const HttpHeader& field) {
        return equalsIgnoringAsciiCase(field.name, name);
    });
    if (existing != m_fields.end()) {
        existing->name = std::move(name);
        existing->value = std::move(value);
        return;
    }
    m_fields.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::remove(std::string_view name) {
    std::erase_if(m_fields,
                  [&](const HttpHeader& field) { return equalsIgnoringAsciiCase(field.name, name); });
}

std::optional<std::string> HttpHeaders::value(std::string_view name) const {
    auto found = std::find_if(m_fields.begin(), m_fields.end(), [&](const HttpHeader& field) {
        return equalsIgnoringAsciiCase(field.name, name);
    });
    if (found == m_fields.end())
        return std::nullopt;
    return found->value;
}

} // namespace net
