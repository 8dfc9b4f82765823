/*
 * Keeps header fields in a vector in the order they were first set and finds them by a linear,
 * case-insensitive scan. update keeps at most one field per name, whatever its case. The validity
 * checks are separate, so headers can hold fields that cannot be sent until firstInvalidHeader
 * finds them.
 */
#include "platform/net/HttpHeaders.h"

#include "platform/net/AsciiText.h"

#include <algorithm>

namespace net {

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> headers) {
    // Duplicates collapse: {"Accept","a"} then {"accept","b"} leave one field, "accept: b", in the
    // first slot.
    for (const auto& header : headers)
        update(header.name, header.value);
}

void HttpHeaders::update(std::string name, std::string value) {
    auto existing = std::find_if(m_fields.begin(), m_fields.end(), [&](const HttpHeader& field) {
        return equalsIgnoringAsciiCase(field.name, name);
    });
    if (existing != m_fields.end()) {
        // The name is replaced too, so the spelling set last is the one sent.
        existing->name = std::move(name);
        existing->value = std::move(value);
        return;
    }
    m_fields.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::remove(std::string_view name) {
    // This erases every field that matches, although update leaves at most one.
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

bool isValidHeaderName(std::string_view name) {
    constexpr std::string_view symbols = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        // A byte of 0x80 or above matches none of these, so a non-ASCII name is invalid.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               symbols.find(c) != std::string_view::npos;
    });
}

bool isValidHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        // The cast keeps bytes of 0x80 and above from reading as negative, so UTF-8 text in values
        // passes.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

const HttpHeader* firstInvalidHeader(const HttpHeaders& headers) {
    for (const auto& field : headers) {
        // The pointer points into headers' vector and holds only until headers is changed.
        if (!isValidHeaderName(field.name) || !isValidHeaderValue(field.value))
            return &field;
    }
    return nullptr;
}

} // namespace net
